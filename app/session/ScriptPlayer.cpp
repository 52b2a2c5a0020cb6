#include "app/session/ScriptPlayer.h"

#include "platform/core/MessageText.h"
#include "platform/core/Time.h"

namespace app {

namespace {
// Frame start times are sums of float steps: an event written for 0.5 s is due at the frame that
// starts at 0.4999999.
constexpr double kTimeSlackSec = 1e-6;
}  // namespace

ScriptPlayer::ScriptPlayer(InputScript script, engine::ManualInput& input, Hooks hooks)
    : script_(std::move(script)), input_(input), hooks_(std::move(hooks)) {}

void ScriptPlayer::ApplyDue(double nowSec) {
    const auto& events = script_.events;
    while (true) {
        bool lineDue = next_ < events.size() && events[next_].timeSec <= nowSec + kTimeSlackSec;
        bool startedDue = !started_.empty() && started_.begin()->first <= nowSec + kTimeSlackSec;
        if (!lineDue && !startedDue) break;
        // A start script's events go before the script's lines of the same time.
        if (startedDue && (!lineDue || started_.begin()->first <= events[next_].timeSec)) {
            InputEvent event = std::move(started_.begin()->second);
            started_.erase(started_.begin());
            Apply(event, nowSec);
        } else {
            Apply(events[next_++], nowSec);
        }
    }
}

void ScriptPlayer::Apply(const InputEvent& event, double nowSec) {
    using Verb = InputEvent::Verb;
    engine::InputState& state = input_.state;
    // Script positions are pixels of the reference view, which is the game's screen everywhere.
    if (event.hasPosition) state.pointerPosition = event.position;
    switch (event.verb) {
        case Verb::Down: state.pointerHeld = true; break;
        case Verb::Up: state.pointerHeld = false; break;
        case Verb::Move: break;
        case Verb::Tap:
            state.pointerHeld = false;
            state.pointerTapped = true;
            break;
        case Verb::KeyDown: state.keysHeld.insert(event.key); break;
        case Verb::KeyUp: state.keysHeld.erase(event.key); break;
        case Verb::Click:
            if (!hooks_.clickButton(event.path) && hooks_.warn)
                hooks_.warn(script_.source + ":" + std::to_string(event.line) + ": no active button at '" +
                            engine::ShownInMessage(event.path) + "'");
            break;
        case Verb::Start: ScheduleStartScript(event, nowSec); break;
    }
}

void ScriptPlayer::ScheduleStartScript(const InputEvent& startEvent, double nowSec) {
    std::string where = script_.source + ":" + std::to_string(startEvent.line);
    InputScript start;
    try {
        start = ParseInputScript(hooks_.activeStartScript(), "start script (" + where + ")");
    } catch (const InputScriptError& error) {
        if (hooks_.warn) hooks_.warn(error.what());
        return;
    }
    if (start.events.empty() && hooks_.warn) hooks_.warn(where + ": this level has no start script");
    // The start script's times count from now; its events keep the line of the `start` that played them.
    std::vector<InputEvent> due;
    for (InputEvent event : start.events) {
        if (event.verb == InputEvent::Verb::Start) {
            if (hooks_.warn) hooks_.warn(where + ": a start script may not contain 'start'");
            return;
        }
        event.timeSec += nowSec;
        event.line = startEvent.line;
        due.push_back(std::move(event));
    }
    for (InputEvent& event : due) {
        double timeSec = event.timeSec;
        started_.emplace(timeSec, std::move(event));  // after events of the same time already waiting
    }
}

}  // namespace app
