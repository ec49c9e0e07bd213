#pragma once
// One Classic game-over panel. Its parts are found by child position under its second child
// (the content): the ruby text is child 1 of content child 1, the best-turn text child 2 of
// content child 3, the current-turn text child 1 of content child 4, the reward object child 1
// of content child 5, the retry button content child 7 and the remove-ads object content child
// 9. The layout's content test pins these positions.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class ClassicResultUI : public engine::Component {
public:
    static constexpr int CONTENT = 1;
    // Paths under the content: (child, grandchild), -1 for the child itself.
    struct Path {
        int child, grandchild;
    };
    static constexpr Path RUBY{1, 1}, BEST_TURN{3, 2}, CURRENT_TURN{4, 1}, REWARD{5, 1}, RETRY{7, -1},
        REMOVE_ADS{9, -1};

    // Finds the parts; a part missing from the layout is logged and left out.
    void Init();
    void Show(int best, int score, bool isReshow);
    void UpdateRuby(int value);
    void StopAllTween();
    // Hides the remove-ads object whatever isShow says: the panel never offers it.
    void ShowRemoveAdsBtn(bool isShow);

    engine::Ref<engine::Text> m_BestTurn, m_CurrentTurn, m_Ruby;
    engine::Ref<engine::RectTransform> m_RetryBtn, m_RewardObj;
    engine::Ref<engine::GameObject> m_RemoveAds;
    float m_RewardYPos = 0.0f;

    // The object at `path` under the content, or none.
    engine::GameObject* Find(Path path) const;

private:
    engine::Tween m_ButtonTween, m_RewardTween;
};

} // namespace Nalvo2
