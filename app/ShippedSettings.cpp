/*
 * Takes the folder of the running binary and looks there, then in the share/sixtrials folder next
 * to it, for the settings file; the first regular file found wins.
 */
#include "app/ShippedSettings.h"

#include <filesystem>
#include <system_error>

namespace app {

std::string ShippedSettingsPath(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code error;
#ifdef __EMSCRIPTEN__
    // Under Node /proc/self/exe names node itself; argv[0] is the game's script.
    fs::path binary;
    // Set by hand so that the argv[0] branch below is taken.
    error = std::make_error_code(std::errc::not_supported);
#else
    fs::path binary = fs::read_symlink("/proc/self/exe", error);
#endif
    if (error) {
        if (!argv0) return {};
        binary = fs::absolute(argv0, error);
        if (error) return {};
    }
    // For /usr/bin/sixtrials this tries /usr/bin, then /usr/share/sixtrials.
    for (const fs::path& folder : {binary.parent_path(), binary.parent_path().parent_path() / "share" / "sixtrials"}) {
        fs::path settings = folder / kShippedSettingsName;
        // With the error_code overload, a folder that cannot be read counts as a miss and does not
        // throw.
        if (fs::is_regular_file(settings, error)) return settings.string();
    }
    return {};
}

}  // namespace app
