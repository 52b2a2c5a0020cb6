// LevelOutcome: what the player sees of the level's result, for the headless runner, the bots and
// the tests: each level screen's one record of its result pages.
//
// Each level screen registers, when it is created, how to read its win and lose pages, how it shows
// them and where their controls are; the record ends by itself when the screen's object is
// destroyed. A new screen adds one call to its Awake:
//   AddResultPages(*this, {.read = ..., .show = ..., .mainControl = ..., .adControl = ...});
#pragma once

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

enum class LevelOutcome { None, Win, Lose };

/// How one level screen shows its result pages and where their controls are.
struct ResultPages {
    /// Which page shows now: Win, Lose, or None.
    std::function<LevelOutcome()> read;
    /// Shows the win page (Win) or the lose page (Lose) as the level's own components do when it ends.
    std::function<void(LevelOutcome)> show;
    /// The page's main control: Next on the win page, Retry on the lose page.
    std::function<engine::GameObject*(LevelOutcome)> mainControl;
    /// The lose page's control that skips the level with a rewarded video.
    std::function<engine::GameObject*()> adControl;
};

/// The names the result page template gives its controls, under the page: the main one of each
/// page, the ad control, and the win page's second control (playing the level again).
namespace result_controls {
inline constexpr const char* kNext = "Next";
inline constexpr const char* kRetry = "Retry";
inline constexpr const char* kSkip = "Skip";
}  // namespace result_controls

/// The child `name` of `page`, or nullptr (a page without it, or no page).
engine::GameObject* ControlOn(const engine::Ref<engine::GameObject>& page, const char* name);

/// The record of a screen whose win page is `completePanel` and lose page `failedPanel`, shown by
/// its GameComplete and GameFailed, with the template's controls on them.
template <typename Screen>
ResultPages CompleteAndFailedPages(Screen& screen) {
    auto shows = [](const engine::Ref<engine::GameObject>& page) { return page && page->activeInHierarchy(); };
    return {
        .read = [&screen, shows] {
            if (shows(screen.completePanel)) return LevelOutcome::Win;
            if (shows(screen.failedPanel)) return LevelOutcome::Lose;
            return LevelOutcome::None;
        },
        .show = [&screen](LevelOutcome outcome) { outcome == LevelOutcome::Win ? screen.GameComplete() : screen.GameFailed(); },
        .mainControl = [&screen](LevelOutcome outcome) {
            return outcome == LevelOutcome::Win ? ControlOn(screen.completePanel, result_controls::kNext)
                                                : ControlOn(screen.failedPanel, result_controls::kRetry);
        },
        .adControl = [&screen] { return ControlOn(screen.failedPanel, result_controls::kSkip); },
    };
}

/// Win while a win page of a live level screen shows, Lose while a lose page does, None otherwise.
LevelOutcome CurrentLevelOutcome();

/// Registers the record of `screen` for as long as it lives. Records are asked in the order they were added.
void AddResultPages(const engine::Object& screen, ResultPages pages);

/// The record of the first live level screen, or nullptr when there is none.
const ResultPages* CurrentResultPages();

