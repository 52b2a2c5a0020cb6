#include "app/ShippedSettings.h"

#include <filesystem>
#include <system_error>

namespace app {

std::string ShippedSettingsPath(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path binary = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        if (!argv0) return {};
        binary = fs::absolute(argv0, error);
        if (error) return {};
    }
    fs::path settings = binary.parent_path() / kShippedSettingsName;
    return fs::is_regular_file(settings, error) ? settings.string() : std::string();
}

}  // namespace app
