// ShippedSettings: finds the settings file that comes with the game, beside the binary, which the
// game reads when no --settings is given.
#pragma once

#include <string>

namespace app {

/// The file's name; the build copies settings/sixtrials.ini there.
inline constexpr const char* kShippedSettingsName = "sixtrials.ini";

/// The path of the shipped settings file beside the running binary (found through /proc/self/exe,
/// else `argv0`); empty when there is no such file, and the built-in defaults, the same values, apply.
std::string ShippedSettingsPath(const char* argv0);

}  // namespace app
