#include "scenes/ResultPage.h"

#include "flow/LevelOutcome.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/Confetti.h"
#include "scenes/PageEntrance.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenStyle.h"

namespace scenes::kit {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace style;

// Where the page's parts sit, from the centre of the screen. The controls lie low, where a thumb
// rests, clear of the middle of the screen where the play's taps go.
constexpr Vector2 kTitleAt{0, 340}, kTitleSize{1000, 200};
constexpr Vector2 kLineAt{0, 165}, kLineSize{960, 140};
constexpr Vector2 kMainAt{0, -360};
constexpr Vector2 kSecondAt{0, -560};

constexpr Color kWinTint{0.04f, 0.30f, 0.18f, 0.82f};
constexpr Color kLoseTint{0.35f, 0.02f, 0.06f, 0.82f};
constexpr Color kBadge{0.10f, 0.08f, 0.02f, 0.85f};

/// A group covering its parent with nothing drawn: presses go through where it has no control.
GameObject* Group(const char* name, Transform* parent) {
    GameObject* group = GameObject::Create(name, parent);
    group->AddComponent<engine::RectTransform>()->StretchToParent();
    return group;
}

/// Makes `part` come in when it shows, and hides it until then.
GameObject* Entering(GameObject* part) {
    AddPageEntrance(*part);
    part->SetActive(false);
    return part;
}

void Heading(Transform* t, const char* title, const char* line) {
    UiLabel("Title", t, title, 130, kWhite, kCentre, kTitleAt, kTitleSize);
    UiLabel("Subtitle", t, line, 52, kWhite, kCentre, kLineAt, kLineSize);
}

void Controls(Transform* t, ResultControl main, std::optional<ResultControl> second, bool secondIsAd) {
    UiButton(main.name, t, main.caption, kGo, kCentre, kMainAt, kButtonSize, std::move(main.onClick));
    if (!second) return;
    engine::Button* button = UiButton(second->name, t, second->caption, secondIsAd ? kAd : kGrey, kCentre, kSecondAt,
                                      kButtonSize, std::move(second->onClick));
    if (!secondIsAd) return;
    // The ad control says so before the player presses it: a badge at its left end, the caption beside it.
    if (engine::Transform* caption = button->transform().Find("Label")) {
        auto* rect = caption->gameObject().GetComponent<engine::RectTransform>();
        rect->anchoredPosition = {50, 0};
        rect->sizeDelta = {kButtonSize.x - 220, kButtonSize.y};
    }
    GameObject* badge = UiElement("Badge", &button->transform(), {0, 0.5f}, {80, 0}, {96, 64});
    UiBackdrop(badge, kBadge);
    UiCaption("Label", &badge->transform(), kAdBadge, 38, kAd, kCentre, {0, 0}, {96, 64});
}

}  // namespace

GameObject* ResultHeading(const char* name, Transform* parent, bool won, const char* title, const char* line) {
    GameObject* part = UiCover(name, parent, won ? kWinTint : kLoseTint);
    Heading(&part->transform(), title, line);
    return Entering(part);
}

GameObject* ResultControls(const char* name, Transform* parent, ResultControl main,
                           std::optional<ResultControl> second, bool secondIsAd) {
    GameObject* part = Group(name, parent);
    Controls(&part->transform(), std::move(main), std::move(second), secondIsAd);
    return Entering(part);
}

GameObject* WinConfetti(Transform* parent) {
    GameObject* confetti = Group("Confetti", parent);
    AddConfetti(*confetti);
    return confetti;
}

GameObject* UiWinPage(const char* name, Transform* parent, const char* line, std::function<void()> onNext,
                      std::function<void()> onRetry) {
    GameObject* page = UiCover(name, parent, kWinTint);
    Transform* t = &page->transform();
    Heading(t, kWinHeading, line);
    Controls(t, {result_controls::kNext, kNextCaption, std::move(onNext)},
             ResultControl{result_controls::kRetry, kPlayAgainCaption, std::move(onRetry)}, false);
    WinConfetti(parent);
    return Entering(page);
}

GameObject* UiLosePage(const char* name, Transform* parent, const char* line, std::function<void()> onRetry,
                       std::function<void()> onSkip) {
    GameObject* page = UiCover(name, parent, kLoseTint);
    Transform* t = &page->transform();
    Heading(t, kLoseHeading, line);
    Controls(t, {result_controls::kRetry, kRetryCaption, std::move(onRetry)},
             ResultControl{result_controls::kSkip, kSkipCaption, std::move(onSkip)}, true);
    return Entering(page);
}

}  // namespace scenes::kit
