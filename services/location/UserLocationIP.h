#pragma once
// The player's country from an IP-geolocation web service, and its region from the built-in
// table: the consent step needs to know whether the player is in the consent region ("gdpr"),
// and a new login submits the country.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/IJsonService.h"

namespace Root {

class IUserLocation {
public:
    using Callback = std::function<void(bool)>;

    virtual ~IUserLocation() = default;
    // Starts one lookup; every call sends its own request and gets its own answer.
    virtual void RequestInfo(Callback callback) = 0;
    virtual std::string GetAddressInfo() const = 0;
    virtual std::string GetCountryName() const = 0;
    virtual std::string GetCountryCode() const = 0;
    virtual std::string GetRegion() const = 0;
    virtual bool IsRegionGDPR() const = 0;
    virtual bool IsHasInfo() const = 0;
};

class UserLocationIP final : public IUserLocation {
public:
    static constexpr const char* REQUEST_INFO_PATH = "/json/";
    static constexpr const char* REQUEST_INFO_PATH_2 = "/helper/get_country";
    static constexpr const char* GDPR_REGION = "gdpr";

    struct CountryInfoIP {
        std::string ipAddress;
        std::string countryCode;
        std::string countryName;
        std::string region;
    };

    // `locationHost` is the geolocation service's base address (a setting).
    UserLocationIP(engine::Ref<engine::Component> routiner, const IJsonService& jsoner, std::string locationHost);

    void RequestInfo(Callback callback) override;
    std::string GetAddressInfo() const override { return m_Info.ipAddress; }
    std::string GetCountryName() const override { return m_Info.countryName; }
    std::string GetCountryCode() const override { return m_Info.countryCode; }
    std::string GetRegion() const override;
    bool IsRegionGDPR() const override { return GetRegion() == GDPR_REGION; }
    bool IsHasInfo() const override { return m_IsHasInfo; }

    // The region of a two-letter code in any letter case; empty when the table has none.
    std::string RegionOf(const std::string& countryCode) const;

    const std::string REQUEST_INFO_URL;

private:
    engine::Ref<engine::Component> m_Routiner;
    const IJsonService& m_Jsoner;
    CountryInfoIP m_Info;
    bool m_IsHasInfo = false;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> m_RegionDB;
};

void from_json(const nlohmann::json& j, UserLocationIP::CountryInfoIP& data);

} // namespace Root
