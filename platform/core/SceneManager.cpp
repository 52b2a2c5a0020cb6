// The static face SceneManager over the current engine's build list and scene loads.
#include "platform/core/SceneManager.h"
#include "platform/core/Engine.h"

namespace engine {

namespace SceneManager {
void SetBuildList(std::vector<SceneEntry> scenes) { Engine::Current().SetBuildList(std::move(scenes)); }
void LoadScene(int buildIndex) { Engine::Current().RequestSceneLoad(buildIndex); }
Scene GetActiveScene() {
    Engine& e = Engine::Current();
    int i = e.activeSceneIndex();
    std::string name = i >= 0 && i < static_cast<int>(e.buildList().size()) ? e.buildList()[static_cast<size_t>(i)].name : "";
    return Scene{i, name};
}
int sceneCountInBuildSettings() { return static_cast<int>(Engine::Current().buildList().size()); }
}  // namespace SceneManager

}  // namespace engine
