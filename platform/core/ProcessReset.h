// ProcessReset: one call that returns every process-wide state to its start, for tests and hosts.
#pragma once

#include <functional>

namespace engine {

/// Process-wide state outside the engine (the game's static tables and singletons) registers
/// here how to clear itself.
void AddProcessResetHook(std::function<void()> hook);
/// Clears every registered state, then discards the engine.
void ResetProcess();

}  // namespace engine
