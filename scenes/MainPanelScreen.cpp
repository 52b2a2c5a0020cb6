/*
 * Assembles the canvas, the optional clock and the panel with its start, tips, win and lose pages.
 * BuildMainPanel creates the MainPanel first, hands a reference to it to the page builders so that
 * their buttons can call it, and stores the finished pages in its fields. A level that has a clock
 * builds it beforehand, since the lose page's line needs it to tell a timeout from another loss.
 */
#include "scenes/MainPanelScreen.h"

#include "platform/ui/Canvas.h"
#include "scenes/LoseLine.h"
#include "scenes/ResultPage.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenStyle.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using kit::Calls;
using kit::UiButton;
using kit::UiCover;
using kit::UiLabel;

using namespace style;

constexpr Color kClockFrame{0, 0, 0, 0.55f};

GameObject* BuildStartPage(Transform* parent, Ref<MainPanel> panel, const MainPanelTexts& texts) {
    return kit::UiStartPage("Start", parent, 0.45f,
                            {{"Title", texts.title, 120, {0, 420}, {1000, 360}},
                             {"Subtitle", texts.subtitle, 44, {0, 170}, {960, 140}}},
                            -380, Calls(panel, &MainPanel::StartGame));
}

struct TipsPages {
    GameObject* overlay;
    GameObject* first;
    GameObject* second;
};

// Both texts share one place and one Continue button, so the second starts inactive; otherwise the
// two would be drawn over each other. The overlay starts inactive too, leaving the start page
// alone on screen.
TipsPages BuildTips(Transform* parent, Ref<MainPanel> panel, const MainPanelTexts& texts) {
    GameObject* overlay = UiCover("Tips", parent, {0, 0, 0, 0.65f});
    Transform* t = &overlay->transform();
    UiLabel("Heading", t, "HOW TO PLAY", 84, kWhite, kCentre, {0, 480}, {1000, 140});
    engine::Text* first = UiLabel("Text1", t, texts.tips1, 56, kWhite, kCentre, {0, 120}, {980, 520});
    engine::Text* second = UiLabel("Text2", t, texts.tips2, 56, kWhite, kCentre, {0, 120}, {980, 520});
    UiButton("Continue", t, "CONTINUE", kGo, kCentre, {0, -420}, kButtonSize, Calls(panel, &MainPanel::TipsShow));
    overlay->SetActive(false);
    second->gameObject().SetActive(false);
    return {overlay, &first->gameObject(), &second->gameObject()};
}

}  // namespace

GameObject* BuildCanvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    return canvas;
}

Timer* BuildClock(Transform* canvas, float seconds) {
    GameObject* frame = kit::UiElement("TimeFrame", canvas, {0.5f, 1}, {0, -110}, {320, 130});
    frame->AddComponent<engine::Image>()->color = kClockFrame;
    // The label starts with the full time already formatted, so it has the right text before the
    // clock writes to it.
    engine::Text* text =
        kit::UiCaption("Time", &frame->transform(), Timer::TimeText(seconds), 84, kWhite, kCentre, {0, 0}, {320, 130});
    // The Timer sits on the label's own object, not on the frame, so kClockPath leads to both the
    // text and the clock.
    auto* clock = text->gameObject().AddComponent<Timer>();
    clock->cutDownTime = seconds;
    clock->timer = text;
    return clock;
}

MainPanel* BuildMainPanel(Transform* canvas, const MainPanelTexts& texts, Timer* clock) {
    GameObject* root = GameObject::Create("Panel", canvas);
    root->tag = "Panel";
    root->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* panel = root->AddComponent<MainPanel>();
    // The buttons built below are all bound through this handle, so the component has to exist
    // before any page does.
    Ref<MainPanel> handle = panel;
    Transform* t = &root->transform();

    panel->_start = BuildStartPage(t, handle, texts);
    TipsPages tips = BuildTips(t, handle, texts);
    panel->_tips = tips.overlay;
    panel->_text1 = tips.first;
    panel->_text2 = tips.second;
    panel->_win = kit::UiWinPage("Win", t, texts.winSubtitle, Calls(handle, &MainPanel::Next),
                                 Calls(handle, &MainPanel::Retry));
    panel->_lose = kit::UiLosePage("Lose", t, texts.loseSubtitle, Calls(handle, &MainPanel::Retry),
                                   Calls(handle, &MainPanel::Skip));
    // The page is built with loseSubtitle as its text, and the LoseLine then chooses between that
    // and the timeout line on each showing. A null clock leaves its reference empty.
    AddLoseLine(*panel->_lose, texts.loseSubtitle, texts.timeUpSubtitle)->clock = clock;
    return panel;
}

}  // namespace scenes
