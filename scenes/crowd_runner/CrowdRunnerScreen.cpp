/*
 * Builds the pages under one canvas and stores them, with the two bars and the tap hint, in the
 * fields of the LevelTorvikUI on that canvas. The buttons point the other way: each calls a method
 * of that component through a reference made before the first page. What happens on a press is
 * decided there; here lie only layout, wording and wiring.
 */
#include "scenes/crowd_runner/CrowdRunnerScreen.h"

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "scenes/MainPanelScreen.h"
#include "scenes/ResultPage.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenStyle.h"

namespace scenes::crowd_runner {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using kit::Calls;
using style::kCentre;
using style::kWhite;

constexpr Vector2 kBarSize{300, 44};

GameObject* BuildBeginPage(Transform* canvas, Ref<LevelTorvikUI> screen) {
    // Together with the canvas's name, "BeginPanel" forms the path that the start script clicks,
    // so a rename has to reach kStartButtonPath and kStartScript too.
    return kit::UiStartPage("BeginPanel", canvas, 0.40f,
                            {{"Title", "CROWD RUNNER", 100, {0, 500}, {1040, 200}},
                             {"Tips",
                              "Drag left and right to steer your crowd\nthrough the gate that makes it bigger.\n\n"
                              "A squad trades its runners one for one:\nmeet it with more than its number.\n\n"
                              "At the end, tap fast: every tap\nspeeds up your giant's blows.",
                              46, {0, 80}, {1040, 520}}},
                            -420, Calls(screen, &LevelTorvikUI::GameStart),
                            // The words lie on a card: the track's gate signs and counts do not show through.
                            kit::PageCard{{0, 210}, {1060, 820}});
}

/// A bar anchored at the canvas's lower-left corner, so that its position is in canvas units, and
/// the name of its giant written across it.
engine::Slider* BuildBar(const char* name, Transform* parent, Color fill, const char* caption) {
    GameObject* bar = kit::UiElement(name, parent, {0, 0}, {0, 0}, kBarSize);
    bar->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.6f};
    GameObject* filled = GameObject::Create("Fill", &bar->transform());
    auto* fillRect = filled->AddComponent<engine::RectTransform>();
    fillRect->StretchToParent();
    filled->AddComponent<engine::Image>()->color = fill;
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = fillRect;
    // The bar starts full, matching a fill that was just stretched over the whole of it.
    slider->set_value(1);
    // A child of the bar and not of the fill, so the name keeps its width and place while the fill
    // shrinks.
    kit::UiCaption("Caption", &bar->transform(), caption, 30, kWhite, {0.5f, 0.5f}, {0, 0}, kBarSize);
    return slider;
}

}  // namespace

LevelTorvikUI* BuildCrowdRunnerScreen() {
    GameObject* canvas = BuildCanvas();
    auto* ui = canvas->AddComponent<LevelTorvikUI>();
    // The button callbacks are given this reference, so it has to exist before the first page is
    // made.
    Ref<LevelTorvikUI> screen = ui;
    Transform* t = &canvas->transform();

    ui->beginPanel = BuildBeginPage(t, screen);

    GameObject* fight = GameObject::Create("GamingPanel", t);
    fight->AddComponent<engine::RectTransform>()->StretchToParent();
    ui->playerHP = BuildBar("PlayerHP", &fight->transform(), {0.25f, 0.55f, 1.0f}, "YOUR GIANT");
    ui->enemyHP = BuildBar("EnemyHP", &fight->transform(), {1.0f, 0.3f, 0.3f}, "ENEMY GIANT");
    GameObject* hint = kit::UiElement("HitTap", &fight->transform(), {0.5f, 0}, {0, 300}, {640, 150});
    kit::UiBackdrop(hint, Color{1, 0.55f, 0.1f, 0.9f});
    kit::UiCaption("Label", &hint->transform(), "TAP FAST!", 80, kWhite, kCentre, {0, 0}, {640, 150});
    ui->hitTap = hint;
    // Hidden once its children are in place; the pointer stored next is what the component has to
    // show it by.
    fight->SetActive(false);
    ui->gamingPanel = fight;

    // Both result pages send retry to the same handler; they differ in the other button, next
    // after a win and skip after a loss.
    ui->completePanel = kit::UiWinPage("CompletePanel", t, "Your giant stands alone.",
                                       Calls(screen, &LevelTorvikUI::OnNextBtnClick),
                                       Calls(screen, &LevelTorvikUI::OnRetryBtnClick));
    ui->failedPanel = kit::UiLosePage("FailedPanel", t, "Your crowd fell short.",
                                      Calls(screen, &LevelTorvikUI::OnRetryBtnClick),
                                      Calls(screen, &LevelTorvikUI::OnSkipBtnClick));
    return ui;
}

}  // namespace scenes::crowd_runner
