/*
 * Draws a variant for an A/B test, keeps it in the data service and answers later queries from
 * there. Both SetUpTest forms go through Draw, which registers the config and stores a variant if
 * the key has none. The queries know only registered configs, so set-up must come first. The list
 * form draws without reporting; SetLogAnalytic reports the registered tests afterwards.
 */
#include "services/abtest/AnalyticABTestModule.h"

#include <random>

#include "engine/log/Debug.h"

namespace Root {
namespace {

std::mt19937& Generator() {
    // Seeded once at first use and shared by every module that uses the default generators.
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// The C++ remainder keeps the dividend's sign, so -1 with a count of 3 gives (-1 + 3) % 3 = 2. The
// count must not be zero.
int Modulo(int value, int count) { return ((value % count) + count) % count; }

} // namespace

AnalyticABTestModule::AnalyticABTestModule(IDataService& data)
    : AnalyticABTestModule(
          data, [](float max) { return std::uniform_real_distribution<float>(0.0f, max)(Generator()); },
          [](int count) { return std::uniform_int_distribution<int>(0, count - 1)(Generator()); }) {}

AnalyticABTestModule::AnalyticABTestModule(IDataService& data, RandomReal real, RandomIndex index)
    : m_Data(data), randomReal(std::move(real)), randomIndex(std::move(index)) {}

// Adds up the weights until the running total reaches a random point between 0 and their sum. With
// weights 50, 30 and 20, a point of 60 passes 50 and stops at 80, giving index 1. A weight list
// longer than the event list can give an index beyond the events, which Draw wraps.
int AnalyticABTestModule::RandomWithRatio(const ABTestConfig& config) const {
    const int count = static_cast<int>(config.ListEventsAB.size());
    if (!config.ListRandomRatio.empty()) {
        float sum = 0;
        for (int weight : config.ListRandomRatio) sum += static_cast<float>(weight);
        const float r = randomReal(sum);
        float total = 0;
        for (size_t i = 0; i < config.ListRandomRatio.size(); ++i) {
            // Without this a point of exactly 0 would pick a leading variant of weight zero.
            if (config.ListRandomRatio[i] <= 0) continue;
            total += static_cast<float>(config.ListRandomRatio[i]);
            if (r <= total) return static_cast<int>(i);
        }
    }
    // Equal chances when there are no weights or all are zero. The event list must not be empty
    // here; Draw checks that first.
    return randomIndex(count);
}

void AnalyticABTestModule::Draw(const ABTestConfig& config, int versionCode, bool isNewInstall,
                                const LogAction* action) {
    // Registered before the checks below, so tests that are inactive or already drawn can be
    // queried too.
    m_Configs.insert_or_assign(config.KeyName, config);
    const int count = static_cast<int>(config.ListEventsAB.size());
    if (!config.IsActive || count == 0 || (config.IsOnlyNewInstall && !isNewInstall)) return;
    // A stored variant is kept, whatever the weights or the forced value say now.
    if (m_Data.HasKey(config.KeyName)) return;
    const int variant = config.IsForceValue ? config.ForceValue : Modulo(RandomWithRatio(config), count);
    m_Data.SetInt(config.KeyName, variant);
    m_Data.SetInt("Ver" + config.KeyName, versionCode);
    if (action && *action) {
        // A forced value outside the variant list has no event to report.
        if (variant >= 0 && variant < count)
            (*action)(config.ListEventsAB[static_cast<size_t>(variant)]);
        else
            engine::Debug::LogWarning("AB Test: " + config.KeyName + " forces a variant it does not list");
    }
    engine::Debug::Log("AB Test: " + config.KeyName);
    engine::Debug::Log("AB Value: " + std::to_string(variant));
}

void AnalyticABTestModule::SetUpTest(const ABTestConfig& config, int versionCode, bool isNewInstall, LogAction action) {
    Draw(config, versionCode, isNewInstall, &action);
}

void AnalyticABTestModule::SetUpTest(const std::vector<ABTestConfig>* configs, int versionCode,
                                     std::function<bool()> isNewInstall) {
    if (!configs) return;
    // Remembered because SetLogAnalytic applies the same new-install condition later. An empty
    // function counts as not new.
    m_IsNewInstall = isNewInstall && isNewInstall();
    for (const ABTestConfig& config : *configs) Draw(config, versionCode, m_IsNewInstall, nullptr);
}

void AnalyticABTestModule::SetLogAnalytic(LogAction action) {
    for (const auto& [key, config] : m_Configs) {
        const int count = static_cast<int>(config.ListEventsAB.size());
        if (!config.IsActive || count == 0 || (config.IsOnlyNewInstall && !m_IsNewInstall)) continue;
        // The flag is kept in the data service beside the variant, so a test already marked is
        // passed over.
        if (m_Data.GetBool("Log" + key, false)) continue;
        m_Data.SetBool("Log" + key, true);
        const int variant = Modulo(m_Data.GetInt(key, config.DefaultValue), count);
        if (action) action(config.ListEventsAB[static_cast<size_t>(variant)]);
    }
}

bool AnalyticABTestModule::IsActive(const std::string& key) const {
    const auto found = m_Configs.find(key);
    return found != m_Configs.end() && found->second.IsActive;
}

int AnalyticABTestModule::GetValue(const std::string& key) const {
    const auto found = m_Configs.find(key);
    if (found == m_Configs.end()) return -1;
    const ABTestConfig& config = found->second;
    // A forced value wins over a variant stored earlier.
    if (config.IsForceValue) return config.ForceValue;
    const int value = m_Data.GetInt(key, config.DefaultValue);
    const int count = static_cast<int>(config.ListEventsAB.size());
    if (value < 0 || count == 0) return value;
    // The stored variant may come from a longer list: 3 with two events listed now gives 1.
    return value % count;
}

const ABTestConfig* AnalyticABTestModule::GetConfig(const std::string& key) const {
    const auto found = m_Configs.find(key);
    // Points into the map, so setting up the same key again changes the config behind the pointer.
    return found == m_Configs.end() ? nullptr : &found->second;
}

} // namespace Root
