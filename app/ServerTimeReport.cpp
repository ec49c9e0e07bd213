/*
 * Asks the time server for the time once and logs the answer, or the reason there is none.
 */
#include "app/ServerTimeReport.h"

#include "engine/log/Debug.h"
#include "services/clock/TimeServerModule.h"
#include "services/hub/ServicesManager.h"
#include "services/records/DateTime.h"

namespace app {

void ServerTimeReport::Start() {
    Root::ITimeServer* clock = Nalvo2::ServicesManager::TimeServer();
    if (!clock) return;
    clock->RequestTimeNow([](bool reached) {
        // The clock is looked up again instead of captured, since the answer may come after the
        // services have changed or gone; a null one counts as no time.
        Root::ITimeServer* answered = Nalvo2::ServicesManager::TimeServer();
        if (answered && answered->IsHaveTimeNow())
            engine::Debug::Log("Online services: server time " + Nalvo2::DateTimeText(answered->GetTimeNow()));
        else
            engine::Debug::Log(std::string("Online services: no server time (") +
                               (reached ? "no readable answer" : "no internet") + "); the device clock stands in");
    });
}

} // namespace app
