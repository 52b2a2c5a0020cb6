#include "scenes/honeycomb/SugarScreen.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/LoseLine.h"
#include "scenes/ResultPage.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenStyle.h"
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
using kit::UiCaption;
using kit::UiCover;
using kit::UiElement;
using SugarHoneycombs::Scripts::SugarController;
using SugarHoneycombs::Scripts::SugarUI;

using style::kBottomCentre;
using style::kCentre;
using style::kTopCentre;
using style::kWhite;

constexpr Color kHoney{0.96f, 0.72f, 0.28f};
constexpr Color kBarBack{0, 0, 0, 0.55f};
constexpr Color kCaptionBack{0, 0, 0, 0.70f};

/// A white caption on a dark tab of its own, so that it stays readable when the warning flashes white.
void TabCaption(std::string name, Transform* parent, const char* text, int fontSize, Vector2 anchor, Vector2 at,
                Vector2 size) {
    GameObject* tab = UiElement(std::move(name), parent, anchor, at, size);
    kit::UiBackdrop(tab, kCaptionBack);
    UiCaption("Text", &tab->transform(), text, fontSize, kWhite, kCentre, {0, 0}, size);
}

/// A bar of `size` at the top of the screen: its dark back, a fill that a Slider sets, a caption above.
engine::Slider* Bar(const char* name, Transform* parent, const char* caption, Vector2 at, Vector2 size, Color fill,
                    engine::Image** fillImage) {
    TabCaption(std::string(name) + "Caption", parent, caption, 34, kTopCentre, at + Vector2{0, 46}, {260, 48});
    GameObject* bar = UiElement(name, parent, kTopCentre, at, size);
    kit::UiBackdrop(bar, kBarBack);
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

    GameObject* frame = UiElement("TimeFrame", t, kTopCentre, {0, -110}, {360, 130});
    frame->AddComponent<engine::Image>()->color = kBarBack;
    screen.countTime = UiCaption("Time", &frame->transform(), SugarUI::TimeText(SugarUI::kCountdownSec), 84, kWhite,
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

    TabCaption("Hint", t, "Hold the screen to carve along the line.\nLet go before the candy cracks.", 40,
               kBottomCentre, {0, 170}, {900, 130});

    GameObject* release = UiElement("Release", t, kCentre, {0, -560}, {720, 170});
    screen.release = kit::UiBackdrop(release, {0.90f, 0.22f, 0.42f, 0.95f});
    UiCaption("Label", &release->transform(), "LET GO!", 96, kWhite, kCentre, {0, 0}, {720, 170});
    release->SetActive(false);
    return page;
}

GameObject* BuildBeginPanel(Transform* parent, Ref<SugarUI> screen) {
    return kit::UiStartPage("BeginPanel", parent, 0.55f,
                            {{"Title", "HONEYCOMB", 120, {0, 470}, {1000, 200}},
                             {"Subtitle", "Carve the shape out of the candy\nin 60 seconds.", 46, {0, 320}, {980, 120}},
                             {"HowTo",
                              "Hold the screen: the needle\nfollows the line.\n\nHold too long and the candy "
                              "shakes\nand the screen flashes: let go,\nor the candy cracks.",
                              48, {0, 20}, {980, 420}}},
                            -420, Calls(screen, &SugarUI::GameStart));
}

}  // namespace

SugarUI* BuildSugarScreen(Transform* canvas, SugarController* carving) {
    GameObject* root = GameObject::Create("SugarUI", canvas);
    root->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* screen = root->AddComponent<SugarUI>();
    Ref<SugarUI> handle = screen;
    Transform* t = &root->transform();

    screen->gamingPanel = BuildGamingPanel(t, *screen, carving);
    // The begin page lies over the in-game page, inside it, until its start control starts play;
    // presses on it carve nothing.
    screen->beginPanel = BuildBeginPanel(&screen->gamingPanel->transform(), handle);
    screen->completePanel = kit::UiWinPage("CompletePanel", t, "The shape came out whole.",
                                           Calls(handle, &SugarUI::OnNextBtnClick),
                                           Calls(handle, &SugarUI::OnRetryBtnClick));
    screen->failedPanel = kit::UiLosePage("FailedPanel", t, kCrackedLine,
                                          Calls(handle, &SugarUI::OnRetryBtnClick),
                                          Calls(handle, &SugarUI::OnSkipBtnClick));
    // The page says how the level was lost: the clock, hidden with the in-game page, read "00 00".
    LoseLine* line = AddLoseLine(*screen->failedPanel, kCrackedLine, kTimeUpLine);
    line->clockRanOut = [clock = screen->countTime] { return clock && clock->text == SugarUI::kTimeUpText; };
    return screen;
}

}  // namespace scenes::honeycomb
