// LevelOutcome: what the player sees of the level's result, for the headless runner and the bots.
//
// Each level screen registers, when it is created, how to read its win and lose pages; the reading
// ends by itself when the screen's object is destroyed. A new screen adds one call to its Awake:
//   AddLevelOutcomeReader(*this, [this] { return ...; });
#pragma once

#include <functional>

#include "platform/core/Object.h"

enum class LevelOutcome { None, Win, Lose };

/// Win while a win page of a live level screen shows, Lose while a lose page does, None otherwise.
LevelOutcome CurrentLevelOutcome();

/// Registers `read` for as long as `screen` lives. Readers are asked in the order they were added.
void AddLevelOutcomeReader(const engine::Object& screen, std::function<LevelOutcome()> read);
