/*
 * Checks that the parameters of a raised event fit the layout listed for that event.
 * PayloadMismatch returns a text that spells out both type lists, or an empty one when they fit,
 * and CheckPayload turns that text into a failed check.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "core/events/EventPayload.h"
#include "engine/log/Check.h"
#include "engine/math/Vector.h"
#include "services/records/Reward.h"
#include "tests/support/ThrowingChecks.h"

using namespace Nalvo2;
using engine::Vector3;

namespace {
// Has no members because its type alone matters: SYNC_CLOUD carries a type_index that names the
// receiver.
struct Receiver {};
} // namespace

// Each raise against its event's line of the table: empty `mismatch` means it fits.
TEST(EventPayloadTest, RaisesAreMatchedAgainstTheirEventsLayout) {
    struct Case {
        const char* what;
        GameEvent event;
        Params param;
        std::string mismatch;
    };
    const Vector3 at(1, 2, 0);
    // Number types have to match exactly, with no conversion: 5L is refused for an int and 0.5 for
    // an Opt<float>, while 0.5f fits. A trailing Opt may be left off, and AnyValue takes the 7
    // sent with SYNC_CLOUD.
    const std::vector<Case> cases = {
        {"no parameters, none sent", GameEvent::TEST_START_NEW, {}, ""},
        {"no parameters, one sent", GameEvent::TEST_START_NEW, {3},
         "TEST_START_NEW raised with (int); its layout is ()"},
        {"exact layout", GameEvent::TEST_SHOT_BALL, {at, Vector3(0, 1, 0)}, ""},
        {"one missing", GameEvent::TEST_SHOT_BALL, {at},
         "TEST_SHOT_BALL raised with (engine::Vector3); its layout is (engine::Vector3, engine::Vector3)"},
        {"one too many", GameEvent::UPDATE_RUBY, {5, 6}, "UPDATE_RUBY raised with (int, int); its layout is (int)"},
        {"another number type", GameEvent::UPDATE_RUBY, {5L}, "UPDATE_RUBY raised with (long); its layout is (int)"},
        {"null where a value is due", GameEvent::UPDATE_RUBY, {Box()},
         "UPDATE_RUBY raised with (null); its layout is (int)"},
        {"a text from a literal", GameEvent::SHOW_TOAST, {"Room Not Found!"}, ""},
        {"an enum", GameEvent::SHOW_REWARD_EFFECT, {RewardType::Ruby, 40}, ""},
        {"an int for the enum", GameEvent::SHOW_REWARD_EFFECT, {0, 40},
         "SHOW_REWARD_EFFECT raised with (int, int); its layout is (RewardType, int)"},
        {"optional left off", GameEvent::EFFECT_RUBY, {at, 5}, ""},
        {"optional given", GameEvent::EFFECT_RUBY, {at, 5, 0.5f}, ""},
        {"optional of the wrong type", GameEvent::EFFECT_RUBY, {at, 5, 0.5},
         "EFFECT_RUBY raised with (engine::Vector3, int, double); its layout is (engine::Vector3, int, Opt<float>)"},
        {"a silent tab click", GameEvent::CLICK_TAB_LB, {false}, ""},
        {"a plain tab click", GameEvent::CLICK_TAB_LB, {}, ""},
        {"any record for its receiver", GameEvent::SYNC_CLOUD, {std::type_index(typeid(Receiver)), 7}, ""},
        {"a record without its receiver", GameEvent::SYNC_CLOUD, {7},
         "SYNC_CLOUD raised with (int); its layout is (std::type_index, AnyValue)"},
        {"a developer test event takes anything", GameEvent::SHOP, {"test param 1", 3, 4.0}, ""},
        {"outside the table", static_cast<GameEvent>(GAME_EVENT_COUNT), {}, "event 212 is not in the event table"},
    };
    // The whole text is compared, so a change in how a type is spelled, or in GAME_EVENT_COUNT,
    // now 212, shows up here.
    for (const Case& c : cases) EXPECT_EQ(PayloadMismatch(c.event, c.param), c.mismatch) << c.what;
}

TEST(EventPayloadTest, AMismatchIsAFailedCheckNamingTheEvent) {
    // Makes a failed check throw FailedCheck, which the catch below relies on, so it has to be in
    // place before CheckPayload is called.
    glimmer_test::ScopedThrowingChecks checks;
    EXPECT_NO_THROW(CheckPayload(GameEvent::UPDATE_LINEDOWN, {3}));
    try {
        // A string holding a digit is still a string; nothing parses it into the int.
        CheckPayload(GameEvent::UPDATE_LINEDOWN, {std::string("3")});
        ADD_FAILURE() << "no check failed";
    } catch (const glimmer_test::FailedCheck& failed) {
        EXPECT_STREQ(failed.what(), "Event UPDATE_LINEDOWN raised with (std::string); its layout is (int)");
    }
}
