// ScriptPlayer: plays an input script into the engine's input, one frame at a time.
#pragma once

#include <functional>
#include <cstdint>
#include <map>
#include <vector>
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
    /// Says how many warnings of each kind were left out after the first few (end of the run).
    void WarnOfTheLeftOut();

    /// A warning of one kind is said this many times, then only counted.
    static constexpr int kWarningRepeats = 5;

private:
    enum class Warning { NoButton, BadStartScript, NoStartScript, StartInStartScript, Kinds };
    /// A start script under way: where its next event is and when it started. One per `start`,
    /// however many events its script holds, so that a script of starts stays small in memory.
    struct StartedScript {
        double startSec;
        const InputScript* script;
        std::uint32_t next;   // the index of its next event
        std::uint32_t order;  // starts of the same moment play in the order they were scheduled
        int line;             // of the `start` that played it
        double dueSec() const { return startSec + script->events[next].timeSec; }
    };
    /// Whether `a` plays after `b`: the heap's order (the earliest due, then the first scheduled).
    static bool PlaysAfter(const StartedScript& a, const StartedScript& b);

    void Apply(const InputEvent& event, const InputScript& owner, double nowSec);
    void ScheduleStartScript(const InputEvent& startEvent, double nowSec);
    void Warn(Warning kind, const std::string& message);
    /// False when a warning of this kind is past its repeats: it is counted, and not to be written.
    bool Counted(Warning kind);

    InputScript script_;
    size_t next_ = 0;
    /// Events of the start scripts played so far that are not yet due, by time; kept apart from
    /// the script's lines so that a `start` costs the same however long the script is.
    std::vector<StartedScript> started_;  // a heap by PlaysAfter
    std::uint32_t startsScheduled_ = 0;
    /// Each level's start script, read once by its text, however many lines start it.
    std::map<std::string, InputScript, std::less<>> startScripts_;
    long long warnings_[static_cast<int>(Warning::Kinds)] = {};
    engine::ManualInput& input_;
    Hooks hooks_;
};

}  // namespace app
