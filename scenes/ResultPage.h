// ResultPage: the one win and lose page of every level: a tinted cover, the heading, one line under
// it, the main control (Next on a win, Retry on a loss) always in the same place and colour, and
// under it the second control: on a loss the ad control, marked as an ad. A win brings confetti.
//
// The parts can be built on their own, for a screen that keeps its heading and its controls in
// groups of their own (the heads-up panel); laid out alike, they make the same page. Each part
// comes in when it shows (PageEntrance): the scene stays in view a moment, then the page covers it.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace scenes::kit {

/// One control of a result page.
struct ResultControl {
    const char* name;
    const char* caption;
    std::function<void()> onClick;
};

inline constexpr const char* kWinHeading = "YOU WIN!";
inline constexpr const char* kLoseHeading = "ELIMINATED";
inline constexpr const char* kNextCaption = "NEXT LEVEL";
inline constexpr const char* kRetryCaption = "RETRY";
inline constexpr const char* kPlayAgainCaption = "PLAY AGAIN";
inline constexpr const char* kSkipCaption = "SKIP LEVEL";
inline constexpr const char* kAdBadge = "AD";

/// The heading part covering `parent`: the win's or the loss's tint, the heading "Title" and the
/// line "Subtitle". Hidden until shown.
engine::GameObject* ResultHeading(const char* name, engine::Transform* parent, bool won, const char* title,
                                  const char* line);

/// The controls part covering `parent`: `main` in the main place, `second` (if any) under it, drawn
/// as the ad control when `secondIsAd`. Hidden until shown.
engine::GameObject* ResultControls(const char* name, engine::Transform* parent, ResultControl main,
                                   std::optional<ResultControl> second, bool secondIsAd);

/// Confetti over `parent` that falls whenever the level shows its win page.
engine::GameObject* WinConfetti(engine::Transform* parent);

/// The win page of a level screen in one object: "YOU WIN!" over `line`, then NEXT LEVEL ("Next")
/// and PLAY AGAIN ("Retry"); confetti with it.
engine::GameObject* UiWinPage(const char* name, engine::Transform* parent, const char* line,
                              std::function<void()> onNext, std::function<void()> onRetry);

/// The lose page of a level screen in one object: "ELIMINATED" over `line`, then RETRY ("Retry")
/// and SKIP LEVEL marked as an ad ("Skip", a rewarded video).
engine::GameObject* UiLosePage(const char* name, engine::Transform* parent, const char* line,
                               std::function<void()> onRetry, std::function<void()> onSkip);

}  // namespace scenes::kit
