/*
 * Switches the level from its start page to the fight page and then to a win or fail page, and
 * passes the buttons' requests on to the controller and LevelFlow. The fight page opens in OpenHP,
 * which needs the rectangle fetched in Start to place the bars. RefreshHP changes only the bars'
 * values, so the bars keep the place OpenHP gave them. Both result handlers hide the fight page
 * before showing their own.
 */
#include "levels/crowd_runner/LevelTorvikUI.h"

#include "flow/LevelFlow.h"
#include "flow/LevelOutcome.h"
#include "flow/PageShow.h"
#include "levels/crowd_runner/LevelTorvikController.h"
#include "levels/crowd_runner/LevelTorvikGiant.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

using LevelTorvik::Scripts::LevelTorvikController;

void LevelTorvikUI::Awake() {
    // The level's controller calls GameComplete or GameFailed when it ends.
    AddResultPages(*this, CompleteAndFailedPages(*this));
}

void LevelTorvikUI::Start() { mCanvasRT = GetComponent<engine::RectTransform>(); }

void LevelTorvikUI::GameStart() {
    if (auto* controller = LevelTorvikController::Instance()) controller->GameStart();
    SetShown(beginPanel, false);
    LevelFlow::RequestAds();
}

namespace {

// The offsets are screen pixels, so they are added before scaling to canvas units. With a canvas
// 1080 wide on a screen 540 wide, kx is 2, and a giant at x 200 with dx 50 puts its bar at (200 +
// 50) × 2 = 500.
void PlaceBar(const engine::Ref<engine::Slider>& bar, engine::Vector3 screen, float dx, float dy, float kx, float ky) {
    if (!bar) return;
    if (auto* rect = bar->GetComponent<engine::RectTransform>())
        rect->anchoredPosition = {(screen.x + dx) * kx, (screen.y + dy) * ky};
}

}  // namespace

void LevelTorvikUI::OpenHP() {
    SetShown(gamingPanel, true);
    auto* controller = LevelTorvikController::Instance();
    engine::Camera* camera = engine::Camera::main();
    // The page is already showing by now; if anything here is unset, the bars just stay where they
    // were.
    if (!controller || !camera || !mCanvasRT || !controller->playerGiant || !controller->enemyGiant) return;
    const engine::Vector3 player = camera->WorldToScreenPoint(controller->playerGiant->transform().position());
    const engine::Vector3 enemy = camera->WorldToScreenPoint(controller->enemyGiant->transform().position());
    const engine::Rect canvas = mCanvasRT->rect();
    const float kx = canvas.width / static_cast<float>(engine::Screen::width());
    const float ky = canvas.height / static_cast<float>(engine::Screen::height());
    PlaceBar(playerHP, player, kPlayerBarDx, kPlayerBarDy, kx, ky);
    PlaceBar(enemyHP, enemy, kEnemyBarDx, kEnemyBarDy, kx, ky);
}

void LevelTorvikUI::RefreshHP(float rPlayerHP, float rEnemyHP) {
    if (playerHP) playerHP->set_value(rPlayerHP);
    if (enemyHP) enemyHP->set_value(rEnemyHP);
}

void LevelTorvikUI::GameFailed() {
    SetShown(gamingPanel, false);
    SetShown(failedPanel, true);
}

void LevelTorvikUI::GameComplete() {
    SetShown(gamingPanel, false);
    SetShown(completePanel, true);
}

void LevelTorvikUI::OnRetryBtnClick() {
    LoadCurLevel();
    LevelFlow::ShowInterstitialAd();
}

void LevelTorvikUI::OnNextBtnClick() {
    LoadNextLevel();
    LevelFlow::ShowInterstitialAd();
}

void LevelTorvikUI::OnSkipBtnClick() {
    LevelFlow::ShowRewardAd(CallBack<>(this, &LevelTorvikUI::LoadNextLevel),
                            CallBack<>(this, &LevelTorvikUI::LoadNextLevel));
}

void LevelTorvikUI::LoadCurLevel() { LevelFlow::LoadCurLevel(); }

void LevelTorvikUI::LoadNextLevel() { LevelFlow::LoadNextLevel(); }
