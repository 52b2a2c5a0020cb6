/*
 * Compares the outputs of a run with its inputs by what is on disk, not by how the paths are
 * spelled. FileBehind turns a path into an identity or nothing, and OverwrittenInput looks for an
 * output and an input that share one. It only asks for file status and opens nothing.
 */
#include "app/OverwrittenInput.h"

#include <sys/stat.h>

#include <optional>
#include <utility>

#include "platform/core/MessageText.h"

namespace app {

namespace {

/// The file behind `path` when it exists and is not a device.
std::optional<std::pair<dev_t, ino_t>> FileBehind(const std::string& path) {
    struct stat status{};
    if (path.empty() || ::stat(path.c_str(), &status) != 0 || S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return std::nullopt;
    // An inode number is unique only within its device, so both are compared.
    return std::pair{status.st_dev, status.st_ino};
}

}  // namespace

std::string OverwrittenInput(const CommandLine& commandLine) {
    struct Named {
        const char* option;
        const std::string& path;
    };
    const Named inputs[] = {{"--input", commandLine.inputPath}, {"--settings", commandLine.settingsPath}};
    const Named outputs[] = {{"--trace", commandLine.session.tracePath},
                             {"--record", commandLine.session.recordPath},
                             {"--screenshot", commandLine.screenshotPath}};
    for (const Named& output : outputs) {
        auto written = FileBehind(output.path);
        // Two empty optionals compare equal, so an unset or not yet existing output must be
        // skipped here, or it would match an input that is absent too.
        if (!written) continue;
        for (const Named& input : inputs)
            if (FileBehind(input.path) == written)
                return std::string(output.option) + " " + engine::ShownInMessage(output.path) + ": the same file as " +
                       input.option + " " + engine::ShownInMessage(input.path) +
                       "; writing it would destroy what the run reads";
    }
    return {};
}

}  // namespace app
