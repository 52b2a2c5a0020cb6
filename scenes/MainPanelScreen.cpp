#include "scenes/MainPanelScreen.h"

#include "platform/ui/Canvas.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenStyle.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using kit::UiButton;
using kit::UiCover;
using kit::UiLabel;

using namespace style;

/// The panel's controls call it through a weak handle: a press after the panel is gone does nothing.
template <typename Operation>
auto On(Ref<MainPanel> panel, Operation operation) {
    return [panel, operation] {
        if (panel) (panel.get()->*operation)();
    };
}

GameObject* BuildStartPage(Transform* parent, Ref<MainPanel> panel, const MainPanelTexts& texts) {
    GameObject* page = UiCover("Start", parent, {0, 0, 0, 0.45f});
    Transform* t = &page->transform();
    UiLabel("Title", t, texts.title, 120, kWhite, kCentre, {0, 420}, {1000, 360});
    UiLabel("Subtitle", t, texts.subtitle, 44, kWhite, kCentre, {0, 170}, {960, 140});
    UiButton("StartButton", t, "TAP TO START", kGo, kCentre, {0, -380}, kButtonSize, On(panel, &MainPanel::StartGame));
    return page;
}

struct TipsPages {
    GameObject* overlay;
    GameObject* first;
    GameObject* second;
};

TipsPages BuildTips(Transform* parent, Ref<MainPanel> panel, const MainPanelTexts& texts) {
    GameObject* overlay = UiCover("Tips", parent, {0, 0, 0, 0.65f});
    Transform* t = &overlay->transform();
    UiLabel("Heading", t, "HOW TO PLAY", 84, kWhite, kCentre, {0, 480}, {1000, 140});
    engine::Text* first = UiLabel("Text1", t, texts.tips1, 56, kWhite, kCentre, {0, 120}, {980, 520});
    engine::Text* second = UiLabel("Text2", t, texts.tips2, 56, kWhite, kCentre, {0, 120}, {980, 520});
    UiButton("Continue", t, "CONTINUE", kGo, kCentre, {0, -420}, kButtonSize, On(panel, &MainPanel::TipsShow));
    overlay->SetActive(false);
    second->gameObject().SetActive(false);
    return {overlay, &first->gameObject(), &second->gameObject()};
}

/// One control of a result page and the panel operation it is bound to.
struct PageButton {
    const char* name;
    const char* caption;
    Color color;
    void (MainPanel::*operation)();
};

/// A result page, hidden until a level component shows it: a title, a line, two controls.
GameObject* BuildResultPage(Transform* parent, Ref<MainPanel> panel, const char* name, Color tint, const char* title,
                            const char* subtitle, PageButton first, PageButton second) {
    GameObject* page = UiCover(name, parent, tint);
    Transform* t = &page->transform();
    UiLabel("Title", t, title, 130, kWhite, kCentre, {0, 380}, {1000, 200});
    UiLabel("Subtitle", t, subtitle, 52, kWhite, kCentre, {0, 200}, {960, 120});
    UiButton(first.name, t, first.caption, first.color, kCentre, {0, -240}, kButtonSize, On(panel, first.operation));
    UiButton(second.name, t, second.caption, second.color, kCentre, {0, -440}, kButtonSize,
             On(panel, second.operation));
    page->SetActive(false);
    return page;
}

}  // namespace

GameObject* BuildCanvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    return canvas;
}

MainPanel* BuildMainPanel(Transform* canvas, const MainPanelTexts& texts) {
    GameObject* root = GameObject::Create("Panel", canvas);
    root->tag = "Panel";
    root->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* panel = root->AddComponent<MainPanel>();
    Ref<MainPanel> handle = panel;
    Transform* t = &root->transform();

    panel->_start = BuildStartPage(t, handle, texts);
    TipsPages tips = BuildTips(t, handle, texts);
    panel->_tips = tips.overlay;
    panel->_text1 = tips.first;
    panel->_text2 = tips.second;
    // Next only makes sense after a win, and Skip (a rewarded video) only after a loss.
    panel->_win = BuildResultPage(t, handle, "Win", {0.04f, 0.30f, 0.18f, 0.80f}, "YOU WIN!", texts.winSubtitle,
                                  {"Next", "NEXT LEVEL", kGo, &MainPanel::Next},
                                  {"Retry", "PLAY AGAIN", kGrey, &MainPanel::Retry});
    panel->_lose = BuildResultPage(t, handle, "Lose", {0.35f, 0.02f, 0.06f, 0.80f}, "ELIMINATED", texts.loseSubtitle,
                                   {"Retry", "RETRY", kPink, &MainPanel::Retry},
                                   {"Skip", "SKIP LEVEL (AD)", kGrey, &MainPanel::Skip});
    return panel;
}

}  // namespace scenes
