#include "autoplay/PlayerPanelPages.h"

#include "flow/PageShow.h"
#include "scenes/PlayerPanelScreen.h"

namespace autoplay {

namespace {

engine::Ref<engine::GameObject> Below(const engine::Transform& panel, const char* path) {
    engine::Transform* found = panel.Find(path);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

bool PlayerPanelPages::Find() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Transform* panel = canvas ? canvas->transform().Find("PlayerPanel") : nullptr;
    if (!panel) return false;
    startPanel = Below(*panel, "startPanel");
    guideButton = Below(*panel, "bottom/guideBtn");
    startButton = Below(*panel, "startPanel/startBtn");
    win = Below(*panel, "top/winHeadTitle");
    fail = Below(*panel, "top/failHeadTile");
    return startPanel && guideButton && startButton && win && fail;
}

bool PlayerPanelPages::ResultShowing() const { return Showing(win) || Showing(fail); }

engine::GameObject* PlayerPanelPages::NextControl() const {
    if (Showing(guideButton)) return guideButton.get();
    if (Showing(startButton)) return startButton.get();
    return nullptr;
}

}  // namespace autoplay
