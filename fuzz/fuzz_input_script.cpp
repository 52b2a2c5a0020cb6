// Fuzz target: the input-script parser. Any text, under any file name, parses into events in time
// order with finite times, or fails with a short, printable message naming the file as messages
// show it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/session/InputScript.h"
#include "fuzz/FuzzCheck.h"
#include "platform/core/MessageText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto [name, text] = fuzz::SplitName(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    const std::string source(name);
    try {
        app::InputScript script = app::ParseInputScript(text, source);
        fuzz::Check(script.source == engine::ShownInMessage(source), "a script that keeps its name unshown");
        double previous = 0;
        for (const app::InputEvent& event : script.events) {
            fuzz::Check(std::isfinite(event.timeSec) && event.timeSec >= previous, "events out of time order");
            fuzz::Check(event.line >= 1, "an event without its line");
            previous = event.timeSec;
        }
    } catch (const app::InputScriptError& error) {
        std::string_view message = error.what();
        fuzz::Check(message.starts_with(engine::ShownInMessage(source) + ":"), "an error that does not name the file");
        fuzz::CheckMessage(message);
    }
    return 0;
}
