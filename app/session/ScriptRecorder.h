// ScriptRecorder: writes the input a run's frames sample as an input script (README, "Input
// scripts"), so that a window run replays headless frame for frame with the same seed.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Input.h"

namespace app {

class ScriptRecorder {
public:
    /// Opens `path` and writes the comment that says how to replay it. Throws std::runtime_error
    /// when the file cannot be written.
    ScriptRecorder(const std::string& path, std::uint32_t seed, int level);

    /// A button clicked by object path at `timeSec` of game time (an input script's `click`).
    void Click(double timeSec, std::string_view path);
    /// The input a frame starting at `timeSec` is about to sample: its changes since the last
    /// frame become script lines. Positions are the reference view's pixels.
    void Frame(double timeSec, const engine::InputState& state);
    /// False when some of the recording could not be written (a full disk).
    bool Flush() { return static_cast<bool>(file_.flush()); }
    const std::string& path() const { return path_; }

private:
    void Line(double timeSec, std::string_view verb, const std::string& arguments = "");
    static std::string Position(engine::Vector2 pixels);

    std::string path_;
    std::ofstream file_;
    engine::InputState last_;
};

}  // namespace app
