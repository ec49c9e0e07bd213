/*
 * Makes the controllers of the Level loop and fills in the references they work through. Build
 * first creates the continue, score and results controllers under the scene root, then builds
 * their panels under the popup stack, so a layout that can't be read leaves a controller with
 * empty references. The Bind helpers put a component on a built panel and look its parts up by
 * child path. The play button and the head-up panel go the other way: they are looked up in
 * screens that already exist, and their controllers are made when found. The records are handed on
 * as raw pointers, so they must outlive the controllers.
 */
#include "screens/level/LevelPanels.h"

#include "core/driver/EventController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "screens/level/ContinueCount.h"
#include "screens/level/ContinuePopup.h"
#include "screens/level/LevelClearUI.h"
#include "screens/level/LevelFailUI.h"
#include "screens/level/LevelHeadUp.h"
#include "screens/level/LevelPlayButton.h"
#include "screens/level/LevelResults.h"
#include "screens/level/LevelScoreKeeper.h"
#include "screens/look/Layouts.h"

namespace Nalvo2 {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

// An object missing at the path is logged by Layouts::Find and gives an empty Ref. The callers
// here store the result unchecked, so whoever uses the part later has to test it.
template <class T>
Ref<T> PartAt(Transform* root, const char* path) {
    return Ref<T>(Layouts::FindComponent<T>(root, path));
}

// The same lookup for a whole object; Find can return null, so the transform is tested before its
// object is taken.
Ref<GameObject> ObjectAt(Transform* root, const char* path) {
    Transform* t = Layouts::Find(root, path);
    return Ref<GameObject>(t ? t->gameObject() : nullptr);
}

// The panel must not be null; Build checks it first. The countdown goes on the panel itself while
// the popup controller sits on an object of its own under the scene root, so hiding the panel
// leaves the controller's object alone.
void BindContinue(ContinuePopup* popup, GameObject* panel) {
    Transform* t = panel->transform();
    popup->m_ContinuePopupOld = Ref<GameObject>(panel);
    popup->m_ContinueRuby = ObjectAt(t, "Panel/Ruby");
    popup->m_ContinueGroupVideo = ObjectAt(t, "Panel/Video");
    popup->m_ContinueWatchVideo = ObjectAt(t, "Panel/Video/Watch");
    auto* count = panel->AddComponent<ContinueCount>();
    count->m_CircleCount = PartAt<engine::Image>(t, "Panel/Ring/Fill");
    // The fill method and its origin are set here, so the ring empties around from the top
    // whatever the layout says. A layout without the ring skips this and still gets its texts.
    if (engine::Image* ring = count->m_CircleCount.Get()) {
        ring->SetFillMethod(engine::FillMethod::Radial360);
        ring->SetFillOrigin(static_cast<int>(engine::Origin360::Top));
    }
    // Find gives a plain Transform, and dynamic_cast of null is null, so a missing icon and one
    // that isn't a RectTransform both end as an empty Ref.
    count->m_Bomb = Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(Layouts::Find(t, "Panel/Ring/Icon")));
    count->m_Price = PartAt<engine::Text>(t, "Panel/Ruby/Price");
    count->m_Content = PartAt<engine::Text>(t, "Panel/Content");
    count->m_Title = PartAt<engine::Text>(t, "Panel/Title");
    popup->m_ContinueCountOld = Ref<ContinueCount>(count);
}

// The panel must not be null. The returned component is never null, which lets the caller set the
// popup and its component together.
LevelClearUI* BindClear(GameObject* panel) {
    Transform* t = panel->transform();
    auto* clear = panel->AddComponent<LevelClearUI>();
    clear->m_StageIndex = PartAt<engine::Text>(t, "Panel/Level");
    clear->m_Score = PartAt<engine::Text>(t, "Panel/Score/Value");
    clear->m_Ruby = PartAt<engine::Text>(t, "Panel/Rubies/Amount");
    clear->m_NextBtn = ObjectAt(t, "Panel/Next");
    clear->m_ClearImg = Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(Layouts::Find(t, "Panel/Title")));
    // The order is the star order. A star that isn't found still takes its slot as an empty Ref,
    // so the stars after it keep their index.
    for (const char* star : {"Panel/Stars/Star1/Lit", "Panel/Stars/Star2/Lit", "Panel/Stars/Star3/Lit"})
        clear->m_StarImgs.push_back(ObjectAt(t, star));
    return clear;
}

LevelFailUI* BindFail(GameObject* panel) {
    Transform* t = panel->transform();
    auto* fail = panel->AddComponent<LevelFailUI>();
    fail->m_StageIndex = PartAt<engine::Text>(t, "Panel/Level");
    fail->m_Score = PartAt<engine::Text>(t, "Panel/Score/Value");
    fail->m_Ruby = PartAt<engine::Text>(t, "Panel/Rubies/Amount");
    fail->m_RetryBtn = ObjectAt(t, "Panel/Retry");
    fail->m_FailImg = Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(Layouts::Find(t, "Panel/Title")));
    return fail;
}

// The head-up panel's parts; its stars are the children of its seventh child, in order.
LevelHeadUp* BindHeadUp(Transform* root, Transform* panel) {
    // The component sits on its own object under the scene root and only refers to the parts of
    // the panel.
    auto* headUp = GameObject::Create("LevelHeadUp", root)->AddComponent<LevelHeadUp>();
    headUp->m_IngameIndex = PartAt<engine::Text>(panel, "Level");
    headUp->m_ScoreTxt = PartAt<engine::Text>(panel, "Score");
    headUp->m_LineDownTxt = PartAt<engine::Text>(panel, "Rows");
    headUp->m_ProgressBar = PartAt<engine::Image>(panel, "Bar/Fill");
    // The bar starts empty, to match the shown score of 0 the component starts with.
    if (engine::Image* fill = headUp->m_ProgressBar.Get()) {
        fill->SetFillMethod(engine::FillMethod::Horizontal);
        fill->SetFillAmount(0.0f);
    }
    // This is the width of the whole bar, not of its fill; without a bar it stays 0.
    if (auto* bar = dynamic_cast<engine::RectTransform*>(Layouts::Find(panel, "Bar"))) headUp->m_ProgressBarSize = bar->size().x;
    // STARS_CHILD is 6, so the panel needs at least seven children; with fewer, GetChild(6) would
    // reach past the end, and the head-up works without stars.
    if (panel->childCount() > LevelHeadUp::STARS_CHILD) {
        Transform* stars = panel->GetChild(LevelHeadUp::STARS_CHILD);
        // One slot for each star, empty when the star has no "Lit" child, so slot numbers stay
        // equal to child numbers.
        for (int i = 0; i < stars->childCount(); ++i) headUp->m_StarImgs.push_back(ObjectAt(stars->GetChild(i), "Lit"));
        // The second child is the middle star, taken as the whole star and not its lit part.
        if (stars->childCount() > 1) headUp->m_MiddleStar = Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(stars->GetChild(1)));
    }
    return headUp;
}

} // namespace

// In the result the continue popup, the score keeper and the results controller are always set,
// even when their layouts fail; the play button and the head-up are null when their screen or path
// isn't there.
LevelPanelParts LevelPanels::Build(Transform* root, Transform* popupStack, const LevelPanelRecords& records) {
    LevelPanelParts parts;
    auto* popup = GameObject::Create("ContinuePopup", root)->AddComponent<ContinuePopup>();
    parts.continuePopup = popup;
    popup->m_UserData = records.userData;
    // A list with a single configuration gives both types that one, and a null or empty list
    // leaves the popup's own defaults, so index 1 is never read without being there.
    if (records.continueConfigs && !records.continueConfigs->empty()) {
        popup->m_ContinueConfigType0 = records.continueConfigs->front();
        popup->m_ContinueConfigType1 = records.continueConfigs->size() > 1 ? (*records.continueConfigs)[1]
                                                                           : records.continueConfigs->front();
    }
    if (GameObject* panel = Layouts::Build(CONTINUE, popupStack)) BindContinue(popup, panel);

    auto* score = GameObject::Create("LevelScoreKeeper", root)->AddComponent<LevelScoreKeeper>();
    score->m_GameProgress = records.progress;
    score->m_Levels = records.levels;
    parts.scoreKeeper = score;

    auto* results = GameObject::Create("LevelResults", root)->AddComponent<LevelResults>();
    parts.results = results;
    results->m_GameProgress = records.progress;
    results->m_Levels = records.levels;
    results->m_UserData = records.userData;
    // The popup and its component are set together or not at all, which is why LevelResults can
    // test the component alone before it shows the panel.
    if (GameObject* panel = Layouts::Build(CLEAR, popupStack)) {
        results->m_ClearPopup = Ref<GameObject>(panel);
        results->m_LevelClear = Ref<LevelClearUI>(BindClear(panel));
    }
    if (GameObject* panel = Layouts::Build(FAIL, popupStack)) {
        results->m_FailPopup = Ref<GameObject>(panel);
        results->m_LevelFail = Ref<LevelFailUI>(BindFail(panel));
    }
    // The menu is tested first because Find logs a warning for a null root, and having no menu is
    // an allowed case.
    if (auto* play = records.menu ? Layouts::FindComponent<engine::Button>(records.menu, PLAY) : nullptr) {
        auto* button = play->gameObject()->AddComponent<LevelPlayButton>();
        button->m_PlayBtn = Ref<engine::Button>(play);
        button->m_LevelText = PartAt<engine::Text>(play->transform(), "Label");
        // The bus is looked for on the scene root's own object; if it has none, a press on the
        // button does nothing.
        button->m_EventController = Ref<EventController>(root->gameObject()->GetComponent<EventController>());
        button->m_Levels = records.levels;
        parts.playButton = button;
    }
    if (Transform* panel = records.ingame ? Layouts::Find(records.ingame, HEAD_UP) : nullptr) {
        parts.headUp = BindHeadUp(root, panel);
        parts.headUp->m_GameProgress = records.progress;
        parts.headUp->m_Levels = records.levels;
    }
    return parts;
}

} // namespace Nalvo2
