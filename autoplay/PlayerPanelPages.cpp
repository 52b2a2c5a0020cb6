/*
 * Looks up the panel's controls and result titles in Find and keeps them as references, which the
 * two queries then test for being shown on every call. Find has to succeed first, since the
 * queries read only what it stored.
 */
#include "autoplay/PlayerPanelPages.h"

#include <string_view>

#include "flow/PageShow.h"
#include "scenes/PlayerPanelScreen.h"

namespace autoplay {

namespace {

/// The object at `path` below the panel, given the panel's own path and one below it.
engine::GameObject* BelowPanel(engine::Transform& panel, std::string_view path) {
    std::string_view panelPath = scenes::kPlayerPanelPath;
    // Drops the panel's path and the slash after it; a path without that prefix, such as
    // "top/winHeadTitle", is used as it stands.
    if (path.substr(0, panelPath.size()) == panelPath) path.remove_prefix(panelPath.size() + 1);
    engine::Transform* found = panel.Find(path);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

bool PlayerPanelPages::Find() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Transform* panel = canvas ? canvas->transform().Find("PlayerPanel") : nullptr;
    if (!panel) return false;
    // A child that is not found leaves its field null, and Find still returns true.
    guideButton = BelowPanel(*panel, scenes::kGuideButtonPath);
    startButton = BelowPanel(*panel, scenes::kPlayerStartButtonPath);
    win = BelowPanel(*panel, "top/winHeadTitle");
    fail = BelowPanel(*panel, "top/failHeadTile");
    return true;
}

bool PlayerPanelPages::ResultShowing() const { return Showing(win) || Showing(fail); }

engine::GameObject* PlayerPanelPages::NextControl() const {
    if (Showing(guideButton)) return guideButton.get();
    if (Showing(startButton)) return startButton.get();
    return nullptr;
}

}  // namespace autoplay
