/*
 * Looks up scene objects by path for the bots and tells which page of a panel screen is showing.
 * The helpers pass null through, so lookups can be chained and checked once at the end.
 */
#include "autoplay/MainPanelPages.h"

#include "flow/PageShow.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MainPanelScreen.h"

namespace autoplay {

engine::GameObject* FindPath(std::string_view path) {
    size_t slash = path.find('/');
    // Without a slash, substr(0, npos) is the whole path, so the root itself is the answer.
    // "Canvas/Panel/Win" splits into the root "Canvas" and the rest "Panel/Win".
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return ChildAt(root, path.substr(slash + 1));
}

engine::GameObject* ChildAt(engine::GameObject* root, std::string_view path) {
    engine::Transform* found = root ? root->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

engine::Text* TextAt(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = ChildAt(root, path);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

engine::GameObject* ParentOf(const engine::Ref<engine::GameObject>& child) {
    engine::Transform* parent = child ? child->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

// Success means only that the tagged panel exists; a page or button that was not found stays null
// and does not fail the search.
bool MainPanelPages::Find() {
    engine::GameObject* panel = engine::GameObject::FindWithTag("Panel");
    if (!panel) return false;
    startButton = FindPath(scenes::kStartButtonPath);
    tipsButton = FindPath(scenes::kTipsButtonPath);
    start = ParentOf(startButton);
    tips = ParentOf(tipsButton);
    if (engine::Transform* page = panel->transform().Find("Win")) win = &page->gameObject();
    if (engine::Transform* page = panel->transform().Find("Lose")) lose = &page->gameObject();
    return true;
}

bool MainPanelPages::ResultShowing() const { return Showing(win) || Showing(lose); }

engine::GameObject* MainPanelPages::NextControl() const {
    // Start is tested before tips, so its button wins if both pages show.
    if (Showing(start)) return startButton.get();
    if (Showing(tips)) return tipsButton.get();
    return nullptr;
}

// On failure `centre` is left as the caller passed it.
bool ScreenCentre(const engine::GameObject& element, engine::Vector2& centre) {
    auto* rect = element.GetComponent<engine::RectTransform>();
    if (!rect) return false;
    centre = rect->ScreenRect().center();
    return true;
}

}  // namespace autoplay
