#pragma once
// The result screen's reward bar, in its least form: it holds the progress record it fills.
namespace Nalvo2 {

class GameProgressData;

class RewardData {
public:
    // The loader hands over the progress record right after loading it.
    void Init(GameProgressData& progressData);

    GameProgressData* ProgressData = nullptr;
};

} // namespace Nalvo2
