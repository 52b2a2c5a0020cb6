/*
 * Builds the rig from primitive shapes: fixed rails, header and pulleys, then a separate look that
 * copies the blade's motion, and ropes tied to the blade's own transform. World positions from the
 * size are used directly as positions under the rig, so the rig must stand unrotated and unscaled
 * at the origin.
 */
#include "scenes/tug_of_war/BladeRig.h"

#include <string>

#include "platform/render/Renderer.h"
#include "scenes/SceneKit.h"
#include "scenes/tug_of_war/FollowsObject.h"
#include "scenes/tug_of_war/RopeSpan.h"

namespace scenes::tug_of_war {

namespace {

using engine::Color;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vector3;
using kit::Shape;

namespace palette {
constexpr Color kBlade{0.74f, 0.77f, 0.82f};
constexpr Color kEdge{0.95f, 0.96f, 0.99f};
constexpr Color kIron{0.20f, 0.20f, 0.23f};
constexpr Color kBolt{0.55f, 0.56f, 0.60f};
constexpr Color kRail{0.33f, 0.31f, 0.33f};
constexpr Color kRope{0.80f, 0.66f, 0.42f};
}  // namespace palette

constexpr float kRailGap = 0.2f;   // from the blade's end to its rail
constexpr float kRopeX = 1.4f;     // either side of the middle
constexpr float kBladeThickness = 0.07f;

/// The blade itself, built round its own centre: head, plate, edge, bolts, the shoes that ride in
/// the rails and the eyes the ropes hold.
void BuildBladeLook(Transform* look, const BladeRigSize& size) {
    const float w = size.bladeWidth, top = size.bladeHeight / 2, bottom = -top;
    const float headHeight = 0.3f, edgeHeight = 0.4f;
    // Stacked from both ends, the plate filling what is left. With a bladeHeight of 2 the head
    // centres at 0.87 and the edge at -0.8, so the plate runs from -0.6 to 0.72.
    const float headY = top + 0.02f - headHeight / 2, edgeY = bottom + edgeHeight / 2;
    const float plateTop = headY - headHeight / 2, plateBottom = edgeY + edgeHeight / 2;
    Shape("Head", look, PrimitiveMesh::Box, palette::kIron, {0, headY, 0}, {w, headHeight, 0.2f});
    // The extra 0.01 of height sinks the plate slightly into head and edge, leaving no gap.
    Shape("Plate", look, PrimitiveMesh::Box, palette::kBlade, {0, (plateTop + plateBottom) / 2, 0},
          {w - 0.2f, plateTop - plateBottom + 0.01f, kBladeThickness});
    // The ground edge: the plate narrows to a line along its bottom.
    Shape("Edge", look, PrimitiveMesh::Wedge, palette::kEdge, {0, edgeY, 0}, {w - 0.2f, edgeHeight, kBladeThickness});
    // The bolts sit at fixed places from -2 to 2, whatever the blade's width, so the head must be
    // wider than 4.
    for (int i = 0; i < 6; ++i)
        Shape("Bolt" + std::to_string(i), look, PrimitiveMesh::Cylinder, palette::kBolt,
              {-2 + 0.8f * static_cast<float>(i), headY, 0}, {0.09f, 0.12f, 0.09f}, {90, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
        // Each shoe reaches from 0.1 inside the blade's end to 0.2 beyond it, just between the
        // flanges; at 0.12 thick it clears them by 0.02 on either side.
        Shape(side < 0 ? "ShoeLeft" : "ShoeRight", look, PrimitiveMesh::Box, palette::kIron,
              {side * (w / 2 + kRailGap / 2 - 0.05f), headY - 0.15f, 0}, {kRailGap + 0.1f, 0.6f, 0.12f});
        Shape(side < 0 ? "EyeLeft" : "EyeRight", look, PrimitiveMesh::Sphere, palette::kBolt,
              {side * kRopeX, top + 0.06f, 0}, {0.14f, 0.14f, 0.14f});
    }
}

}  // namespace

void BuildBladeRig(Transform* rig, engine::GameObject& blade, const BladeRigSize& size) {
    const Vector3 at = size.bladeAt;
    const float railX = size.bladeWidth / 2 + kRailGap + 0.05f;
    const float railLength = size.headerY - size.railsFromY, railY = (size.headerY + size.railsFromY) / 2;
    for (float side : {-1.0f, 1.0f}) {
        const std::string name = side < 0 ? "RailLeft" : "RailRight";
        // A channel open toward the blade: two flanges and the web behind them.
        for (float face : {-1.0f, 1.0f})
            Shape(name, rig, PrimitiveMesh::Box, palette::kRail, {side * railX, railY, at.z + face * 0.11f},
                  {0.12f, railLength, 0.06f});
        Shape(name, rig, PrimitiveMesh::Box, palette::kRail, {side * (railX + 0.08f), railY, at.z},
              {0.05f, railLength, 0.28f});
    }
    Shape("Header", rig, PrimitiveMesh::Box, palette::kIron, {0, size.headerY + 0.2f, at.z},
          {2 * railX + 0.5f, 0.4f, 0.42f});

    // Placed under the rig, not the blade, so that the blade's scale cannot stretch it.
    engine::GameObject* look = engine::GameObject::Create("SharpLook", rig);
    look->AddComponent<FollowsObject>()->target = &blade.transform();
    look->transform().set_position(at);
    BuildBladeLook(&look->transform(), size);
    // Only the renderer goes off; the object stays active and still drives the look and the ropes.
    if (auto* mesh = blade.GetComponent<engine::Renderer>()) mesh->set_enabled(false);

    for (float side : {-1.0f, 1.0f}) {
        // Lowered by the wheel's radius, 0.17, so that its rim touches the header's underside.
        const Vector3 pulley{side * kRopeX, size.headerY - 0.17f, at.z};
        Shape(side < 0 ? "PulleyLeft" : "PulleyRight", rig, PrimitiveMesh::Cylinder, palette::kBolt, pulley,
              {0.34f, 0.06f, 0.34f}, {90, 0, 0});
        engine::GameObject* rope =
            Shape(side < 0 ? "RopeLeft" : "RopeRight", rig, PrimitiveMesh::Cylinder, palette::kRope, pulley);
        auto* span = rope->AddComponent<RopeSpan>();
        span->from = pulley;
        span->holds = &blade.transform();
        // The centre of the eye in BuildBladeLook, measured from the blade's centre; change both
        // together or the rope misses its eye.
        span->at = {side * kRopeX, size.bladeHeight / 2 + 0.06f, 0};
    }
}

}  // namespace scenes::tug_of_war
