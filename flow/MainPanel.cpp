/*
 * Takes the player from the start page, through optional tips, to play, and from a result page to
 * the next load. StartGame() either sets startGame at once or opens the tips, in which case
 * TipsShow() sets it later. Awake() registers how the win and lose pages are read and shown, and
 * the loads and advertisements are left to LevelFlow.
 */
#include "flow/MainPanel.h"

#include "flow/LevelFlow.h"
#include "flow/LevelOutcome.h"
#include "flow/PageShow.h"
#include "framework/Main.h"

MainPanel* MainPanel::Find() {
    engine::GameObject* go = engine::GameObject::FindWithTag("Panel");
    return go ? go->GetComponent<MainPanel>() : nullptr;
}

void MainPanel::Awake() {
    // The level's own components show the pages (runners, jumpers, the clock): they activate them.
    AddResultPages(*this, {
        .read = [this] {
            if (Showing(_win)) return LevelOutcome::Win;
            if (Showing(_lose)) return LevelOutcome::Lose;
            return LevelOutcome::None;
        },
        .show = [this](LevelOutcome outcome) { SetShown(outcome == LevelOutcome::Win ? _win : _lose, true); },
        .mainControl = [this](LevelOutcome outcome) {
            return outcome == LevelOutcome::Win ? ControlOn(_win, result_controls::kNext)
                                                : ControlOn(_lose, result_controls::kRetry);
        },
        .adControl = [this] { return ControlOn(_lose, result_controls::kSkip); },
    });
}

void MainPanel::StartGame() {
    SetShown(_start, false);
    // Without a tips object, or when IsShowTips() is true, play begins at once. The advertisements
    // are requested on both paths, so even while the tips are still open.
    if (!_tips || Main::Instance().IsShowTips()) {
        startGame = true;
    } else {
        SetShown(_tips, true);
        SetShown(_text1, true);
        SetShown(_text2, false);
    }
    LevelFlow::RequestAds();
}

void MainPanel::TipsShow() {
    // The second page's own active flag is the only record of progress: StartGame() clears it, the
    // first press sets it, and the next press closes the tips.
    if (!ShownSelf(_text2)) {
        SetShown(_text1, false);
        SetShown(_text2, true);
    } else {
        SetShown(_tips, false);
        startGame = true;
    }
}

void MainPanel::Retry() { LevelFlow::Retry(); }

void MainPanel::Next() { LevelFlow::Next(); }

void MainPanel::Skip() {
    LevelFlow::ShowRewardAd(CallBack<>(this, &MainPanel::LoadNextLevel), CallBack<>(this, &MainPanel::LoadCurLevel));
}

void MainPanel::LoadCurLevel() { LevelFlow::LoadCurLevel(); }

void MainPanel::LoadNextLevel() { LevelFlow::LoadNextLevel(); }
