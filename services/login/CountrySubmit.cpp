/*
 * Sends a player's country to the web API and records it locally once the server has agreed. The
 * caller gets no result: a failure is only logged, and success shows as a value under the save
 * key.
 */
#include "services/login/CountrySubmit.h"

#include "engine/log/Debug.h"
#include "services/LogSafe.h"
#include "services/ServiceText.h"
#include "services/web/ServiceRequest.h"

namespace Root {

void SubmitCountryRequest(const engine::Ref<engine::Component>& routiner, const std::string& domainUrl,
                          const std::string& userId, const std::string& countryCode, IDataService& data,
                          const std::string& saveKey) {
    // \" US \" becomes \"us\", and a code of blanks alone counts as empty.
    const std::string code = LowerAscii(TrimText(countryCode));
    if (code.empty()) return;
    engine::WebForm form;
    form.AddField("fbId", userId);
    form.AddField("country", code);
    auto request = ServiceRequest::Post(ServiceRequest::Url(domainUrl, COUNTRY_SUBMIT_PATH), form);
    // The reply can arrive after this function has returned, so the key and code are copied; the
    // store is captured by reference and must still exist then.
    ServiceRequest::Run(routiner, request, [&data, saveKey, code](engine::WebRequest& reply) {
        if (!reply.error.empty()) {
            engine::Debug::LogError("submit_country: " + reply.error);
            return;
        }
        engine::Debug::Log("submit_country response: " + ReplyForLog(reply.responseCode, reply.text));
        if (reply.text == "true") data.SetString(saveKey, code);
    });
}

} // namespace Root
