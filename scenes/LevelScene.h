// LevelScene: a level's scene as the build list holds it — the pieces every level shares (the ad
// manager's object) placed first, then the level's own content, so no level can forget them.
#pragma once

#include <functional>
#include <string>

#include "platform/core/SceneManager.h"

namespace scenes {

/// The name of the object that carries the ad manager in every level scene.
inline constexpr const char* kAdManagerObjectName = "AdManager";

/// Places the pieces every level scene holds. The first ad manager created keeps its object across
/// scene loads; the one a later scene brings destroys its own object when it is created.
void PlaceSharedPieces();

/// A build-list entry that places the shared pieces, then runs `buildLevel`.
engine::SceneEntry LevelScene(std::string name, std::function<void()> buildLevel);

}  // namespace scenes
