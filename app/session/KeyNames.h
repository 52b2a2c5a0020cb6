// KeyNames: the names of engine key codes as input scripts write them ("Space", "A", "Alpha1").
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Input.h"

namespace app {

/// The key code with this name (the enumerator's own spelling), if there is one.
std::optional<engine::KeyCode> KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(engine::KeyCode key);

}  // namespace app
