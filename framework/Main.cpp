/*
 * Creates the single object on first use and hooks its reset once, so a call after a reset builds
 * a fresh one.
 */
#include "framework/Main.h"

#include <utility>

#include "platform/core/ProcessReset.h"

std::unique_ptr<Main> Main::_instance;

Main& Main::Instance() {
    if (!_instance) {
        _instance.reset(new Main());
        static bool resetHooked = false;
        if (!std::exchange(resetHooked, true)) engine::AddProcessResetHook([] { _instance.reset(); });
    }
    return *_instance;
}
