// LoseLine: the line under "ELIMINATED" says how the level was lost: the clock's line when the
// level's clock ran out, the level's own line otherwise. It picks one each time the page shows.
#pragma once

#include <functional>
#include <string>

#include "flow/Timer.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace scenes {

class LoseLine : public engine::Component {
public:
    engine::Ref<engine::Text> text;  // the line on the lose page
    engine::Ref<Timer> clock;        // the level clock; may be absent
    /// For a screen that keeps a clock of its own: whether it has run out; may be empty.
    std::function<bool()> clockRanOut;
    std::string lostInPlay;          // the level's own way of losing
    std::string timeUp;              // the clock ran out

    /// The lose page has just been shown (the clock sets isLose before it shows the page).
    void OnEnable() override;
};

/// Puts a LoseLine on the "Subtitle" of `losePage` (a page built by kit::UiLosePage, ResultPage.h), choosing
/// between `lostInPlay` and `timeUp`; the caller tells it how to read the clock.
LoseLine* AddLoseLine(engine::GameObject& losePage, std::string lostInPlay, std::string timeUp);

}  // namespace scenes
