// BotRegistry: which bot plays the level at each build index of the game's build list.
#pragma once

#include <memory>

#include "autoplay/Bot.h"

namespace autoplay {

/// A fresh bot for the scene at `buildIndex` (scenes/BuildList.cpp), or null when that level has
/// none. A new bot is made each time its scene loads, so it starts with what it sees.
std::unique_ptr<Bot> CreateBot(int buildIndex);

}  // namespace autoplay
