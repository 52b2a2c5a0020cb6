#include "scenes/glass_bridge/ClearSight.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/ui/Rect.h"
#include "scenes/HidesAtResult.h"

namespace scenes::glass_bridge {

namespace {

/// Where a standing figure at `feet` covers the screen, or nothing when it is behind the camera;
/// `side` is half a figure's width along the camera's right.
bool ScreenBox(const engine::Camera::ScreenProjection& camera, engine::Vector3 side, engine::Vector3 feet,
               engine::Rect& box) {
    const engine::Vector3 a = camera.WorldToScreenPoint(feet - side);
    const engine::Vector3 b = camera.WorldToScreenPoint(feet + side + engine::Vector3{0, ClearSight::kFigureHeight, 0});
    if (a.z <= 0 || b.z <= 0) return false;
    box = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return true;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace

void ClearSight::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !player) return;
    const engine::Camera::ScreenProjection projection = camera->Projection();  // once for every figure
    const engine::Vector3 eye = camera->transform().position();
    const engine::Vector3 side = camera->transform().right() * kFigureHalfWidth;
    engine::Rect playerBox;
    const bool playerSeen = ScreenBox(projection, side, player->position(), playerBox);
    const float playerDistance = engine::Vector3::Distance(eye, player->position());
    drawn_.resize(others.size(), -1);
    for (size_t i = 0; i < others.size(); ++i) {
        const engine::Ref<engine::GameObject>& figure = others[i];
        if (!figure) continue;
        const engine::Vector3 feet = figure->transform().parent()->position();
        engine::Rect box;
        const bool inTheWay = playerSeen && engine::Vector3::Distance(eye, feet) < playerDistance &&
                              ScreenBox(projection, side, feet, box) && Overlap(box, playerBox);
        const signed char drawn = inTheWay ? 0 : 1;
        if (drawn_[i] == drawn) continue;
        drawn_[i] = drawn;
        SetDrawing(*figure, drawn == 1);
    }
}

}  // namespace scenes::glass_bridge
