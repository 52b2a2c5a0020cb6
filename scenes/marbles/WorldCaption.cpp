#include "scenes/marbles/WorldCaption.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace scenes::marbles {

void WorldCaption::Awake() { label_ = GetComponent<engine::Text>(); }

void WorldCaption::LateUpdate() {
    if (!label_) return;
    const bool shown = target && target->gameObject().activeInHierarchy();
    if (label_->enabled() != shown) label_->set_enabled(shown);
    engine::Camera* camera = engine::Camera::main();
    auto* rect = GetComponent<engine::RectTransform>();
    if (!shown || !camera || !rect) return;
    // Pinned by its anchor to the point of the screen where the target shows, whatever the screen's size.
    const engine::Vector3 px = camera->WorldToScreenPoint(target->position() + offset);
    const engine::Vector2 at{px.x / static_cast<float>(engine::Screen::width()),
                             px.y / static_cast<float>(engine::Screen::height())};
    rect->anchorMin = rect->anchorMax = at;
    rect->anchoredPosition = engine::Vector2::zero();
}

}  // namespace scenes::marbles
