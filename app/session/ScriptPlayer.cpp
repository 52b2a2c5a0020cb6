#include "app/session/ScriptPlayer.h"

#include <algorithm>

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
    // Apply may insert the events of a start script right after the current one.
    while (next_ < script_.events.size() && script_.events[next_].timeSec <= nowSec + kTimeSlackSec) {
        InputEvent event = script_.events[next_++];
        Apply(event, nowSec);
    }
}

void ScriptPlayer::Apply(const InputEvent& event, double nowSec) {
    using Verb = InputEvent::Verb;
    engine::InputState& state = input_.state;
    if (event.hasPosition) {
        // Scripts are written for the headless screen; a window of another size scales them.
        state.pointerPosition = {event.position.x * static_cast<float>(engine::Screen::width()) / kScriptScreenWidth,
                                 event.position.y * static_cast<float>(engine::Screen::height()) / kScriptScreenHeight};
    }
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
                            event.path + "'");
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
    // Before later lines of the same time, in their own order.
    auto& events = script_.events;
    size_t minIndex = next_;
    for (InputEvent& event : due) {
        auto at = std::lower_bound(events.begin() + static_cast<long>(minIndex), events.end(), event.timeSec,
                                   [](const InputEvent& e, double t) { return e.timeSec < t; });
        auto inserted = events.insert(at, std::move(event));  // may move the whole list: measure after
        minIndex = static_cast<size_t>(inserted - events.begin()) + 1;
    }
}

}  // namespace app
