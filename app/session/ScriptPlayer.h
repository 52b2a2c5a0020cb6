// ScriptPlayer: plays an input script into the engine's input, one frame at a time.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/session/InputScript.h"
#include "platform/core/Input.h"

namespace app {

class ScriptPlayer {
public:
    /// What a script needs from the game: clicking a button by its object path (false when there
    /// is no such button), and the start script of the active level.
    struct Hooks {
        std::function<bool(std::string_view path)> clickButton;
        std::function<std::string()> activeStartScript;
        /// Problems met while playing (a missing button); "source:line: message".
        std::function<void(const std::string&)> warn;
    };

    ScriptPlayer(InputScript script, engine::ManualInput& input, Hooks hooks);

    /// Applies, in order, every event due at `nowSec` of game time: called before each frame.
    void ApplyDue(double nowSec);
    /// Every event has been applied.
    bool finished() const { return next_ >= script_.events.size() && started_.empty(); }

private:
    void Apply(const InputEvent& event, double nowSec);
    void ScheduleStartScript(const InputEvent& startEvent, double nowSec);

    InputScript script_;
    size_t next_ = 0;
    /// Events of the start scripts played so far that are not yet due, by time; kept apart from
    /// the script's lines so that a `start` costs the same however long the script is.
    std::multimap<double, InputEvent> started_;
    engine::ManualInput& input_;
    Hooks hooks_;
};

}  // namespace app
