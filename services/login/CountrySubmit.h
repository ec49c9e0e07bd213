#pragma once
// Both logins tell the web API the player's country the same way and keep it once accepted.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/IDataService.h"

namespace Root {

constexpr const char* COUNTRY_SUBMIT_PATH = "/score/submit_country";

// Posts the trimmed, lower-case code for `userId`; a reply of "true" stores it under `saveKey`.
// An empty code sends nothing.
void SubmitCountryRequest(const engine::Ref<engine::Component>& routiner, const std::string& domainUrl,
                          const std::string& userId, const std::string& countryCode, IDataService& data,
                          const std::string& saveKey);

} // namespace Root
