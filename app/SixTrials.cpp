/*
 * Turns a command line into one run and its exit code. The first half parses the options, settles
 * which settings file to use, checks that no output would overwrite an input, and loads the input
 * script and settings into the session options. The second half hands those options to the
 * headless, browser or desktop runner. Each half turns the exceptions it expects into a message on
 * the error stream and a code, so a bad option or input file is reported before a session starts.
 */
#include "app/SixTrials.h"

#include <random>

#include "app/HeadlessRunner.h"
#include "app/OverwrittenInput.h"
#include "app/ShippedSettings.h"
#include "app/session/CommandLine.h"
#include "app/session/StopSignal.h"
#include "platform/core/MessageText.h"
#ifdef __EMSCRIPTEN__
#include "app/web/BrowserApp.h"
#else
#include "app/desktop/DesktopApp.h"
#endif

namespace app {

int RunSixTrials(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    constexpr int kBadUsage = 2;
    constexpr int kRunFailed = 1;
    CommandLine commandLine;
    try {
        commandLine = ParseCommandLine(argc, argv);
        if (commandLine.help || commandLine.version) {
            // The flush pushes the text out now, so that a failed write shows in the stream's
            // state tested next.
            out << (commandLine.help ? UsageText() : VersionText() + "\n") << std::flush;
            if (out) return 0;
            err << "sixtrials: cannot write the " << (commandLine.help ? "help" : "version") << " to the standard output\n";
            return kRunFailed;
        }
        // This comes before the overwrite check so that the shipped settings file is protected as
        // well as one named by the player. The path may stay empty, and then no settings are
        // loaded.
        if (commandLine.settingsPath.empty()) commandLine.settingsPath = ShippedSettingsPath(argc > 0 ? argv[0] : nullptr);
        if (std::string overwritten = OverwrittenInput(commandLine); !overwritten.empty()) {
            err << "sixtrials: " << overwritten << '\n';
            return kBadUsage;
        }
        if (!commandLine.inputPath.empty()) {
            // A FIFO nobody writes opens never, and one that is open may never end.
            EndAtOnceOnStop wait("reading the input script " + engine::ShownInMessage(commandLine.inputPath));
            commandLine.session.input = LoadInputScript(commandLine.inputPath);
        }
        if (!commandLine.settingsPath.empty()) {
            std::string error;
            EndAtOnceOnStop wait("reading the settings file " + engine::ShownInMessage(commandLine.settingsPath));
            commandLine.session.settings = AdSettings::Load(commandLine.settingsPath, error);
            // An empty result means the load failed, and the reason is in the error string.
            if (!commandLine.session.settings) {
                err << "sixtrials: " << error << '\n';
                return kBadUsage;
            }
        }
    } catch (const UsageError& error) {
        err << "sixtrials: " << error.what() << "\n(sixtrials --help lists the options)\n";
        return kBadUsage;
    } catch (const InputScriptError& error) {
        err << "sixtrials: " << error.what() << '\n';
        return kBadUsage;
    }

    try {
        int exitCode = 0;
        if (commandLine.headless) {
            out << RunHeadless(std::move(commandLine.session), GameContent::Game()) << std::endl;
        } else {
            // A person playing gets a new game each time; the summary line tells the seed to replay it.
            if (!commandLine.seedGiven) commandLine.session.seed = std::random_device{}();
#ifdef __EMSCRIPTEN__
            exitCode = RunBrowser(commandLine, GameContent::Game(), out, err);
#else
            exitCode = RunDesktop(commandLine, GameContent::Game(), out, err);
#endif
        }
        // Tested before the signal, so a lost summary line gives 1 even when a signal ended the
        // run. The throw lands in the OutputError handler below.
        if (!out) throw OutputError("cannot write the summary line to the standard output");
        // A run ended by a signal ends as the shell expects of one: 128 and the signal's number.
        if (int signal = StopSignalReceived()) return 128 + signal;
        return exitCode;
    } catch (const SessionError& error) {
        // A session that cannot start counts as bad usage and gives 2, unlike a failed output,
        // which gives 1.
        err << "sixtrials: " << error.what() << '\n';
        return kBadUsage;
    } catch (const OutputError& error) {
        err << "sixtrials: " << error.what() << '\n';
        return kRunFailed;
    }
}

}  // namespace app
