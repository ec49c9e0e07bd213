/*
 * Looks up the player's country over the web and maps its code to a region with a table loaded
 * once at construction. A successful reply replaces the stored info as a whole, and the region is
 * worked out from the country code on each query rather than taken from the reply's own region
 * field. Until a lookup succeeds the code is empty, and so is the region.
 */
#include "services/location/UserLocationIP.h"

#include "engine/log/Debug.h"
#include "services/JsonFields.h"
#include "services/RecordJson.h"
#include "services/location/CountryRegionTable.h"
#include "services/ServiceText.h"
#include "services/web/ServiceRequest.h"

namespace Root {

void from_json(const nlohmann::json& j, UserLocationIP::CountryInfoIP& data) {
    RequireObject(j, "CountryInfoIP");
    ReadField(j, "ipAddress", data.ipAddress);
    ReadField(j, "countryCode", data.countryCode);
    ReadField(j, "countryName", data.countryName);
    ReadField(j, "region", data.region);
}

UserLocationIP::UserLocationIP(engine::Ref<engine::Component> routiner, const IJsonService& jsoner,
                               std::string locationHost)
    : REQUEST_INFO_URL(ServiceRequest::Url(locationHost, REQUEST_INFO_PATH)), m_Routiner(std::move(routiner)),
      m_Jsoner(jsoner) {
    std::optional<nlohmann::json> table = m_Jsoner.Parse(COUNTRY_REGION_DB);
    // Without a usable table the object still works for country lookups, but each region comes out
    // empty.
    if (!table || !table->is_array()) {
        engine::Debug::LogError("UserLocationIP: the region table does not parse");
        return;
    }
    for (const nlohmann::json& entry : *table) {
        std::map<std::string, std::string> countries;
        // `at` and `get` throw on an entry of the wrong shape, so each entry must be a pair of a
        // name and an object with string values.
        for (const auto& [code, name] : entry.at(1).items()) countries.emplace(code, name.get<std::string>());
        m_RegionDB.emplace_back(entry.at(0).get<std::string>(), std::move(countries));
    }
}

void UserLocationIP::RequestInfo(Callback callback) {
    auto request = ServiceRequest::Get(REQUEST_INFO_URL);
    const bool running = ServiceRequest::Run(m_Routiner, request, [this, callback](engine::WebRequest& reply) {
        if (!reply.error.empty()) {
            engine::Debug::Log("Error get location info: " + reply.error);
            if (callback) callback(false);
            return;
        }
        std::optional<CountryInfoIP> info = m_Jsoner.FromJson<CountryInfoIP>(reply.text);
        if (!info) {
            if (callback) callback(false);
            return;
        }
        // The reply carries the player's IP address: only the country is logged.
        engine::Debug::Log("Location info: country " + info->countryCode);
        // Stored before the callback runs, so the caller can query the country and region from
        // inside it. A failed lookup returns earlier and leaves the previous info in place.
        m_Info = std::move(*info);
        m_IsHasInfo = true;
        if (callback) callback(true);
    });
    // If the request could not be started, the caller still gets its answer here.
    if (!running && callback) callback(false);
}

std::string UserLocationIP::GetRegion() const { return RegionOf(m_Info.countryCode); }

std::string UserLocationIP::RegionOf(const std::string& countryCode) const {
    if (countryCode.empty()) return {};
    const std::string code = LowerAscii(countryCode);
    // The first region that lists the code wins, so table order matters. Only the argument is
    // lowered, \"DE\" to \"de\", so the table's codes must be lower case to match.
    for (const auto& [region, countries] : m_RegionDB)
        if (countries.count(code)) return region;
    return {};
}

} // namespace Root
