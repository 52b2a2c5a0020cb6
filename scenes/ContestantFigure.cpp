/*
 * Assembles six coloured primitives under a new "Body" object and returns it, so that moving,
 * turning or scaling the body carries the whole figure and leaves the contestant's own transform
 * alone.
 */
#include "scenes/ContestantFigure.h"

#include "scenes/SceneKit.h"

namespace scenes {

namespace {

constexpr engine::Color kPatch{0.97f, 0.97f, 0.95f};
constexpr engine::Color kSkin{1.00f, 0.84f, 0.70f};
constexpr engine::Color kHair{0.08f, 0.06f, 0.05f};
constexpr engine::Color kShoe{0.95f, 0.95f, 0.95f};

}  // namespace

engine::GameObject* BuildContestantFigure(engine::Transform* contestant, engine::Color tracksuit) {
    using engine::PrimitiveMesh;
    using kit::Shape;
    engine::GameObject* body = engine::GameObject::Create("Body", contestant);
    engine::Transform* b = &body->transform();
    Shape("Torso", b, PrimitiveMesh::Capsule, tracksuit, {0, 0.95f, 0}, {0.55f, 0.62f, 0.4f});
    // The figure faces +z, so the negative z puts the patch on its back, half the torso's 0.4
    // depth behind the centre.
    Shape("Patch", b, PrimitiveMesh::Box, kPatch, {0, 1.15f, -0.2f}, {0.3f, 0.22f, 0.02f});
    Shape("Head", b, PrimitiveMesh::Sphere, kSkin, {0, 1.78f, 0}, {0.36f, 0.4f, 0.36f});
    Shape("Hair", b, PrimitiveMesh::Sphere, kHair, {0, 1.86f, -0.03f}, {0.37f, 0.28f, 0.37f});
    Shape("ShoeLeft", b, PrimitiveMesh::Box, kShoe, {-0.13f, 0.05f, 0.05f}, {0.14f, 0.1f, 0.28f});
    Shape("ShoeRight", b, PrimitiveMesh::Box, kShoe, {0.13f, 0.05f, 0.05f}, {0.14f, 0.1f, 0.28f});
    return body;
}

}  // namespace scenes
