// Fuzz target: the input-script parser. Any text parses into events in time order or fails with a
// short, printable message naming the line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/session/InputScript.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        app::InputScript script = app::ParseInputScript(text, "fuzz.txt");
        double previous = 0;
        for (const app::InputEvent& event : script.events) {
            fuzz::Check(std::isfinite(event.timeSec) && event.timeSec >= previous, "events out of time order");
            fuzz::Check(event.line >= 1, "an event without its line");
            previous = event.timeSec;
        }
    } catch (const app::InputScriptError& error) {
        std::string_view message = error.what();
        fuzz::Check(message.starts_with("fuzz.txt:"), "an error that does not name the file");
        fuzz::CheckMessage(message);
    }
    return 0;
}
