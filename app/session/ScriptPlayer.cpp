/*
 * Merges two streams of timed events into the engine's input: the script's own lines, walked by an
 * index, and the start scripts under way, held in a heap by due time. ApplyDue hands each due
 * event to Apply, which changes the pointer or the keys or calls a hook; a `start` goes on to
 * ScheduleStartScript, whose new heap entry the same loop may already play. Warnings are counted
 * by kind, so WarnOfTheLeftOut belongs after the last ApplyDue.
 */
#include "app/session/ScriptPlayer.h"

#include <algorithm>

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
        bool startedDue = !started_.empty() && started_.front().dueSec() <= nowSec + kTimeSlackSec;
        if (!lineDue && !startedDue) break;
        // A start script's events go before the script's lines of the same time.
        if (startedDue && (!lineDue || started_.front().dueSec() <= events[next_].timeSec)) {
            // Moves the earliest entry to the back, where its `next` can change: that shifts its
            // due time, which inside the heap would break the order.
            std::pop_heap(started_.begin(), started_.end(), PlaysAfter);
            StartedScript& started = started_.back();
            InputEvent event = started.script->events[started.next];
            event.line = started.line;  // it keeps the line of the `start` that played it
            // Refers to the script itself, not to the heap entry, which pop_back may destroy
            // before Apply runs.
            const InputScript& owner = *started.script;
            if (++started.next < owner.events.size())
                std::push_heap(started_.begin(), started_.end(), PlaysAfter);
            else
                started_.pop_back();
            Apply(event, owner, nowSec);
        } else {
            Apply(events[next_++], script_, nowSec);
        }
    }
}

void ScriptPlayer::Apply(const InputEvent& event, const InputScript& owner, double nowSec) {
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
            // Counted comes after the failed click and before the message is built, so a script
            // with thousands of misses builds only the first few texts.
            if (!hooks_.clickButton(owner.PathOf(event)) && Counted(Warning::NoButton))
                Warn(Warning::NoButton, script_.source + ":" + std::to_string(event.line) + ": no active button at '" +
                                            engine::ShownInMessage(owner.PathOf(event)) + "'");
            break;
        case Verb::Start: ScheduleStartScript(event, nowSec); break;
    }
}

void ScriptPlayer::ScheduleStartScript(const InputEvent& startEvent, double nowSec) {
    std::string where = script_.source + ":" + std::to_string(startEvent.line);
    std::string text = hooks_.activeStartScript();
    auto known = startScripts_.find(text);
    if (known == startScripts_.end()) {
        // Text that fails to parse is not stored, so each further `start` of it parses and warns
        // again.
        try {
            known = startScripts_.emplace(text, ParseInputScript(text, "start script (" + where + ")")).first;
        } catch (const InputScriptError& error) {
            Warn(Warning::BadStartScript, error.what());
            return;
        }
    }
    const InputScript& start = known->second;
    if (start.events.empty()) Warn(Warning::NoStartScript, where + ": this level has no start script");
    // Checks the whole script before scheduling, so a refused one plays none of its events.
    for (const InputEvent& event : start.events) {
        if (event.verb == InputEvent::Verb::Start) {
            Warn(Warning::StartInStartScript, where + ": a start script may not contain 'start'");
            return;
        }
    }
    // The start script's times count from now, after events of the same time already waiting.
    if (start.events.empty()) return;
    // The pointer stays good because map entries do not move when others are added. Times count
    // from the frame, not from the line: a `start` written for 1.0 and applied at 1.02 makes its
    // event for 0 due at 1.02, after a script line for 1.01 but still in the same ApplyDue call.
    started_.push_back(StartedScript{nowSec, &start, 0, startsScheduled_++, startEvent.line});
    std::push_heap(started_.begin(), started_.end(), PlaysAfter);
}

// The standard heap keeps its greatest element in front, so "plays after" as the ordering puts the
// earliest there.
bool ScriptPlayer::PlaysAfter(const StartedScript& a, const StartedScript& b) {
    double aDue = a.dueSec(), bDue = b.dueSec();
    return aDue != bDue ? aDue > bDue : a.order > b.order;
}

// Adds to the count only when it refuses, since Warn counts the others: of seven misses Warn
// counts five and this two.
bool ScriptPlayer::Counted(Warning kind) {
    if (warnings_[static_cast<int>(kind)] < kWarningRepeats) return true;
    ++warnings_[static_cast<int>(kind)];  // only counted: its message is not even written
    return false;
}

void ScriptPlayer::Warn(Warning kind, const std::string& message) {
    if (++warnings_[static_cast<int>(kind)] <= kWarningRepeats && hooks_.warn) hooks_.warn(message);
}

void ScriptPlayer::WarnOfTheLeftOut() {
    // Indexed by Warning, so the order must match the enum's.
    static constexpr const char* kKinds[] = {"no active button", "a start script that cannot be read",
                                             "a level without a start script", "'start' in a start script"};
    for (int kind = 0; kind < static_cast<int>(Warning::Kinds); ++kind) {
        long long leftOut = warnings_[kind] - kWarningRepeats;
        if (leftOut > 0 && hooks_.warn)
            hooks_.warn(script_.source + ": " + std::to_string(leftOut) + " more warning" + (leftOut == 1 ? "" : "s") +
                        " of " + kKinds[kind] + " left out");
        // Capping at the limit keeps a second call from reporting the same warnings again, while a
        // kind that reached it stays silent.
        warnings_[kind] = std::min<long long>(warnings_[kind], kWarningRepeats);
    }
}

}  // namespace app
