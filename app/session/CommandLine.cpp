/*
 * Turns argv into a CommandLine. MakeParser binds the options to fields of the struct it is given,
 * with validators that see the raw text before it is converted. ParseCommandLine runs that parser,
 * maps CLI11's exceptions to the help and version flags or to UsageError, and then applies the
 * rules that span several options. UsageText builds the same parser just to print its help, so the
 * two cannot drift apart.
 */
#include "app/session/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/ads/AdPolicy.h"
#include "platform/core/MessageText.h"

#ifndef SIXTRIALS_VERSION
// Used when the build defines no version, so that --version still has something to print.
#define SIXTRIALS_VERSION "unknown"
#endif

namespace app {

namespace {

/// Characters of a command line's error message: two quoted tokens and the words around them.
constexpr size_t kLongestUsageMessage = 1000;

// Our checks run on the option's text before CLI11 converts it, so a mistake is told in the
// game's words ("--seed: expected a whole number from 0 to 4294967295, got '-1'").

template <typename T>
CLI::Validator WholeNumber(const std::string& what) {
    // The lambda captures `what` by copy, since the validator outlives this call.
    return CLI::Validator(
        [what](std::string& text) -> std::string {
            T value{};
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // Both tests are needed: from_chars stops quietly at the first character it cannot
            // use, so "12x" gives 12 with no error but an end short of the text. The range is that
            // of T: 4294967296 overflows a 32-bit unsigned and is refused.
            if (ec == std::errc{} && end == text.data() + text.size()) {
                // Decimal always: CLI11 would read "010" as octal eight and refuse "09".
                text = std::to_string(value);
                // To CLI11 an empty string means the text is valid; other text is the error to
                // show.
                return {};
            }
            return "expected " + what + ", got '" + engine::ShownInMessage(text) + "'";
        },
        "");
}

// Checks a number of seconds but leaves the text as typed for CLI11 to convert. `allowZero`
// separates --at, where 0 means the first frame, from --seconds, where a run of no length is
// refused.
CLI::Validator Seconds(bool allowZero) {
    return CLI::Validator(
        [allowZero](std::string& text) -> std::string {
            double value = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // from_chars accepts "inf" and "nan" as doubles, so they have to be turned away by
            // isfinite.
            bool ok = ec == std::errc{} && end == text.data() + text.size() && std::isfinite(value) &&
                      value >= 0 && (allowZero || value > 0);
            if (ok) return {};
            return std::string("expected a ") + (allowZero ? "" : "positive ") + "number of seconds, got '" +
                   engine::ShownInMessage(text) + "'";
        },
        "");
}

// An empty path must not get through: ParseCommandLine reads an empty recordPath as no recording,
// so `--record ""` would otherwise be ignored without a word.
const CLI::Validator kNotEmpty(
    [](std::string& text) -> std::string { return text.empty() ? "expected a value, got nothing" : ""; }, "");

// Checked now so that a typo stops the run before a window opens; applied by the session.
const CLI::Validator kAdPolicy(
    [](std::string& text) -> std::string {
        // The parsed policy is thrown away and only the error text matters here; the option keeps
        // the policy as a string.
        std::string error;
        return engine::Ads::ParseAdPolicy(text, engine::Ads::AdPolicy{}, error) ? "" : error;
    },
    "");

// Headings under which --help lists the options.
constexpr const char* kGame = "Game";
constexpr const char* kHeadless = "Headless runs";
constexpr const char* kAds = "Ads";
constexpr const char* kWindow = "Window";

/// The options, bound to `cl`. Returned by pointer: a CLI::App cannot be moved.
std::unique_ptr<CLI::App> MakeParser(CommandLine& cl) {
    // The options keep references into `cl`, so it must stay alive and in place until parsing is
    // done.
    auto cli = std::make_unique<CLI::App>("Plays Six Trials in a window, or runs it headless with --headless.",
                                          "sixtrials");
    cli->set_version_flag("--version", VersionText(), "Print the game's version and exit");
    cli->footer(
        "On exit one JSON line goes to stdout: level, result, time, frames, wallMs, seed.\n"
        "A bad option, input script or settings file exits with code 2; a window or screenshot that fails, 1.");

    // `transform`, unlike `check`, passes the validator's rewritten text on to the conversion,
    // which the decimal rewriting in WholeNumber relies on.
    cli->add_option("--level", cl.session.level, "Start at the scene with this build index")
        ->type_name("N")
        ->transform(WholeNumber<int>("a build index"))
        ->capture_default_str()
        ->group(kGame);
    cli->add_option("--seed", cl.session.seed, "Seed of the game's random numbers (default: 1 headless, random in the window)")
        ->type_name("S")
        ->transform(WholeNumber<std::uint32_t>("a whole number from 0 to 4294967295"))
        ->group(kGame);
    // This pointer and those for --monkey, --headless and --screenshot are kept because later
    // options name them in `excludes` or `needs`.
    CLI::Option* autoplay = cli->add_flag("--autoplay", cl.session.autoplay, "Let the level's bot play")->group(kGame);
    // The seed goes into an optional, so --monkey 0 still counts as given.
    CLI::Option* monkey =
        cli->add_option_function<std::uint32_t>(
               "--monkey", [&cl](const std::uint32_t& seed) { cl.session.monkeySeed = seed; },
               "Soak every level from SEED: random input, the level's bot and hands off in stretches, "
               "following the result pages; a second summary line tells what it did (SEED is the game's seed too)")
            ->type_name("SEED")
            ->transform(WholeNumber<std::uint32_t>("a whole number from 0 to 4294967295"))
            ->group(kGame);
    cli->add_option("--input", cl.inputPath, "Play the input script FILE (see the README, \"Input scripts\")")
        ->type_name("FILE")
        ->check(kNotEmpty)
        ->group(kGame);

    CLI::Option* headless =
        cli->add_flag("--headless", cl.headless, "No window: 1/60 s frames as fast as the machine allows")->group(kHeadless);
    cli->add_option("--seconds", cl.session.secondsLimit,
                    "End the run after T seconds of frames (headless default 300; the window: until you quit)")
        ->type_name("T")
        ->check(Seconds(false))
        ->group(kHeadless);
    cli->add_flag("--until-result", cl.session.untilResult, "End the run when the level shows its win or lose page")
        ->group(kHeadless);
    cli->add_option("--trace", cl.session.tracePath, "Write the run's events to FILE as JSON lines")
        ->type_name("FILE")
        ->check(kNotEmpty)
        ->group(kHeadless);

    cli->add_option("--ads", cl.session.adsPolicy,
                    "How the simulated ad network behaves, over the settings file: comma-separated items "
                    "fill|nofill, failshow|nofailshow, reward|noreward, duration=SEC, reward_at=SEC, latency=SEC "
                    "(\"nofill\", \"reward_at=2,duration=30\")")
        ->type_name("POLICY")
        ->check(kAdPolicy)
        ->group(kAds);
    cli->add_option("--settings", cl.settingsPath,
                    "Read the ad unit ids and the ad policy from the TOML file FILE (default: the settings the "
                    "game ships with)")
        ->type_name("FILE")
        ->check(kNotEmpty)
        ->group(kAds);

    cli->add_flag("--fixed-step", cl.fixedStep,
                  "Step the game 1/60 s a frame whatever the clock says, and let ad loads finish between frames, "
                  "as headless: a run repeats exactly")
        ->group(kWindow);
    cli->add_flag("--low-graphics", cl.lowGraphics,
                  "Draw without smoothed edges and shadows: for a machine without a graphics card, which "
                  "draws in software")
        ->group(kWindow);
    CLI::Option* screenshot = cli->add_option("--screenshot", cl.screenshotPath, "Save a PNG of the window to FILE and exit...")
                                  ->type_name("FILE")
                                  ->check(kNotEmpty)
                                  ->excludes(headless)
                                  ->group(kWindow);
    // Without --screenshot this option is a parse error, not a value quietly ignored.
    cli->add_option("--at", cl.screenshotAtSec, "...once this much run time has passed (default 0: the first frame)")
        ->type_name("SECONDS")
        ->check(Seconds(true))
        ->needs(screenshot)
        ->group(kWindow);
    // A recording holds a person's play in the window, so it cannot be combined with a run that
    // has no window or with a bot or random input.
    cli->add_option("--record", cl.session.recordPath,
                    "Write what you do in the window to FILE as an input script, to replay with "
                    "--headless --seed S --input FILE (implies --fixed-step)")
        ->type_name("FILE")
        ->check(kNotEmpty)
        ->excludes(headless)
        ->excludes(autoplay)
        ->excludes(monkey)
        ->group(kWindow);
    return cli;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine cl;
    auto cli = MakeParser(cl);
    try {
        // Help, version and extra arguments are reported by exceptions derived from ParseError, so
        // their handlers must stand before the general one. Otherwise --help would end as a
        // UsageError.
        cli->parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        cl.help = true;
        return cl;
    } catch (const CLI::CallForVersion&) {
        cl.version = true;
        return cl;
    } catch (const CLI::ExtrasError&) {
        // The argument itself may be anything: shown short and printable.
        throw UsageError("unexpected argument '" + engine::ShownInMessage(cli->remaining().front()) + "'");
    } catch (const CLI::ParseError& error) {
        // The parser's own words may quote a value as it came ("Could not convert: --headless = ...").
        throw UsageError(engine::ShownInMessage(error.what(), kLongestUsageMessage));
    }
    // The counts tell a typed value from a default. `--at 10 --seconds 5` is refused, while equal
    // times pass. The headless default limit plays no part, since --at needs --screenshot, which
    // excludes --headless.
    if (cli->get_option("--at")->count() > 0 && cli->get_option("--seconds")->count() > 0 &&
        cl.screenshotAtSec > cl.session.secondsLimit)
        throw UsageError(fmt::format("--at {}: the run ends at --seconds {}, before the screenshot would be taken",
                                     cl.screenshotAtSec, cl.session.secondsLimit));
    cl.seedGiven = cli->get_option("--seed")->count() > 0;
    // `--monkey 7` alone sets the game's seed to 7 and marks it as given; with `--seed 3` added,
    // the game keeps 3 and the monkey 7.
    if (cl.session.monkeySeed && !cl.seedGiven) {  // one number replays a soak, in the window too
        cl.session.seed = *cl.session.monkeySeed;
        cl.seedGiven = true;
    }
    // A recording replays headless in 1/60 s frames: it is played in them too.
    if (!cl.session.recordPath.empty()) cl.fixedStep = true;
    // A typed --seconds wins over the default. In the window the limit stays as SessionOptions set
    // it.
    if (cl.headless && cli->get_option("--seconds")->count() == 0) cl.session.secondsLimit = kDefaultHeadlessSeconds;
    return cl;
}

std::string UsageText() {
    // Nothing is parsed into it; it gives the options something to bind to, and its level is the
    // default that the help shows.
    CommandLine unused;
    return MakeParser(unused)->help();
}

std::string VersionText() { return std::string("sixtrials ") + SIXTRIALS_VERSION; }

}  // namespace app
