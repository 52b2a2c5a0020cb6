/*
 * Keeps a label pinned over a point that moves in the 3D scene. BuildPlayerTag makes a holder that
 * carries the component and, under it, the element that is drawn; LateUpdate then projects the
 * target each frame, decides whether the element shows and moves it. The component sits on the
 * holder, so hiding the element does not switch off the object that has to show it again.
 */
#include "scenes/PlayerTag.h"

#include <algorithm>

#include "flow/PageShow.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

constexpr engine::Color kYellow{1.00f, 0.85f, 0.10f};
constexpr engine::Color kPlate{0, 0, 0, 0.6f};
constexpr engine::Vector2 kTagSize{170, 150};  // UI units: the label's plate over the arrow

}  // namespace

void PlayerTag::Start() { panel = MainPanel::Find(); }

void PlayerTag::LateUpdate() {
    if (!tag) return;
    engine::Camera* camera = engine::Camera::main();
    const bool playing = panel && panel->startGame && !Showing(panel->_win) && !Showing(panel->_lose);
    // Without a camera or target z is -1, so the px.z > 0 test below hides the tag just as for a
    // point behind the camera.
    const engine::Vector3 px =
        camera && target ? camera->WorldToScreenPoint(target->position() + overHead) : engine::Vector3{0, 0, -1};
    const bool shown = playing && target && target->gameObject().activeInHierarchy() && px.z > 0;
    if (tag->gameObject().activeSelf() != shown) tag->gameObject().SetActive(shown);
    if (!shown) return;
    // Pinned by its anchor to the point over the head, kept whole inside the screen.
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    engine::Canvas* canvas = tag->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    const float halfWidth = kTagSize.x * scale / 2, tall = kTagSize.y * scale;
    // On a screen 1080 wide at scale 1, halfWidth is 85 and x stays within 85 to 995. The inner
    // max keeps the bounds in order, as std::clamp requires, when the screen is narrower than the
    // plate.
    const float x = std::clamp(px.x, halfWidth, std::max(halfWidth, width - halfWidth));
    // The pivot is at the bottom edge, so room is needed only above y.
    const float y = std::clamp(px.y, 0.0f, std::max(0.0f, height - tall));
    tag->anchorMin = tag->anchorMax = {x / width, y / height};
    tag->anchoredPosition = engine::Vector2::zero();
}

PlayerTag* BuildPlayerTag(engine::Transform* canvas, engine::Transform* target) {
    engine::GameObject* holder = engine::GameObject::Create("PlayerTag", canvas);
    holder->AddComponent<engine::RectTransform>()->StretchToParent();
    engine::GameObject* element = kit::UiElement("Tag", &holder->transform(), {0.5f, 0.5f}, {0, 0}, kTagSize);
    auto* rect = element->GetComponent<engine::RectTransform>();
    rect->pivot = {0.5f, 0};  // the arrow's tip
    engine::GameObject* plate = kit::UiElement("Plate", &element->transform(), {0.5f, 1}, {0, -40}, {170, 80});
    kit::UiBackdrop(plate, kPlate);
    kit::UiCaption("Label", &plate->transform(), PlayerTag::kText, 56, kYellow, {0.5f, 0.5f}, {0, 0}, {170, 80});
    kit::UiCaption("Arrow", &element->transform(), "\u25BC", 56, kYellow, {0.5f, 0}, {0, 35}, {80, 70});
    element->SetActive(false);
    auto* tag = holder->AddComponent<PlayerTag>();
    tag->target = target;
    tag->tag = rect;
    return tag;
}

}  // namespace scenes
