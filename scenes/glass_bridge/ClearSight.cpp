/*
 * Compares screen rectangles every frame to decide which of the other figures to draw. A figure is
 * hidden when its feet are nearer the camera than the player's and its rectangle overlaps the
 * player's. Feet positions, the last decisions and the view they were made under are kept between
 * frames, so work is redone only for what changed.
 */
#include "scenes/glass_bridge/ClearSight.h"

#include <algorithm>
#include <cstring>

#include "platform/render/Camera.h"
#include "platform/ui/Rect.h"
#include "scenes/HidesAtResult.h"

namespace scenes::glass_bridge {

namespace {

/// Where a standing figure at `feet` covers the screen, or nothing when it is behind the camera;
/// `side` is half a figure's width along the camera's right.
bool ScreenBox(const engine::Camera::ScreenProjection& camera, engine::Vector3 side, engine::Vector3 feet,
               engine::Rect& box) {
    // Opposite corners of the figure: the feet on one side, the head on the other.
    const engine::Vector3 a = camera.WorldToScreenPoint(feet - side);
    const engine::Vector3 b = camera.WorldToScreenPoint(feet + side + engine::Vector3{0, ClearSight::kFigureHeight, 0});
    if (a.z <= 0 || b.z <= 0) return false;
    box = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return true;
}

// Rectangles that only share an edge do not overlap.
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
    const engine::Vector3 playerFeet = player->position();
    engine::Rect playerBox;
    const bool playerSeen = ScreenBox(projection, side, playerFeet, playerBox);
    const float playerDistance = engine::Vector3::Distance(eye, playerFeet);
    // Everything besides a figure's own feet that the decision depends on, packed so that one
    // comparison covers it.
    const std::array<float, 16> view = {projection.toView.x, projection.toView.y, projection.toView.z,
                                        projection.toView.w, projection.eye.x,    projection.eye.y,
                                        projection.eye.z,    projection.tanHalfFieldOfView,
                                        projection.screenSize.x, projection.screenSize.y,
                                        side.x, side.y, side.z, playerFeet.x, playerFeet.y, playerFeet.z};
    // Stamp 0 means no frame has been decided yet, so the first one judges every figure.
    const bool sameView = decidedAtStamp_ != 0 && std::memcmp(view.data(), view_.data(), sizeof view) == 0;
    view_ = view;
    // New entries start at -1, which matches neither decision, so their first one is always
    // applied.
    drawn_.resize(others.size(), -1);
    feet_.resize(others.size());
    feetFrom_.resize(others.size(), nullptr);
    for (size_t i = 0; i < others.size(); ++i) {
        const engine::Ref<engine::GameObject>& figure = others[i];
        if (!figure) continue;
        const engine::Transform* feetAt = figure->transform().parent();
        const bool moved = feetAt != feetFrom_[i] || feetAt->ChangedSince(decidedAtStamp_);
        // When only the view changed, the figure is judged again from its stored feet.
        if (sameView && !moved) continue;
        if (moved) {
            feet_[i] = feetAt->position();
            feetFrom_[i] = feetAt;
        }
        const engine::Vector3 feet = feet_[i];
        engine::Rect box;
        // The order matters: ScreenBox fills the box that Overlap then reads. With the player off
        // behind the camera, every figure is drawn.
        const bool inTheWay = playerSeen && engine::Vector3::Distance(eye, feet) < playerDistance &&
                              ScreenBox(projection, side, feet, box) && Overlap(box, playerBox);
        const signed char drawn = inTheWay ? 0 : 1;
        if (drawn_[i] == drawn) continue;
        drawn_[i] = drawn;
        SetDrawing(*figure, drawn == 1);
    }
    // Taken after the loop, so the next frame looks only for transforms written since these
    // decisions.
    decidedAtStamp_ = engine::Transform::LatestPoseStamp();
}

}  // namespace scenes::glass_bridge
