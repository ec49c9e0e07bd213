#pragma once
// Today's daily missions as play feeds them. Until the daily missions are loaded no mission
// runs today, so both calls count nothing; they are virtual so a test can record them.
#include <string>

namespace Nalvo2 {

class DailyMissionSystem {
public:
    virtual ~DailyMissionSystem() = default;
    // A key that is not among today's missions is ignored.
    virtual void AddValueMission(const std::string& /*keyName*/, int /*value*/) {}
    virtual void SetValueMission(const std::string& /*keyName*/, int /*value*/) {}
};

} // namespace Nalvo2
