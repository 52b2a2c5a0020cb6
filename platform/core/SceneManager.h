// SceneManager: the build list of scene builders and loading by build index.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// One entry of the build list: a name and the plain function that places the scene's objects.
struct SceneEntry {
    std::string name;
    std::function<void()> build;
};

struct Scene {
    int buildIndex = -1;
    std::string name;
};

namespace SceneManager {
void SetBuildList(std::vector<SceneEntry> scenes);
/// Loads at the end of the current frame; the last request of a frame wins.
void LoadScene(int buildIndex);
Scene GetActiveScene();
int sceneCountInBuildSettings();
}  // namespace SceneManager

}  // namespace engine
