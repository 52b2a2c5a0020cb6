// LevelTorvikEffectManager: plays the crowd runner's short death effects: a clone of the effect's
// template at a point, removed a fixed time later whether or not its particles are done.
#pragma once

#include <vector>

#include "framework/Singleton_Mono.h"
#include "levels/crowd_runner/EffectType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/render/Renderer.h"

class LevelTorvikEffectManager : public Singleton_Mono<LevelTorvikEffectManager> {
public:
    float particleEffectLifetime = 1;                  // seconds a played effect lives
    std::vector<engine::Prefab> particleEffectPrefabs;  // by EffectType

    /// Clones the template of `rEffectType` at `rPos` turned by `rRotation`, draws its root with
    /// `rMat` when given, and destroys the clone particleEffectLifetime seconds later. Returns the clone.
    engine::GameObject* PlayEffect(EffectType rEffectType, engine::Vector3 rPos,
                                   engine::Quaternion rRotation = engine::Quaternion::identity(),
                                   const engine::Material* rMat = nullptr);
};
