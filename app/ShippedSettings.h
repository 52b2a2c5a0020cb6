// ShippedSettings: finds the settings file that comes with the game, beside the binary (the build)
// or in the install prefix's share/sixtrials, which the game reads when no --settings is given.
#pragma once

#include <string>

namespace app {

/// The file's name; the build copies settings/sixtrials.toml beside the binary, `cmake --install`
/// puts it in share/sixtrials.
inline constexpr const char* kShippedSettingsName = "sixtrials.toml";

/// The path of the shipped settings file beside the running binary (found through /proc/self/exe,
/// else `argv0`), or else in ../share/sixtrials from it (an installed game: bin/sixtrials); empty
/// when there is no such file, and the built-in defaults, the same values, apply.
std::string ShippedSettingsPath(const char* argv0);

}  // namespace app
