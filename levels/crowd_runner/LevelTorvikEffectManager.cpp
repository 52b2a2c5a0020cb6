/*
 * Turns an effect type into a timed clone: the enum's value is the index into the template list,
 * and a type without a template plays nothing and returns null.
 */
#include "levels/crowd_runner/LevelTorvikEffectManager.h"

engine::GameObject* LevelTorvikEffectManager::PlayEffect(EffectType rEffectType, engine::Vector3 rPos,
                                                         engine::Quaternion rRotation, const engine::Material* rMat) {
    const auto index = static_cast<size_t>(rEffectType);
    if (index >= particleEffectPrefabs.size()) return nullptr;
    engine::GameObject* effect = engine::Instantiate(particleEffectPrefabs[index], rPos, rRotation, nullptr);
    if (!effect) return nullptr;
    if (rMat)
        if (auto* look = effect->GetComponent<engine::Renderer>()) look->set_material(*rMat);
    // Destruction is only scheduled here, so the returned clone is still usable by the caller.
    engine::Destroy(effect, particleEffectLifetime);
    return effect;
}
