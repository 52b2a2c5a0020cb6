#include "scenes/marbles/WorldCaption.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace scenes::marbles {

void WorldCaption::Awake() { label_ = GetComponent<engine::Text>(); }

void WorldCaption::LateUpdate() {
    if (!label_) return;
    const bool shown = target && target->gameObject().activeInHierarchy();
    if (label_->enabled() != shown) label_->set_enabled(shown);
    engine::Camera* camera = engine::Camera::main();
    auto* rect = GetComponent<engine::RectTransform>();
    if (!shown || !camera || !rect || !rect->canvas()) return;
    const engine::Vector3 px = camera->WorldToScreenPoint(target->position() + offset);
    const float unitsPerPixel = 1 / rect->canvas()->scaleFactor();
    rect->anchoredPosition = {px.x * unitsPerPixel, px.y * unitsPerPixel};
}

}  // namespace scenes::marbles
