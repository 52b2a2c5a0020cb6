// InputScript: a timed list of input events (pointer, keys, button clicks, the level's start)
// read from the text format described in the README under "Headless runner".
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Vector3.h"

namespace app {

/// One event: 32 bytes, so that the largest script read stays within a few hundred MB.
struct InputEvent {
    enum class Verb : std::uint8_t { Down, Up, Move, Tap, Click, KeyDown, KeyUp, Start };

    double timeSec = 0;  // game time at which the event applies
    engine::Vector2 position;  // pixels of the reference view (ReferenceView.h), y up from the bottom
    int line = 0;              // where the event was written, for messages
    engine::KeyCode key = engine::KeyCode::None;
    std::uint32_t pathIndex = 0;  // `click`: the button's object path, in its script's `paths`
    Verb verb = Verb::Move;
    bool hasPosition = false;  // `up` may leave the pointer where it is
};

struct InputScript {
    std::string source;              // the file name as messages show it (engine::ShownInMessage)
    std::vector<InputEvent> events;  // in time order; equal times keep their written order
    std::vector<std::string> paths;  // the object paths that `click` lines name, each once

    /// The object path of a `click` event of this script.
    const std::string& PathOf(const InputEvent& event) const { return paths.at(event.pathIndex); }
};

/// A script that cannot be read; the message starts with "source:line: ".
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The longest input script read: far past any real one (an hour recorded with a line every
/// frame is about 5 MB), and short of what its events would take to hold in memory.
inline constexpr size_t kLargestInputScriptBytes = 64 * 1024 * 1024;

/// Parses script text. Throws InputScriptError naming `source` and the line of the first fault.
/// Every time, once added up, is a finite number of seconds.
InputScript ParseInputScript(std::string_view text, std::string source);

/// Reads and parses a script file. Throws InputScriptError when it cannot be read, is larger than
/// kLargestInputScriptBytes or cannot be parsed.
InputScript LoadInputScript(const std::string& path);

}  // namespace app
