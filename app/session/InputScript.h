// InputScript: a timed list of input events (pointer, keys, button clicks, the level's start)
// read from the text format described in the README under "Headless runner".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Vector3.h"

namespace app {

struct InputEvent {
    enum class Verb { Down, Up, Move, Tap, Click, KeyDown, KeyUp, Start };

    double timeSec = 0;  // game time at which the event applies
    Verb verb = Verb::Move;
    engine::Vector2 position;  // pixels of the reference view (ReferenceView.h), y up from the bottom
    bool hasPosition = false;  // `up` may leave the pointer where it is
    engine::KeyCode key = engine::KeyCode::None;
    std::string path;  // `click`: the button's object path
    int line = 0;      // where the event was written, for messages
};

struct InputScript {
    std::string source;              // the file name, for messages
    std::vector<InputEvent> events;  // in time order; equal times keep their written order
};

/// A script that cannot be read; the message starts with "source:line: ".
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses script text. Throws InputScriptError naming `source` and the line of the first fault.
InputScript ParseInputScript(std::string_view text, std::string source);

/// Reads and parses a script file. Throws InputScriptError when it cannot be read or parsed.
InputScript LoadInputScript(const std::string& path);

}  // namespace app
