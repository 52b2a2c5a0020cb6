#include "app/session/ScriptRecorder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "app/session/KeyNames.h"
#include "app/session/StopSignal.h"
#include "platform/core/MessageText.h"

namespace app {

ScriptRecorder::ScriptRecorder(const std::string& path, std::uint32_t seed, int level)
    : path_(engine::ShownInMessage(path)) {
    {
        EndAtOnceOnStop wait("opening the recording " + path_);  // a FIFO nobody reads opens never
        file_.open(path, std::ios::binary);
    }
    if (!file_) throw std::runtime_error(path_ + ": cannot write the recording: " + std::strerror(errno));
    // The comment is one line whatever the path holds.
    file_ << "# Recorded at seed " << seed << ", level " << level << ". Replay it with\n"
          << "#   sixtrials --headless --seed " << seed << " --level " << level << " --input " << path_ << "\n";
}

void ScriptRecorder::Close() {
    if (!file_.is_open()) return;
    errno = 0;
    file_.close();  // flushes
    if (!file_)
        throw std::runtime_error(path_ + ": cannot write the recording: " +
                                 (errno != 0 ? std::strerror(errno) : "a write failed"));
}

void ScriptRecorder::Click(double timeSec, std::string_view path) { Line(timeSec, "click", std::string(path)); }

void ScriptRecorder::Frame(double timeSec, const engine::InputState& state) {
    // The pointer: a tap, a press or a release where it is, or a move.
    if (state.pointerTapped)
        Line(timeSec, "tap", Position(state.pointerPosition));
    else if (state.pointerHeld != last_.pointerHeld)
        Line(timeSec, state.pointerHeld ? "down" : "up", Position(state.pointerPosition));
    else if (state.pointerPosition.x != last_.pointerPosition.x || state.pointerPosition.y != last_.pointerPosition.y)
        Line(timeSec, "move", Position(state.pointerPosition));

    // Keys let go, then keys pressed.
    std::vector<engine::KeyCode> released, pressed;
    std::set_difference(last_.keysHeld.begin(), last_.keysHeld.end(), state.keysHeld.begin(), state.keysHeld.end(),
                        std::back_inserter(released));
    std::set_difference(state.keysHeld.begin(), state.keysHeld.end(), last_.keysHeld.begin(), last_.keysHeld.end(),
                        std::back_inserter(pressed));
    for (engine::KeyCode key : released) Line(timeSec, "keyup", std::string(KeyCodeName(key)));
    for (engine::KeyCode key : pressed) Line(timeSec, "keydown", std::string(KeyCodeName(key)));

    last_ = state;
    last_.pointerTapped = false;
}

void ScriptRecorder::Line(double timeSec, std::string_view verb, const std::string& arguments) {
    // The shortest text that reads back as the same time: the event lands on the same frame.
    file_ << fmt::format("{} {}", timeSec, verb);
    if (!arguments.empty()) file_ << ' ' << arguments;
    file_ << '\n';
}

std::string ScriptRecorder::Position(engine::Vector2 pixels) {
    // The game's pixels are the reference view's, as the script's are: written as they are.
    return fmt::format("{} {}", pixels.x, pixels.y);
}

}  // namespace app
