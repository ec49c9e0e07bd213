#pragma once
// A/B tests: each install draws one variant per test key, once, by the configured weights,
// keeps it in the plain store and reports it as the variant's analytics event.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/IDataService.h"
#include "services/config/ABTestConfig.h"

namespace Root {

class IAnalyticABTestService {
public:
    using LogAction = std::function<void(const std::string&)>;

    virtual ~IAnalyticABTestService() = default;
    virtual void SetUpTest(const ABTestConfig& config, int versionCode, bool isNewInstall, LogAction action) = 0;
    virtual void SetUpTest(const std::vector<ABTestConfig>* configs, int versionCode,
                           std::function<bool()> isNewInstall) = 0;
    virtual void SetLogAnalytic(LogAction action) = 0;
    virtual bool IsActive(const std::string& key) const = 0;
    virtual int GetValue(const std::string& key) const = 0;
    virtual const ABTestConfig* GetConfig(const std::string& key) const = 0;
};

class AnalyticABTestModule final : public IAnalyticABTestService {
public:
    // A uniform real in [0, max]; a test may put a fixed sequence in place of the generator.
    using RandomReal = std::function<float(float max)>;
    // A uniform integer in [0, count).
    using RandomIndex = std::function<int(int count)>;

    explicit AnalyticABTestModule(IDataService& data);
    AnalyticABTestModule(IDataService& data, RandomReal randomReal, RandomIndex randomIndex);

    void SetUpTest(const ABTestConfig& config, int versionCode, bool isNewInstall, LogAction action) override;
    void SetUpTest(const std::vector<ABTestConfig>* configs, int versionCode,
                   std::function<bool()> isNewInstall) override;
    void SetLogAnalytic(LogAction action) override;
    bool IsActive(const std::string& key) const override;
    int GetValue(const std::string& key) const override;
    const ABTestConfig* GetConfig(const std::string& key) const override;

    int RandomWithRatio(const ABTestConfig& config) const;

private:
    void Draw(const ABTestConfig& config, int versionCode, bool isNewInstall, const LogAction* action);

    IDataService& m_Data;
    std::map<std::string, ABTestConfig> m_Configs;
    bool m_IsNewInstall = false;
    RandomReal randomReal;
    RandomIndex randomIndex;
};

} // namespace Root
