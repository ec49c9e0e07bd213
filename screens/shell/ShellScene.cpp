/*
 * Builds the menu, the in-game screen, the popups and the toast from named layouts under one
 * overlay canvas, and hands their parts to the components that drive them. Build makes the canvas
 * and the ScreenController first, because the screens hang from the one and are wired into the
 * other. The Bind functions look up children by path and fill fields, some on components they add,
 * some on objects passed in through ShellRecords. A child that is not found leaves its reference
 * empty, and a missing layout skips the binding that needs it. ShellParts returns what was built
 * to the caller.
 */
#include "screens/shell/ShellScene.h"

#include <string>

#include "core/driver/EventController.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualList.h"
#include "gameplay/levels/ListLevelsData.h"
#include "engine/popups/PopupStack.h"
#include "screens/layout/AspectRatioScaler.h"
#include "screens/look/Layouts.h"
#include "screens/popups/ConfirmLogout.h"
#include "screens/popups/HowToPlayController.h"
#include "screens/popups/TargetEffect.h"
#include "screens/popups/ToastController.h"
#include "screens/shell/LevelListView.h"
#include "screens/shell/ScreenController.h"
#include "core/effect_controller/EffectReward.h"
#include "core/sound/SoundController.h"
#include "core/ui_effects/ButtonEffects.h"
#include "engine/ui/EventTrigger.h"
#include "gameplay/aim/BallLinePreviewController.h"
#include "gameplay/aim/NavigatorController.h"
#include "gameplay/balls/BallController.h"
#include "gameplay/skills/SkillController.h"
#include "screens/shell/SwipeMenu.h"

namespace Nalvo2 {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::RectTransform;
using engine::Transform;

constexpr engine::Vector2 REFERENCE{1080, 1920};
// Children 0 to 4 of the strip are pages; BindSwipe takes children from index 5 on as lines.
constexpr int PAGE_COUNT = 5;

// No parent is named here, unlike the controllers, which go under the scene root; the caller
// reaches the canvas through ShellParts::canvas.
GameObject* MakeCanvas() {
    GameObject* obj = GameObject::Create("ScreenCanvas", std::make_unique<RectTransform>());
    auto* canvas = obj->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(ShellScene::CANVAS_ORDER);
    auto* scaler = obj->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = REFERENCE;
    scaler->matchWidthOrHeight = 0.0f;
    return obj;
}

// T decides the lookup at compile time: the object itself for GameObject, a cast of the transform
// for Transform and its subclasses, a component lookup for the rest. A path that leads nowhere
// gives an empty Ref, so the bind functions can fill their fields without a check per line.
template <class T>
Ref<T> RefAt(Transform* root, const std::string& path) {
    Transform* t = Layouts::Find(root, path);
    // With if constexpr the branches that do not fit T are not instantiated, so GetComponent is
    // not compiled for GameObject, for example.
    if constexpr (std::is_same_v<T, GameObject>)
        return Ref<GameObject>(t ? t->gameObject() : nullptr);
    else if constexpr (std::is_base_of_v<Transform, T>)
        return Ref<T>(dynamic_cast<T*>(t));
    else
        return Ref<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}

// The strip's pages come first among its children, the lines between them after.
SwipeMenu* BindSwipe(Transform* menu) {
    Transform* swipeObj = Layouts::Find(menu, "Swipe");
    Transform* strip = Layouts::Find(menu, "Swipe/Strip");
    // Both nodes are needed: the scroll view and the SwipeMenu sit on Swipe, and the strip is what
    // they move. A null result leaves m_SwipeTab empty and makes BindLevelList skip the drag
    // hand-off.
    if (!swipeObj || !strip) return nullptr;
    auto* scroll = swipeObj->gameObject()->GetComponent<engine::ScrollRect>();
    if (scroll) {
        // The strip glides to its page itself; the view only carries the finger.
        scroll->inertia = false;
        // The scroll view sets no bounds either; SwipeMenu::OnDrag holds the strip between its
        // first and last page.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    }
    // Only references are set here. SwipeMenu::Init works out the page positions, and until it has
    // run Update returns at once because m_TabsPos is empty.
    auto* swipe = swipeObj->gameObject()->AddComponent<SwipeMenu>();
    swipe->m_ContentPanel = Ref<RectTransform>(dynamic_cast<RectTransform*>(strip));
    // With nine children, 0 to 4 become pages and 5 to 8 lines. A child that is not a
    // RectTransform still takes its slot as an empty Ref, so the indices after it do not shift.
    for (int i = 0; i < strip->childCount(); ++i) {
        auto* rt = dynamic_cast<RectTransform*>(strip->GetChild(i));
        if (i < PAGE_COUNT)
            swipe->m_Tabs.emplace_back(rt);
        else
            swipe->m_Lines.emplace_back(rt);
    }
    return swipe;
}

// The level list: a cell per level with its number and stars; locked levels show faded, with a lock.
void BindLevelList(Transform* menu, SwipeMenu* swipe, ListLevelsData* levels) {
    Transform* listObj = Layouts::Find(menu, "Swipe/Strip/Levels/Frame/LevelList");
    Transform* cell = Layouts::Find(menu, "Swipe/Strip/Levels/LevelCell");
    if (!listObj || !cell) return;
    auto* scroll = listObj->gameObject()->GetComponent<engine::ScrollRect>();
    // The list lies on a page that itself swipes sideways, so it must know the outer scroll view,
    // which moves the strip, and the SwipeMenu, which turns the page on release.
    if (scroll && swipe) {
        scroll->SetParentScroll(swipe->gameObject()->GetComponent<engine::ScrollRect>());
        scroll->SetHandOff(swipe);
    }
    auto* list = listObj->gameObject()->AddComponent<engine::VirtualList>();
    list->SetCellTemplate(cell->gameObject());
    // Three cells and two gaps take 3 x 280 + 2 x 36 = 912 units, which fits the reference width
    // of 1080. A change to size, spacing or cells per row has to keep that sum in bounds.
    list->cellSize = {280, 280};
    list->spacing = {36, 36};
    list->paddingTop = 30;
    list->paddingBottom = 200; // room above the play button
    list->cellsPerRow = 3;
    // Alpha and active flags are set for both outcomes, so a cell that showed another level before
    // carries nothing over. The lambda keeps the plain levels pointer, so the data must outlive
    // the list.
    list->onFillCell = [levels](GameObject* c, int index) {
        if (auto* number = Layouts::FindComponent<engine::Text>(c->transform(), "Number"))
            number->SetText(std::to_string(index + 1));
        // Without level data, or for an index past the end of levelStates, the cell shows as
        // locked with no stars. The cast keeps the comparison with index signed.
        const bool hasState = levels && index < static_cast<int>(levels->levelStates.size());
        const int stars = hasState ? levels->levelStates[static_cast<size_t>(index)].Star : 0;
        const bool unlocked = hasState && levels->levelStates[static_cast<size_t>(index)].IsUnlock;
        if (Transform* row = Layouts::Find(c->transform(), "Stars"))
            for (int s = 0; s < row->childCount(); ++s) {
                GameObject* star = row->GetChild(s)->gameObject();
                auto* group = star->GetComponent<engine::CanvasGroup>();
                // The group is added on the first fill and found again on later ones, so refilling
                // a cell does not pile up components.
                if (!group) group = star->AddComponent<engine::CanvasGroup>();
                // With 2 stars earned, children 0 and 1 get full alpha and child 2 is dimmed to
                // 0.22.
                group->SetAlpha(s < stars ? 1.0f : 0.22f);
            }
        if (Transform* lock = Layouts::Find(c->transform(), "Lock")) lock->gameObject()->SetActive(!unlocked);
        auto* group = c->GetComponent<engine::CanvasGroup>();
        if (!group) group = c->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(unlocked ? 1.0f : 0.5f);
    };
    auto* view = listObj->gameObject()->AddComponent<LevelListView>();
    view->m_List = Ref<engine::VirtualList>(list);
    view->m_Levels = levels;
}

void BindMenu(ScreenController* sc, Transform* menu) {
    sc->m_MenuScreen = Ref<GameObject>(menu->gameObject());
    sc->m_Tab = RefAt<RectTransform>(menu, "TabBar");
    sc->m_BigTabRect = RefAt<RectTransform>(menu, "TabBar/BigTabRect");
    sc->m_BigTab = RefAt<RectTransform>(menu, "TabBar/BigTabRect/BigTab");
    // The names stand in page order, 0 to 4, and must stay in step with the strip's children;
    // Levels is index 2, the page SwipeMenu starts on.
    sc->m_BigTabName = {"Shop", "Missions", "Levels", "Modes", "Ranks"};
    sc->m_UserRubyMenu = RefAt<engine::Text>(menu, "TopBar/Rubies/Amount");
    sc->m_LogoTop = RefAt<GameObject>(menu, "TopBar/LogoTop");
    sc->m_NewBackGround = RefAt<GameObject>(menu, "Background");
}

// The Level tab's play button: the mode first, then the game on the current level.
void BindPlayButton(Transform* menu, EventController* bus, ListLevelsData* levels) {
    auto* play = Layouts::FindComponent<engine::Button>(menu, "Swipe/Strip/Levels/Play");
    if (!play) return;
    // The bus is held in a Ref and checked at each click, which also covers a scene root without
    // an EventController. The levels pointer is captured as it is and must outlive the button.
    Ref<EventController> busRef(bus);
    play->onClick.AddListener([busRef, levels, play] {
        if (!busRef) return;
        busRef->RaiseEvent(GameEvent::CLICK_PRE_PLAY_LEVEL, Box(play->gameObject()));
        // currentIndex is read at the click, not when the button is bound, so a level picked in
        // between is the one sent. Without level data index 0 goes out.
        busRef->RaiseEvent(GameEvent::CLICK_PLAY_LEVEL, Box(play->gameObject()), {levels ? levels->currentIndex : 0});
    });
}

// The fields are found by path below the in-game root, so renaming or moving a node in the layout
// empties the matching reference unless the path here changes with it.
void BindInGame(ScreenController* sc, Transform* game) {
    sc->m_IngameScreen = Ref<GameObject>(game->gameObject());
    sc->m_BeforeShot = RefAt<GameObject>(game, "Bottom/BeforeShot");
    sc->m_AfterShot = RefAt<GameObject>(game, "Bottom/AfterShot");
    sc->m_LightningCount = RefAt<engine::Text>(game, "Bottom/BeforeShot/Lightning/Count/Text");
    sc->m_AddBallCount = RefAt<engine::Text>(game, "Bottom/BeforeShot/AddBall/Count/Text");
    sc->m_UndoCount = RefAt<engine::Text>(game, "Bottom/AfterShot/Undo/Count/Text");
    sc->m_LightningPrice = RefAt<GameObject>(game, "Bottom/BeforeShot/Lightning/Price");
    sc->m_AddBallPrice = RefAt<GameObject>(game, "Bottom/BeforeShot/AddBall/Price");
    sc->m_UndoPrice = RefAt<GameObject>(game, "Bottom/AfterShot/Undo/Price");
    sc->m_GoldenAimObj = RefAt<GameObject>(game, "Bottom/BeforeShot/GoldenAim");
    sc->m_LogoBot = RefAt<GameObject>(game, "Bottom/LogoBot");
    sc->m_UserRubyIngame = RefAt<engine::Text>(game, "TopBar/Rubies/Amount");
    sc->m_TopPanelLevel = RefAt<GameObject>(game, "HeadUp/Level");
    sc->m_TopPanelClassic = RefAt<GameObject>(game, "HeadUp/Classic");
    sc->m_TopPanel100Balls = RefAt<GameObject>(game, "HeadUp/OneHundred");
    sc->m_TopPanelPvpClonker = RefAt<GameObject>(game, "HeadUp/Pvp");
    sc->m_TopPanelRapid = RefAt<GameObject>(game, "HeadUp/Rapid");
}

// POPUPS ends in a slash, so "Pause" becomes "Templates/Screens/Popups/Pause". The result may be
// null; the bind functions that take a popup check for that.
GameObject* BuildPopup(const char* name, Transform* stack) {
    return Layouts::Build(std::string(ShellScene::POPUPS) + name, stack);
}

// The component goes on the child named Scaler, not on the panel itself. A null panel is accepted,
// so a BuildPopup result can be passed straight in.
void AddScaler(GameObject* panel) {
    if (!panel) return;
    if (Transform* scaler = Layouts::Find(panel->transform(), "Scaler"))
        scaler->gameObject()->AddComponent<AspectRatioScaler>();
}

ConfirmLogout* BindLogoutPanel(GameObject* panel) {
    if (!panel) return nullptr;
    auto* confirm = panel->AddComponent<ConfirmLogout>();
    confirm->m_YesBtn = RefAt<engine::Button>(panel->transform(), "Scaler/Panel/Yes");
    confirm->m_NoBtn = RefAt<engine::Button>(panel->transform(), "Scaler/Panel/No");
    AddScaler(panel);
    return confirm;
}

TargetEffect* BindReward(GameObject* popup) {
    if (!popup) return nullptr;
    auto* reward = popup->AddComponent<TargetEffect>();
    Transform* t = popup->transform();
    // The gifts are stored in child order, so the order in the layout fixes their indices in
    // m_GiftSprs.
    if (Transform* gifts = Layouts::Find(t, "Panel/Gift"))
        for (int i = 0; i < gifts->childCount(); ++i) reward->m_GiftSprs.emplace_back(gifts->GetChild(i)->gameObject());
    reward->m_GiftParent = Ref<Transform>(Layouts::Find(t, "Panel/Rows"));
    if (Transform* row = Layouts::Find(t, "Panel/Row")) {
        // The parts are looked up from the row, not from the popup, so they point at the row's own
        // children. They are filled in before the row is handed on as the gift template.
        auto* gift = row->gameObject()->AddComponent<OpenGift>();
        gift->m_Ruby = RefAt<GameObject>(row, "Ruby");
        gift->m_Lightning = RefAt<GameObject>(row, "Lightning");
        gift->m_Addball = RefAt<GameObject>(row, "AddBall");
        gift->m_Undo = RefAt<GameObject>(row, "Undo");
        gift->m_Amount = RefAt<engine::Text>(row, "Amount");
        reward->m_GiftTemplate = Ref<OpenGift>(gift);
    }
    reward->m_CloseBtn = RefAt<engine::Button>(t, "Panel/Claim");
    return reward;
}

HowToPlayController* BindHowToPlay(Transform* root, GameObject* panel) {
    // The controller gets its own object under the scene root, so it exists even when the panel
    // could not be built and does not depend on the panel being active. Without a panel it is
    // returned with its references empty.
    auto* htp = GameObject::Create("HowToPlayController", root)->AddComponent<HowToPlayController>();
    if (!panel) return htp;
    htp->m_PanelHowToPlay = Ref<GameObject>(panel);
    if (Transform* pages = Layouts::Find(panel->transform(), "Panel/Pages"))
        for (int i = 0; i < pages->childCount(); ++i) htp->m_TutGuides.emplace_back(pages->GetChild(i)->gameObject());
    htp->m_BackBtn = RefAt<GameObject>(panel->transform(), "Panel/Back");
    htp->m_NextBtn = RefAt<GameObject>(panel->transform(), "Panel/Next");
    htp->m_PageTxt = RefAt<engine::Text>(panel->transform(), "Panel/PageText");
    return htp;
}

ToastController* BindToast(Transform* root, GameObject* toast) {
    // As with the how-to-play controller, this one lives apart from what it shows and is returned
    // even without a toast. The image is on the toast object itself, the text on a child.
    auto* controller = GameObject::Create("ToastController", root)->AddComponent<ToastController>();
    if (!toast) return controller;
    controller->ToastImage = Ref<engine::Image>(toast->GetComponent<engine::Image>());
    controller->ToastText = RefAt<engine::Text>(toast->transform(), "Text");
    return controller;
}

// The aim's parts on the in-game screen and over the board: the slider that turns the aim a
// little, the "+ n" text beside the ball count, the tutorial's two arrows and hand.
void BindAim(Transform* game, BallLinePreviewController* aim) {
    if (!aim) return;
    if (Transform* fine = Layouts::Find(game, "Bottom/BeforeShot/FineTune")) {
        // The event trigger is added first, so it is already on the object when
        // NavigatorController joins it.
        fine->gameObject()->AddComponent<engine::EventTrigger>();
        aim->m_NavBarController = Ref<NavigatorController>(fine->gameObject()->AddComponent<NavigatorController>());
    }
    // The text is built under the ball count's own parent, so both are placed in the same space.
    // Without a ball count it is not built at all.
    if (RectTransform* count = aim->m_BallCountRect.Get())
        if (GameObject* plus = Layouts::Build(std::string(ShellScene::SCREENS) + "AddBallText", count->parent()))
            aim->m_AddBallFx = Ref<RectTransform>(dynamic_cast<RectTransform*>(plus->transform()));
    // The arrows are two separate instances of one layout. They and the hand are built with no
    // parent, which keeps them off the screen canvas.
    aim->m_TutorialArrow = Ref<GameObject>(Layouts::Build(std::string(ShellScene::SCREENS) + "AimArrow", nullptr));
    aim->m_TutorialArrowTarget = Ref<GameObject>(Layouts::Build(std::string(ShellScene::SCREENS) + "AimArrow", nullptr));
    if (GameObject* hand = Layouts::Build(std::string(ShellScene::SCREENS) + "AimHand", nullptr))
        aim->m_TutorialHand = Ref<Transform>(hand->transform());
}

// The small effect that shows a granted reward: an icon per type, the amount as the second child
// of the panel's child 1.
EffectReward* BuildRewardEffect(Transform* canvas) {
    GameObject* panel = Layouts::Build(std::string(ShellScene::SCREENS) + "RewardEffect", canvas);
    if (!panel) return nullptr;
    // Only the icons are bound by path; the amount is reached by child position, so reordering the
    // panel's children breaks it even if the names stay the same.
    auto* effect = panel->AddComponent<EffectReward>();
    effect->m_Ruby = RefAt<GameObject>(panel->transform(), "Row/Icons/Ruby");
    effect->m_Lightning = RefAt<GameObject>(panel->transform(), "Row/Icons/Lightning");
    effect->m_AddBall = RefAt<GameObject>(panel->transform(), "Row/Icons/AddBall");
    effect->m_Undo = RefAt<GameObject>(panel->transform(), "Row/Icons/Undo");
    return effect;
}

// The recall button blinks between its plain and its lit look while balls can be called back.
void BindRecall(Transform* game, BallController* balls) {
    if (!balls) return;
    auto* recall = Layouts::FindComponent<engine::Image>(game, "Bottom/AfterShot/Recall");
    // Without the button's image the two sprites are not set either, so the three fields are
    // filled together or not at all.
    if (!recall) return;
    balls->m_BallbackBtn = Ref<engine::Image>(recall);
    balls->m_BallbackOff = Layouts::LookSprite("PillSprite");
    balls->m_BallbackOn = Layouts::LookSprite("PillLitSprite");
}

// The sound buttons of the settings and pause popups show "on" or "off" as the sound is.
void BindSoundButtons(GameObject* settings, GameObject* pause) {
    // The sound controller does not come in through ShellRecords but is searched for by type, so
    // it must already be in the world when Build runs.
    auto* sound = engine::World::Current().FindObjectOfType<SoundController>();
    // Returns null when the popup or its sound button is absent, so one missing popup does not
    // keep the other from being bound.
    auto look = [](GameObject* popup) -> ButtonSound* {
        Transform* button = popup ? Layouts::Find(popup->transform(), "Panel/Sound") : nullptr;
        if (!button) return nullptr;
        auto* states = button->gameObject()->AddComponent<ButtonSound>();
        states->m_OnState = RefAt<GameObject>(button, "Label");
        states->m_OffState = RefAt<GameObject>(button, "Off");
        return states;
    };
    ButtonSound* inSettings = look(settings);
    ButtonSound* inPause = look(pause);
    // This check comes after both lookups, so the buttons get their ButtonSound and its two states
    // even when there is no controller to link them to.
    if (!sound) return;
    sound->m_SoundSetting = Ref<ButtonSound>(inSettings);
    sound->m_SoundPause = Ref<ButtonSound>(inPause);
}

} // namespace

// The root must not be null. In records, levels, balls and aim may be: the level cells then show
// as locked, and the recall and aim bindings are skipped.
ShellParts ShellScene::Build(Transform* root, const ShellRecords& records) {
    ShellParts parts;
    parts.canvas = MakeCanvas();
    GameObject* controllerObj = GameObject::Create("ScreenController", root);
    auto* sc = controllerObj->AddComponent<ScreenController>();
    parts.screens = sc;
    sc->m_UserData = records.userData;
    sc->m_Skills = Ref<SkillController>(records.skills);
    parts.menu = Layouts::Build(MENU, parts.canvas->transform());
    // If the menu cannot be built, parts.swipe stays null and the play button is not wired, but
    // the in-game screen and the popups are still made.
    if (parts.menu) {
        BindMenu(sc, parts.menu->transform());
        parts.swipe = BindSwipe(parts.menu->transform());
        sc->m_SwipeTab = Ref<SwipeMenu>(parts.swipe);
        BindLevelList(parts.menu->transform(), parts.swipe, records.levels);
        // The bus is taken from the root object itself, so it must have been added there before
        // Build is called.
        auto* bus = root->gameObject()->GetComponent<EventController>();
        BindPlayButton(parts.menu->transform(), bus, records.levels);
    }
    parts.ingame = Layouts::Build(INGAME, parts.canvas->transform());
    if (parts.ingame) {
        BindInGame(sc, parts.ingame->transform());
        BindAim(parts.ingame->transform(), records.aim);
        BindRecall(parts.ingame->transform(), records.balls);
    }

    // The canvas gets its children in the order menu, in-game screen, reward effect, popups,
    // toast. Later ones lie over earlier ones, so moving these calls changes what covers what.
    sc->m_EffectReward = Ref<EffectReward>(BuildRewardEffect(parts.canvas->transform()));

    // Popups over both screens, one stack dimming what lies under the top one.
    parts.popups = GameObject::Create("Popups", std::make_unique<RectTransform>(), parts.canvas->transform());
    // The static_cast holds because the object was created with a RectTransform just above.
    auto* stackRect = static_cast<RectTransform*>(parts.popups->transform());
    // Anchors in opposite corners with a zero size delta stretch the stack over the whole canvas
    // at any screen size.
    stackRect->SetAnchors({0, 0}, {1, 1});
    stackRect->SetSizeDelta({0, 0});
    // The stack component is in place before the first popup is built below it.
    parts.popups->AddComponent<engine::PopupStack>();
    Transform* stack = parts.popups->transform();
    sc->m_PausePopup = Ref<GameObject>(BuildPopup("Pause", stack));
    sc->m_SettingPopup = Ref<GameObject>(BuildPopup("Settings", stack));
    // This must follow the two builds above, since it reads the popups back from the controller;
    // one that failed to build comes through as null.
    BindSoundButtons(sc->m_SettingPopup.Get(), sc->m_PausePopup.Get());
    GameObject* logout = BuildPopup("Logout", stack);
    // The returned ConfirmLogout is not kept here; it stays on the popup object, which is what the
    // screen controller stores.
    BindLogoutPanel(logout);
    sc->m_ConfirmLogout = Ref<GameObject>(logout);
    GameObject* disconnected = BuildPopup("Disconnected", stack);
    AddScaler(disconnected);
    sc->m_Disconnected = Ref<GameObject>(disconnected);
    // The panel goes into the popup stack while its controller goes under the scene root.
    parts.howToPlay = BindHowToPlay(root, BuildPopup("HowToPlay", stack));
    parts.reward = BindReward(BuildPopup("Reward", stack));
    // The toast floats over everything, popups included, and dims nothing.
    parts.toast = BindToast(root, Layouts::Build(std::string(POPUPS) + "Toast", parts.canvas->transform()));
    return parts;
}

} // namespace Nalvo2
