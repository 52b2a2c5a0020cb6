/*
 * Turns the program's arguments into a CommandLine and holds the help text. ParseCommandLine looks
 * each argument up in one of two tables, options with a value and bare flags, whose lambdas write
 * straight into the result. Checks that involve several options, and defaults that depend on
 * others, come after the loop, so the order of the arguments does not matter to them. Mistakes in
 * the arguments leave as a UsageError whose message names the option or argument concerned.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "platform/ads/AdPolicy.h"
#include "platform/core/MessageText.h"

namespace app {

namespace {

// Accepts the text only if the whole of it is a number that fits T: "12x" fails because parsing
// stops before the end, and 4294967296 fails for a 32-bit seed as out of range. from_chars also
// skips no leading spaces and reads no plus sign. The finite check is needed because it does read
// "inf" and "nan" as floating-point values. The caller's phrase in what completes the error
// message.
template <typename T>
T ParseValue(std::string_view option, std::string_view text, const char* what) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    bool ok = ec == std::errc{} && end == text.data() + text.size();
    if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(value);
    if (!ok) throw UsageError(std::string(option) + " needs " + what + ", not '" + engine::ShownInMessage(text) + "'");
    return value;
}

// Zero is the caller's choice: --seconds 0 is refused, since a run needs some length, while --at 0
// means the first frame.
double ParseSeconds(std::string_view option, std::string_view text, bool allowZero) {
    double value = ParseValue<double>(option, text, "a number of seconds");
    if (value < 0 || (!allowZero && value == 0))
        throw UsageError(std::string(option) + " needs a " + (allowZero ? "" : "positive ") +
                         "number of seconds, not '" + engine::ShownInMessage(text) + "'");
    return value;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine cl;
    // These tell an option that was given from one left at its default, which the values in cl
    // cannot show.
    bool secondsGiven = false, atGiven = false;

    using Setter = std::function<void(std::string_view option, std::string_view value)>;
    // The lambdas hold references to cl and the two booleans, so the tables must not outlive this
    // call. A repeated option overwrites the earlier value, so the last one wins.
    const std::map<std::string_view, Setter> withValue = {
        {"--level", [&](auto o, auto v) { cl.session.level = ParseValue<int>(o, v, "a build index"); }},
        {"--seed",
         [&](auto o, auto v) {
             cl.session.seed = ParseValue<std::uint32_t>(o, v, "a whole number from 0 to 4294967295");
             cl.seedGiven = true;
         }},
        {"--seconds",
         [&](auto o, auto v) {
             cl.session.secondsLimit = ParseSeconds(o, v, false);
             secondsGiven = true;
         }},
        {"--monkey",
         [&](auto o, auto v) { cl.session.monkeySeed = ParseValue<std::uint32_t>(o, v, "a whole number from 0 to 4294967295"); }},
        {"--input", [&](auto, auto v) { cl.inputPath = v; }},
        {"--trace", [&](auto, auto v) { cl.session.tracePath = v; }},
        {"--ads",
         [&](auto o, auto v) {
             // Checked now so that a typo stops the run before a window opens; applied by the session.
             std::string error;
             if (!engine::Ads::ParseAdPolicy(v, engine::Ads::AdPolicy{}, error))
                 throw UsageError(std::string(o) + ": " + error);
             cl.session.adsPolicy = v;
         }},
        {"--settings", [&](auto, auto v) { cl.settingsPath = v; }},
        {"--screenshot", [&](auto, auto v) { cl.screenshotPath = v; }},
        {"--at",
         [&](auto o, auto v) {
             cl.screenshotAtSec = ParseSeconds(o, v, true);
             atGiven = true;
         }},
    };
    const std::map<std::string_view, std::function<void()>> flags = {
        {"--headless", [&] { cl.headless = true; }},
        {"--fixed-step", [&] { cl.fixedStep = true; }},
        {"--until-result", [&] { cl.session.untilResult = true; }},
        {"--autoplay", [&] { cl.session.autoplay = true; }},
        {"--help", [&] { cl.help = true; }},
        {"-h", [&] { cl.help = true; }},
    };

    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg, value;
        bool inlineValue = false;
        // Splits at the first '=' only: "--input=a=b" gives the name --input and the value "a=b".
        // Arguments without the double dash are left whole, so "-h=1" matches no option.
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        if (auto flag = flags.find(name); flag != flags.end()) {
            // Without this, "--headless=false" would switch headless on.
            if (inlineValue) throw UsageError(std::string(name) + " takes no value");
            flag->second();
            continue;
        }
        auto setter = withValue.find(name);
        if (setter == withValue.end())
            throw UsageError(arg.starts_with("-") ? "unknown option " + engine::ShownInMessage(name)
                                                  : "unexpected argument '" + engine::ShownInMessage(arg) + "'");
        if (!inlineValue) {
            if (i + 1 >= argc) throw UsageError(std::string(name) + " needs a value");
            // The next argument is taken as it stands, even with a leading dash, so "--level -1"
            // passes -1; advancing i keeps the loop from reading it again as an option.
            value = argv[++i];
        }
        // Catches both "--seed=" and an empty separate argument, so no setter sees an empty value.
        if (value.empty()) throw UsageError(std::string(name) + " needs a value");
        setter->second(name, value);
    }

    if (cl.headless && !cl.screenshotPath.empty()) throw UsageError("--screenshot needs the window; drop --headless");
    if (atGiven && cl.screenshotPath.empty()) throw UsageError("--at goes with --screenshot FILE");
    if (cl.headless && !secondsGiven) cl.session.secondsLimit = kDefaultHeadlessSeconds;
    // An explicit --seed wins: "--monkey 7" alone gives the game seed 7, while "--monkey 7 --seed
    // 3" keeps 3. A monkey seed of 0 counts as given, because the test is for presence and not for
    // the number.
    if (cl.session.monkeySeed && !cl.seedGiven) {  // one number replays a soak, in the window too
        cl.session.seed = *cl.session.monkeySeed;
        cl.seedGiven = true;
    }
    return cl;
}

// The text is one literal, separate from the option tables and constants, so a new option or a
// changed default has to be written here by hand as well.
std::string_view UsageText() {
    return R"(Usage: sixtrials [options]

Plays Six Trials in a window, or runs it headless with --headless.

  --level N          start at the scene with build index N (default 0)
  --seed S           seed of the game's random numbers (default: 1 headless, random in the window)
  --seconds T        end the run after T seconds of frames (headless default 300)
  --until-result     end the run when the level shows its win or lose page
  --autoplay         let the level's bot play
  --monkey SEED      play random input from SEED over every level, following the result pages;
                     a second summary line tells what it did (SEED is the game's seed too)
  --input FILE       play the input script FILE (see the README, "Headless runner")
  --trace FILE       write the run's events to FILE as JSON lines
  --ads POLICY       how the simulated ad network behaves: comma-separated items
                     fill|nofill, failshow|nofailshow, reward|noreward, duration=SEC,
                     reward_at=SEC, latency=SEC (e.g. "nofill", "reward_at=2,duration=30")
  --settings FILE    read the game's settings (ad unit ids) from FILE (default: sixtrials.ini
                     beside the binary)
  --headless         no window: 1/60 s frames as fast as the machine allows
  --fixed-step       the window steps the game 1/60 s a frame, whatever the clock says, and
                     lets ad loads finish between frames, as headless: a run repeats exactly
  --screenshot FILE  save a PNG of the window to FILE and exit...
  --at SECONDS       ...after this much run time (default 0: the first frame)
  --help             this text

On exit one JSON line goes to stdout: level, result, time, frames, wallMs, seed.
Bad options or input files exit with code 2.
)";
}

}  // namespace app
