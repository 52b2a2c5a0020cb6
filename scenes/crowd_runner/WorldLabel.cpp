#include "scenes/crowd_runner/WorldLabel.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace scenes::crowd_runner {

namespace {

constexpr float kFullSizeDepth = 12;               // world units from the camera where a label shows at its size
constexpr float kMinScale = 0.35f, kMaxScale = 1.2f;  // far labels shrink, near ones grow only a little

}  // namespace

void WorldLabel::Start() {
    rect_ = GetComponent<engine::RectTransform>();
    text_ = GetComponent<engine::Text>();
    canvas_ = rect_ ? rect_->canvas() : nullptr;
    camera_ = engine::Camera::main();
    if (givesWayTo) otherText_ = givesWayTo->gameObject().GetComponent<engine::Text>();
}

void WorldLabel::LateUpdate() {
    engine::Transform* over = transform().parent();  // the canvas's object, placed in the scene
    if (!camera_ || !canvas_ || !over || !rect_ || !text_) return;
    const engine::Vector3 screen = camera_->WorldToScreenPoint(over->position());
    text_->set_enabled(screen.z > 0 && screen.z < kMaxDepth);
    const float pixelsPerUnit = canvas_->scaleFactor();
    rect_->anchoredPosition = {screen.x / pixelsPerUnit, screen.y / pixelsPerUnit};
    // Farther labels smaller, as the things they stand over, so that the pairs ahead do not overlap.
    const float scale = screen.z > 0 ? std::clamp(kFullSizeDepth / screen.z, kMinScale, kMaxScale) : 1;
    // An unchanged scale is not written: a written transform is one more for the physics to look at.
    if (transform().localScale() != engine::Vector3{scale, scale, 1}) transform().set_localScale({scale, scale, 1});
    GiveWay(pixelsPerUnit);
}

void WorldLabel::GiveWay(float pixelsPerUnit) {
    if (!givesWayTo || !text_->enabled()) return;
    if (!otherText_ || !otherText_->isActiveAndEnabled()) return;
    const engine::Rect mine = rect_->ScreenRect(), theirs = givesWayTo->ScreenRect();
    const bool overlap = mine.xMin() < theirs.xMax() && theirs.xMin() < mine.xMax() && mine.yMin() < theirs.yMax() &&
                         theirs.yMin() < mine.yMax();
    if (overlap) rect_->anchoredPosition.y += (theirs.yMax() - mine.yMin()) / pixelsPerUnit;
}

}  // namespace scenes::crowd_runner
