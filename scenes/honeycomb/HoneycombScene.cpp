#include "scenes/honeycomb/HoneycombScene.h"

#include <string>
#include <vector>

#include "levels/honeycomb/Sugar.h"
#include "levels/honeycomb/SugarController.h"
#include "levels/honeycomb/SugarUI.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "scenes/MainPanelScreen.h"
#include "scenes/SceneKit.h"
#include "scenes/honeycomb/CandyLayout.h"
#include "scenes/honeycomb/CandyShake.h"
#include "scenes/honeycomb/CandyShapes.h"
#include "scenes/honeycomb/CrackSound.h"
#include "scenes/honeycomb/HoneycombAnimators.h"
#include "scenes/honeycomb/SugarScreen.h"

namespace scenes::honeycomb {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vector3;
using kit::Shape;
using SugarHoneycombs::Scripts::Sugar;
using SugarHoneycombs::Scripts::SugarController;

namespace palette {
constexpr Color kTable{0.20f, 0.13f, 0.09f};
constexpr Color kTin{0.52f, 0.55f, 0.60f};
constexpr Color kCandy{0.95f, 0.70f, 0.27f};
constexpr Color kShapeCandy{0.98f, 0.78f, 0.36f};
constexpr Color kOutline{0.78f, 0.47f, 0.14f};
constexpr Color kSteel{0.82f, 0.84f, 0.88f};
constexpr Color kBead{0.90f, 0.22f, 0.42f};
}  // namespace palette

/// The shape's outline and its pieces, laid out once per process: the layout is the same every load.
struct ShapePlan {
    CandyShape shape;
    CandyLayout layout;
};

const std::vector<ShapePlan>& ShapePlans() {
    static const std::vector<ShapePlan> plans = [] {
        std::vector<ShapePlan> out;
        for (CandyShape& shape : CandyShapes()) {
            CandyLayout layout = LayOutCandy(shape.outline);
            out.push_back({std::move(shape), std::move(layout)});
        }
        return out;
    }();
    return plans;
}

/// One candy piece: a small box to look at, with a sphere as its collision shape on `layer` (the
/// needle's sphere against a sphere is the cheapest test the physics has, and the needle asks
/// every frame).
void Piece(const char* name, Transform* parent, const PiecePose& pose, Vector3 size, Color color, int layer) {
    GameObject* piece = Shape(name, parent, PrimitiveMesh::Box, color, pose.position, size, {0, pose.yawDeg, 0});
    piece->layer = layer;
    piece->AddComponent<engine::SphereCollider>();
}

/// A shape's object, inactive until picked: "Outline" (layer "SugarOut"), "Center" (the shape,
/// which rises) and "Disc" (the rest), both on the layer "Sugar".
Sugar* BuildShape(Transform* candy, const ShapePlan& plan) {
    static const int kSugar = engine::LayerMask::NameToLayer("Sugar");
    static const int kSugarOut = engine::LayerMask::NameToLayer("SugarOut");
    GameObject* root = GameObject::Create(plan.shape.name, candy);
    const Vector3 cell{kCellSize, kCellThickness, kCellSize};
    const Vector3 shapeCell{kShapeCellSize, kCellThickness, kShapeCellSize};
    const Vector3 stroke{kOutlineSize, kOutlineThickness, kOutlineSize};

    GameObject* outline = GameObject::Create("Outline", &root->transform());
    for (const PiecePose& pose : plan.layout.outline)
        Piece("Line", &outline->transform(), pose, stroke, palette::kOutline, kSugarOut);
    GameObject* center = GameObject::Create("Center", &root->transform());
    for (const PiecePose& pose : plan.layout.inside)
        Piece("Cell", &center->transform(), pose, shapeCell, palette::kShapeCandy, kSugar);
    GameObject* disc = GameObject::Create("Disc", &root->transform());
    for (const PiecePose& pose : plan.layout.outside)
        Piece("Cell", &disc->transform(), pose, cell, palette::kCandy, kSugar);

    auto* sugar = root->AddComponent<Sugar>();
    sugar->path = plan.shape.outline;
    sugar->center = center;
    root->SetActive(false);
    return sugar;
}

/// The table and the round tin the candy was poured into.
void BuildTable() {
    GameObject* table = GameObject::Create("Table");
    Transform* t = &table->transform();
    Shape("Top", t, PrimitiveMesh::Box, palette::kTable, {0, -0.02f, 0}, {1.2f, 0.03f, 1.2f});
    constexpr float kTinHeight = 0.002f, kCandyBottom = -kCellThickness / 2;
    Shape("Tin", t, PrimitiveMesh::Cylinder, palette::kTin, {0, kCandyBottom - kTinHeight / 2 - 0.0001f, 0},
          {2 * kDiscRadius + 0.03f, kTinHeight / 2, 2 * kDiscRadius + 0.03f});
}

/// The needle: SugarController on an object whose origin is the tip, leaning away to the right
/// like a needle held in the right hand.
SugarController* BuildNeedle(const std::vector<Sugar*>& shapes) {
    GameObject* needle = GameObject::Create(kNeedleName);
    GameObject* lean = GameObject::Create("Lean", &needle->transform());
    lean->transform().set_localEulerAngles({20, 0, -30});
    constexpr float kShaftLength = 0.12f;
    Shape("Shaft", &lean->transform(), PrimitiveMesh::Cylinder, palette::kSteel, {0, kShaftLength / 2, 0},
          {0.0022f, kShaftLength / 2, 0.0022f});
    Shape("Bead", &lean->transform(), PrimitiveMesh::Sphere, palette::kBead, {0, kShaftLength, 0},
          {0.009f, 0.009f, 0.009f});

    needle->AddComponent<engine::Animator>()->controller = MakeNeedleController();
    auto* crack = needle->AddComponent<engine::AudioSource>();
    crack->clip = CrackSound();
    crack->playOnAwake = false;

    auto* carving = needle->AddComponent<SugarController>();
    carving->speed = kNeedleSpeed;
    carving->audioSource = crack;
    for (Sugar* sugar : shapes) carving->allSugar.push_back(sugar);
    return carving;
}

/// Above the candy, from the player's side, the whole disc in view; it shakes with the candy.
void BuildCamera(engine::Animator* shaker) {
    engine::Camera* view = kit::MainCamera({0, 0.34f, -0.17f}, {0, 0, 0.012f}, palette::kTable);
    view->nearClipPlane = 0.01f;
    view->farClipPlane = 5;
    view->gameObject().AddComponent<CandyShake>()->shaker = shaker;
}

}  // namespace

void BuildHoneycombScene() {
    BuildTable();
    GameObject* candy = GameObject::Create(kCandyName);
    std::vector<Sugar*> shapes;
    for (const ShapePlan& plan : ShapePlans()) shapes.push_back(BuildShape(&candy->transform(), plan));

    SugarController* carving = BuildNeedle(shapes);
    BuildCamera(carving->GetComponent<engine::Animator>());
    GameObject* canvas = BuildCanvas();
    carving->sugarUI = BuildSugarScreen(&canvas->transform(), carving);
}

}  // namespace scenes::honeycomb
