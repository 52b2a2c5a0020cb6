#include "scenes/honeycomb/HoneycombScene.h"

#include <cmath>
#include <numbers>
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
#include "scenes/LevelSounds.h"
#include "scenes/MainPanelScreen.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundCues.h"
#include "scenes/TumblingPiece.h"
#include "scenes/honeycomb/CandyLayout.h"
#include "scenes/honeycomb/CandyLook.h"
#include "scenes/honeycomb/CandyShake.h"
#include "scenes/honeycomb/CandyShapes.h"
#include "scenes/honeycomb/HoneycombAnimators.h"
#include "scenes/honeycomb/SugarScreen.h"
#include "sounds/SoundBank.h"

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
constexpr Color kCandy{0.93f, 0.63f, 0.21f};
constexpr Color kOutline{0.78f, 0.47f, 0.14f};
constexpr Color kStamp{0.66f, 0.38f, 0.10f};
constexpr Color kBubble{0.82f, 0.52f, 0.16f};
constexpr Color kCut{0.17f, 0.09f, 0.04f};
constexpr Color kHole{0.24f, 0.15f, 0.08f};
constexpr Color kCrack{0.22f, 0.11f, 0.04f};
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
GameObject* Piece(const char* name, Transform* parent, const PiecePose& pose, Vector3 size, Color color, int layer) {
    GameObject* piece = Shape(name, parent, PrimitiveMesh::Box, color, pose.position, size, {0, pose.yawDeg, 0});
    piece->layer = layer;
    piece->AddComponent<engine::SphereCollider>();
    return piece;
}

/// The candy's surface and the heights things lie at on it: the disc's top is a little under the
/// shape's, so the stamped shape stands out of it, and the marks lie on the disc.
constexpr float kDiscTop = kCellThickness / 2 - 0.0005f;
constexpr float kDiscBottom = -kCellThickness / 2;
constexpr float kTableTop = -0.005f;

/// What is seen of a shape (see CandyLook): the disc (a middle and a rim of twelve pieces that can
/// break off), a stamp over every outline piece, the hole under the shape, shown once it rises.
/// The carving's own pieces of the disc and of the outline lie under it, unseen.
void BuildCandyLook(GameObject* root, const ShapePlan& plan, GameObject* outline, GameObject* center, GameObject* disc) {
    GameObject* lookObject = GameObject::Create("Look", &root->transform());
    Transform* t = &lookObject->transform();
    auto* look = lookObject->AddComponent<CandyLook>();
    const float thickness = kDiscTop - kDiscBottom, middleY = (kDiscTop + kDiscBottom) / 2;
    constexpr float kRimFrom = 0.6f;  // of the radius: the ring piece's inner edge
    Shape("Middle", t, PrimitiveMesh::Cylinder, palette::kCandy, {0, middleY - 0.00002f, 0},
          {2 * kRimFrom * kDiscRadius + 0.002f, thickness / 2, 2 * kRimFrom * kDiscRadius + 0.002f});
    for (int i = 0; i < 12; ++i) {
        // Toffee is not all one colour: each piece a shade of its own.
        const float shade = 0.985f + 0.03f * Scatter(static_cast<unsigned>(i), 9);
        const Color color{palette::kCandy.r * shade, palette::kCandy.g * shade, palette::kCandy.b * shade};
        GameObject* piece = Shape("Rim" + std::to_string(i), t, PrimitiveMesh::RingPiece, color, {0, middleY, 0},
                                  {2 * kDiscRadius, thickness, 2 * kDiscRadius}, {0, -30.0f * static_cast<float>(i), 0});
        look->rim.push_back(&piece->transform());
    }

    // Honeycomb toffee is full of bubbles: pits in its top, off the stamp and off the shape. Those
    // on the rim belong to their piece and go with it when it breaks off.
    auto nearAny = [](Vector3 p, const std::vector<PiecePose>& poses, float distance) {
        for (const PiecePose& pose : poses)
            if (std::hypot(p.x - pose.position.x, p.z - pose.position.z) < distance) return true;
        return false;
    };
    for (unsigned n = 0, placed = 0; n < 120 && placed < 40; ++n) {
        const float r = kDiscRadius * (0.1f + 0.85f * std::sqrt(Scatter(n, 11)));
        const float a = 2 * std::numbers::pi_v<float> * Scatter(n, 12);
        const Vector3 p{r * std::cos(a), kDiscTop, r * std::sin(a)};
        const float seam = kRimFrom * kDiscRadius;
        if (std::fabs(r - seam) < 0.003f || nearAny(p, plan.layout.outline, 0.007f) ||
            nearAny(p, plan.layout.inside, 0.008f))
            continue;
        ++placed;
        const float size = 0.0022f + 0.0028f * Scatter(n, 13);
        GameObject* pit = Shape("Bubble", t, PrimitiveMesh::Cylinder, palette::kBubble, p,
                                {size, 0.00004f, size * (0.7f + 0.3f * Scatter(n, 14))}, {0, 360 * Scatter(n, 15), 0});
        if (r > seam) {
            const float step = 2 * std::numbers::pi_v<float> / 12;
            const int piece = static_cast<int>(std::lround((a < 0 ? a + 2 * std::numbers::pi_v<float> : a) / step)) % 12;
            pit->transform().SetParent(look->rim[static_cast<size_t>(piece)].get(), true);
        }
    }

    const Vector3 stamp{0.0022f, 0.0002f, kOutlinePitch * 1.1f};
    look->cutScale = {0.0036f, 0.0003f, kOutlinePitch * 1.15f};
    look->cutColor = palette::kCut;
    auto outlinePieces = outline->GetComponentsInChildren<engine::Collider>(true);
    for (size_t i = 0; i < plan.layout.outline.size(); ++i) {
        const PiecePose& pose = plan.layout.outline[i];
        GameObject* mark = Shape("Stamp", t, PrimitiveMesh::Box, palette::kStamp, {pose.position.x, kDiscTop, pose.position.z},
                                 stamp, {0, pose.yawDeg, 0});
        look->stamps.push_back(mark->GetComponent<engine::Renderer>());
        look->outline.push_back(outlinePieces[i]);
    }

    const Vector3 holeCell{kShapeCellPitch, 0.0002f, kShapeCellPitch};
    for (const PiecePose& pose : plan.layout.inside) {
        GameObject* cell = Shape("Hole", t, PrimitiveMesh::Box, palette::kHole, {pose.position.x, kDiscTop, pose.position.z},
                                 holeCell);
        cell->GetComponent<engine::Renderer>()->set_enabled(false);
        look->hole.push_back(cell->GetComponent<engine::Renderer>());
    }
    look->center = &center->transform();
    for (GameObject* part : {disc, center})
        for (engine::Collider* cell : part->GetComponentsInChildren<engine::Collider>(true))
            look->cells.push_back(&cell->transform());
    look->discRadius = kDiscRadius;
    look->crackY = kCellThickness / 2 + 0.0003f;
    look->crackColor = palette::kCrack;
    look->tableY = kTableTop + thickness / 2;

    // The carving's pieces under the disc are not seen: the stamps and the disc stand for them.
    for (GameObject* part : {outline, disc})
        for (engine::Renderer* unseen : part->GetComponentsInChildren<engine::Renderer>(true)) unseen->set_enabled(false);
    // The shape's cells are seen a hair wider than their pitch, so that it reads as one piece of
    // toffee, not a grid, in the disc and as it rises.
    constexpr float kClose = kShapeCellPitch / kShapeCellSize + 0.005f;
    for (engine::Collider* cell : center->GetComponentsInChildren<engine::Collider>(true)) {
        engine::Renderer* own = cell->GetComponent<engine::Renderer>();
        own->set_enabled(false);
        Shape("Face", &cell->transform(), PrimitiveMesh::Box, own->material().color, Vector3::zero(), {kClose, 1, kClose});
    }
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
        Piece("Cell", &center->transform(), pose, shapeCell, palette::kCandy, kSugar);
    GameObject* disc = GameObject::Create("Disc", &root->transform());
    for (const PiecePose& pose : plan.layout.outside)
        Piece("Cell", &disc->transform(), pose, cell, palette::kCandy, kSugar);

    BuildCandyLook(root, plan, outline, center, disc);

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
    Shape("Top", t, PrimitiveMesh::Box, palette::kTable, {0, kTableTop - 0.015f, 0}, {1.2f, 0.03f, 1.2f});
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
    crack->clip = sounds::Clip("Crack");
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

/// The needle scrapes while it moves along the outline; the whole candy gives way when pressed too long.
void AddCarvingSounds(SugarController* carving) {
    SoundCues* cues = AddLevelSounds("MusicHoneycomb");
    engine::Ref<SugarController> needle(carving);
    cues->While(
        [needle, lastProgress = 0.0f]() mutable {
            const float progress = needle ? needle->ProgressValue() : 0;
            const bool moving = progress > lastProgress;
            lastProgress = progress;
            return moving;
        },
        "NeedleScrape", 0.7f);
    cues->OnRise([needle] { return needle && needle->StaticCountTime() < -SugarController::kWarningSec; },
                 "CandyBreak");
}

}  // namespace

void BuildHoneycombScene() {
    BuildTable();
    GameObject* candy = GameObject::Create(kCandyName);
    std::vector<Sugar*> shapes;
    for (const ShapePlan& plan : ShapePlans()) shapes.push_back(BuildShape(&candy->transform(), plan));

    SugarController* carving = BuildNeedle(shapes);
    for (Sugar* shape : shapes) shape->transform().Find("Look")->gameObject().GetComponent<CandyLook>()->carving = carving;
    BuildCamera(carving->GetComponent<engine::Animator>());
    GameObject* canvas = BuildCanvas();
    carving->sugarUI = BuildSugarScreen(&canvas->transform(), carving);
    AddCarvingSounds(carving);
}

}  // namespace scenes::honeycomb
