/*
 * Wraps a level's builder in a function that creates the shared objects first; nothing is created
 * until that function is called.
 */
#include "scenes/LevelScene.h"

#include <utility>

#include "ads/AdManager.h"
#include "platform/core/GameObject.h"

namespace scenes {

void PlaceSharedPieces() { engine::GameObject::Create(kAdManagerObjectName)->AddComponent<AdManager>(); }

engine::SceneEntry LevelScene(std::string name, std::function<void()> buildLevel) {
    return {std::move(name), [buildLevel = std::move(buildLevel)] {
                PlaceSharedPieces();
                buildLevel();
            }};
}

}  // namespace scenes
