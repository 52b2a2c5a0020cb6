#include "scenes/PlayerPanelScreen.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "scenes/ResultPage.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenStyle.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace style;

/// The first control of the start page sits here, above the bottom edge, where a thumb reaches.
constexpr Vector2 kBottomButtonAt{0, 330};

namespace palette {
constexpr Color kPill{0, 0, 0, 0.55f};
constexpr Color kCoin{1.00f, 0.80f, 0.20f};
constexpr Color kCoinMark{0.45f, 0.30f, 0.02f};
constexpr Color kStartShade{0, 0, 0, 0.45f};
constexpr Color kGuideCard{0.05f, 0.05f, 0.08f, 0.90f};
}  // namespace palette

/// A control whose handler the panel adds when it is created.
const auto kNoAction = [] {};

/// A filled rectangle that only decorates: presses go through it.
GameObject* Backdrop(GameObject* element, Color color) {
    kit::UiBackdrop(element, color);
    return element;
}

/// A label that only decorates: presses go through it.
engine::Text* Caption(const char* name, Transform* parent, const char* text, int fontSize, Vector2 position,
                      Vector2 size) {
    return kit::UiCaption(name, parent, text, fontSize, kWhite, kCentre, position, size);
}

/// A group of elements covering its parent, without a graphic of its own.
Transform* Group(const char* name, Transform* parent) {
    GameObject* group = GameObject::Create(name, parent);
    group->AddComponent<engine::RectTransform>()->StretchToParent();
    return &group->transform();
}

struct StartPage {
    GameObject* guide;
    GameObject* startButton;
};

/// The start page: the level's name over the scene; the guide and the start control come with the
/// guide button.
StartPage BuildStartPanel(Transform* parent, const PlayerPanelTexts& texts) {
    GameObject* page = Backdrop(GameObject::Create("startPanel", parent), palette::kStartShade);
    page->AddComponent<engine::RectTransform>()->StretchToParent();
    // The page covers the level until play starts: a tap on it does not reach the scene behind.
    page->GetComponent<engine::Image>()->raycastTarget = true;
    Transform* t = &page->transform();
    Caption("Title", t, texts.title, 120, {0, 520}, {1000, 240});
    Caption("Subtitle", t, texts.subtitle, 46, {0, 300}, {960, 160});
    // The guide lies on a card of its own: the table's captions behind the page do not show through it.
    // It stops short of the right edge, where the tug of war's gauge stands.
    GameObject* guideCard = Backdrop(kit::UiElement("Guide", t, kCentre, {-90, -40}, {860, 520}), palette::kGuideCard);
    Caption("Text", &guideCard->transform(), texts.guide, 50, {0, 0}, {820, 500});
    engine::Button* start = kit::UiButton("startBtn", t, "START", kGo, kCentre, {0, -380}, kButtonSize, kNoAction);
    guideCard->SetActive(false);
    start->gameObject().SetActive(false);
    return {guideCard, &start->gameObject()};
}

/// A dark rounded-looking pill at the top of the screen holding one label.
GameObject* Pill(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    return Backdrop(kit::UiElement(name, parent, anchor, position, size), palette::kPill);
}

void BuildTop(Transform* root, const PlayerPanelTexts& texts) {
    Transform* top = Group("top", root);

    GameObject* levelTitle = Pill("levelTitle", top, kTopCentre, {0, -110}, {420, 120});
    Caption("levelValue", &levelTitle->transform(), "LEVEL", 66, {0, 0}, {420, 120});
    levelTitle->SetActive(false);

    GameObject* coin = Pill("coin", top, kTopRight, {-150, -110}, {240, 100});
    GameObject* icon = Backdrop(kit::UiElement("icon", &coin->transform(), kCentre, {-70, 0}, {64, 64}), palette::kCoin);
    kit::UiCaption("mark", &icon->transform(), "C", 44, palette::kCoinMark, kCentre, {0, 0}, {64, 64});
    Caption("cointext", &coin->transform(), "0", 56, {40, 0}, {140, 100});

    GameObject* fps = Pill("fps", top, kTopLeft, {130, -110}, {200, 80});
    Caption("value", &fps->transform(), "60 FPS", 40, {0, 0}, {200, 80});
    fps->SetActive(false);

    // The result pages' headings cover the screen, as every level's result page does.
    kit::ResultHeading("winHeadTitle", top, true, kit::kWinHeading, texts.winSubtitle);
    kit::ResultHeading("failHeadTile", top, false, kit::kLoseHeading, texts.failSubtitle);
}

/// The bottom controls; the panel adds its own handlers to them when it is created.
void BuildBottom(Transform* root, const StartPage& start) {
    Transform* bottom = Group("bottom", root);

    kit::UiButton("guideBtn", bottom, "PLAY", kGo, kBottomCentre, kBottomButtonAt, kButtonSize,
             [guide = engine::Ref<GameObject>(start.guide), button = engine::Ref<GameObject>(start.startButton)] {
                 if (guide) guide->SetActive(true);
                 if (button) button->SetActive(true);
             });

    // The result pages' controls where every level's result page has them; the rewarded video
    // moves the player on (or reloads the level), so it is named for skipping, as on the other levels.
    kit::ResultControls("winConfirmBtn", bottom, {"next", kit::kNextCaption, kNoAction}, std::nullopt, false);
    kit::ResultControls("failConfirmBtn", bottom, {"tryAgain", kit::kRetryCaption, kNoAction},
                        kit::ResultControl{"watchVideoRevive", kit::kSkipCaption, kNoAction}, true);
    kit::WinConfetti(root);
}

}  // namespace

PlayerPanel* BuildPlayerPanel(Transform* canvas, const PlayerPanelTexts& texts) {
    GameObject* root = GameObject::Create("PlayerPanel", canvas);
    root->AddComponent<engine::RectTransform>()->StretchToParent();
    Transform* t = &root->transform();
    // The start page first, so that the top and bottom controls are drawn over it.
    const StartPage start = BuildStartPanel(t, texts);
    BuildTop(t, texts);
    BuildBottom(t, start);

    auto* panel = root->AddComponent<PlayerPanel>();
    start.startButton->GetComponent<engine::Button>()->onClick.AddListener(
        kit::Calls(engine::Ref<PlayerPanel>(panel), &PlayerPanel::UIGameStart));
    return panel;
}

}  // namespace scenes
