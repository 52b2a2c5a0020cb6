/*
 * Resets the engine first, then the layers, then runs the hooks in the order they were added; they
 * stay registered for the next reset.
 */
#include "platform/core/ProcessReset.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/LayerMask.h"

namespace engine {

// Built on first use, so hooks may be added during static initialisation.
static std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

void AddProcessResetHook(std::function<void()> hook) { Hooks().push_back(std::move(hook)); }

void ResetProcess() {
    Engine::Reset();
    LayerMask::ForgetDefinedLayers();
    for (auto& hook : Hooks()) hook();
}

}  // namespace engine
