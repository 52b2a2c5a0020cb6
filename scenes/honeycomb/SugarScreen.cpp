#include "scenes/honeycomb/SugarScreen.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/LoseLine.h"
#include "scenes/SceneKit.h"
#include "scenes/honeycomb/CarvingMeter.h"
#include "scenes/honeycomb/HoneycombScene.h"

namespace scenes::honeycomb {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using kit::Calls;
using kit::UiButton;
using kit::UiCover;
using kit::UiElement;
using kit::UiLabel;
using SugarHoneycombs::Scripts::SugarController;
using SugarHoneycombs::Scripts::SugarUI;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kButtonSize{620, 150};
constexpr Color kGo{0.10f, 0.58f, 0.44f};
constexpr Color kPink{0.90f, 0.22f, 0.42f};
constexpr Color kGrey{0.35f, 0.35f, 0.38f};
constexpr Color kWhite = Color::white();
constexpr Color kHoney{0.96f, 0.72f, 0.28f};
constexpr Color kBarBack{0, 0, 0, 0.55f};

/// A label that only decorates: the pointer goes through it.
engine::Text* Caption(const char* name, Transform* parent, const char* text, int size, Vector2 anchor, Vector2 at,
                      Vector2 box) {
    engine::Text* label = UiLabel(name, parent, text, size, kWhite, anchor, at, box);
    label->raycastTarget = false;
    return label;
}

/// A bar of `size` at the top of the screen: its dark back, a fill that a Slider sets, a caption above.
engine::Slider* Bar(const char* name, Transform* parent, const char* caption, Vector2 at, Vector2 size, Color fill,
                    engine::Image** fillImage) {
    Caption((std::string(name) + "Caption").c_str(), parent, caption, 34, kTop, at + Vector2{0, 42}, {size.x, 44});
    GameObject* bar = UiElement(name, parent, kTop, at, size);
    auto* back = bar->AddComponent<engine::Image>();
    back->color = kBarBack;
    back->raycastTarget = false;
    GameObject* fillObject = UiCover("Fill", &bar->transform(), fill);
    fillObject->GetComponent<engine::Image>()->raycastTarget = false;
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = fillObject->GetComponent<engine::RectTransform>();
    if (fillImage) *fillImage = fillObject->GetComponent<engine::Image>();
    return slider;
}

GameObject* BuildGamingPanel(Transform* parent, SugarUI& screen, SugarController* carving) {
    GameObject* page = GameObject::Create("GamingPanel", parent);
    page->AddComponent<engine::RectTransform>()->StretchToParent();
    Transform* t = &page->transform();

    // The flash lies under everything else of the page, so the clock and the bars stay readable.
    GameObject* warning = UiCover("Warning", t, {1, 1, 1, 0});
    screen.warningPanel = warning->GetComponent<engine::Image>();
    screen.warningPanel->raycastTarget = false;

    GameObject* frame = UiElement("TimeFrame", t, kTop, {0, -110}, {360, 130});
    frame->AddComponent<engine::Image>()->color = kBarBack;
    screen.countTime = Caption("Time", &frame->transform(), SugarUI::TimeText(SugarUI::kCountdownSec).c_str(), 84,
                               kCentre, {0, 0}, {360, 130});

    auto* meter = page->AddComponent<CarvingMeter>();
    meter->carving = carving;
    meter->carved = Bar("Carved", t, "CARVED", {0, -270}, {760, 40}, kHoney, nullptr);
    engine::Image* pressureFill = nullptr;
    meter->pressure = Bar("Pressure", t, "PRESSURE", {0, -370}, {760, 40}, kWhite, &pressureFill);
    meter->pressureFill = pressureFill;
    // Where the warning begins (half way at the defaults): the press should end before the fill passes it.
    const float warnAt = CarvingMeter::PressureShare(0, carving->staticTime);
    GameObject* tick = UiElement("WarningMark", &meter->pressure->transform(), {warnAt, 0.5f}, {0, 0}, {8, 64});
    tick->AddComponent<engine::Image>()->raycastTarget = false;

    Caption("Hint", t, "Hold the screen to carve along the line.\nLet go before the candy cracks.", 40, kBottom,
            {0, 170}, {1000, 140});

    GameObject* release = UiElement("Release", t, kCentre, {0, -560}, {720, 170});
    screen.release = release->AddComponent<engine::Image>();
    screen.release->color = {0.90f, 0.22f, 0.42f, 0.95f};
    screen.release->raycastTarget = false;
    Caption("Label", &release->transform(), "LET GO!", 96, kCentre, {0, 0}, {720, 170});
    release->SetActive(false);
    return page;
}

GameObject* BuildBeginPanel(Transform* parent, Ref<SugarUI> screen) {
    GameObject* page = UiCover("BeginPanel", parent, {0, 0, 0, 0.55f});
    Transform* t = &page->transform();
    UiLabel("Title", t, "HONEYCOMB", 120, kWhite, kCentre, {0, 470}, {1000, 200});
    UiLabel("Subtitle", t, "Carve the shape out of the candy\nin 60 seconds.", 46, kWhite, kCentre, {0, 320},
            {980, 120});
    UiLabel("HowTo", t,
            "Hold the screen: the needle\nfollows the line.\n\nHold too long and the candy shakes\nand the "
            "screen flashes: let go,\nor the candy cracks.",
            48, kWhite, kCentre, {0, 20}, {980, 420});
    UiButton("StartButton", t, "TAP TO START", kGo, kCentre, {0, -420}, kButtonSize,
             Calls(screen, &SugarUI::GameStart));
    return page;
}

}  // namespace

SugarUI* BuildSugarScreen(Transform* canvas, SugarController* carving) {
    GameObject* root = GameObject::Create("SugarUI", canvas);
    root->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* screen = root->AddComponent<SugarUI>();
    Ref<SugarUI> handle = screen;
    Transform* t = &root->transform();

    screen->gamingPanel = BuildGamingPanel(t, *screen, carving);
    screen->beginPanel = BuildBeginPanel(t, handle);
    // Next after a carved shape, Skip (a rewarded video) after a broken one; Retry on both.
    screen->completePanel =
        kit::UiResultPage("CompletePanel", t, {0.04f, 0.30f, 0.18f, 0.80f}, "YOU WIN!", "The shape came out whole.",
                          {"Next", "NEXT LEVEL", kGo, Calls(handle, &SugarUI::OnNextBtnClick)},
                          {"Retry", "PLAY AGAIN", kGrey, Calls(handle, &SugarUI::OnRetryBtnClick)});
    screen->failedPanel = kit::UiResultPage(
        "FailedPanel", t, {0.35f, 0.02f, 0.06f, 0.80f}, "ELIMINATED", kCrackedLine,
        {"Retry", "RETRY", kPink, Calls(handle, &SugarUI::OnRetryBtnClick)},
        {"Skip", "SKIP LEVEL (AD)", kGrey, Calls(handle, &SugarUI::OnSkipBtnClick)});
    // The page says how the level was lost: the clock, hidden with the in-game page, read "00 00".
    GameObject* subtitle = &screen->failedPanel->transform().Find("Subtitle")->gameObject();
    auto* line = subtitle->AddComponent<LoseLine>();
    line->text = subtitle->GetComponent<engine::Text>();
    line->clockRanOut = [clock = screen->countTime] { return clock && clock->text == SugarUI::kTimeUpText; };
    line->lostInPlay = kCrackedLine;
    line->timeUp = kTimeUpLine;
    return screen;
}

}  // namespace scenes::honeycomb
