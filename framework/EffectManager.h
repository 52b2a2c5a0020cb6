// EffectManager: a component singleton with no members of its own, kept with the singleton bases;
// nothing in the game uses it (the crowd runner plays its effects through LevelTorvikEffectManager).
#pragma once

#include "framework/Singleton_Mono.h"

class EffectManager : public Singleton_Mono<EffectManager> {};
