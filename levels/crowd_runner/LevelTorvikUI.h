// LevelTorvikUI: the crowd runner's screen, on the root of its UI layer: the start page, the fight
// page with the giants' hit-point bars and the tap hint, the win and fail pages, and the moves
// between levels. Unlike the other screens, Skip goes on to the next level whether or not the
// video was watched to its reward.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

class LevelTorvikUI : public engine::Component {
public:
    /// Where the bars float from their giants, screen pixels: the player's right of and above its
    /// giant, the enemy's left of and above its own.
    static constexpr float kPlayerBarDx = 50, kPlayerBarDy = 520;
    static constexpr float kEnemyBarDx = -50, kEnemyBarDy = 550;

    engine::Ref<engine::GameObject> beginPanel;     // the start page, with the start control
    engine::Ref<engine::GameObject> gamingPanel;    // the fight page: both bars and the tap hint
    engine::Ref<engine::GameObject> failedPanel;
    engine::Ref<engine::GameObject> completePanel;
    engine::Ref<engine::Slider> playerHP;
    engine::Ref<engine::Slider> enemyHP;
    engine::Ref<engine::GameObject> hitTap;         // hidden at the fight's first tap

private:
    engine::Ref<engine::RectTransform> mCanvasRT;  // the UI layer's own rectangle

public:
    void Awake() override;
    void Start() override;

    /// The start control: the run begins, the start page hides, both kinds of ad start loading.
    void GameStart();
    /// The giant fight begins: the fight page shows and the bars are placed over the giants.
    void OpenHP();
    void RefreshHP(float rPlayerHP, float rEnemyHP);
    void GameFailed();
    void GameComplete();

    void OnRetryBtnClick();
    void OnNextBtnClick();
    /// A rewarded video; when it closes, the next level, reward or not.
    void OnSkipBtnClick();

private:
    void LoadCurLevel();
    void LoadNextLevel();
};
