#include "scenes/glass_bridge/GlassBridgeScene.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "flow/Timer.h"
#include "levels/glass_bridge/EndClick.h"
#include "levels/glass_bridge/HumanController2.h"
#include "levels/glass_bridge/InitGlassesBridge.h"
#include "levels/glass_bridge/JumpGlassController.h"
#include "levels/glass_bridge/Tips.h"
#include "levels/red_light/FllowCamera.h"
#include "platform/anim/Animator.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "scenes/HumanClips.h"
#include "scenes/HumanFigure.h"
#include "scenes/LevelSounds.h"
#include "scenes/PlayerTag.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundCues.h"
#include "scenes/VictoryPose.h"
#include "scenes/glass_bridge/BridgeCue.h"
#include "scenes/glass_bridge/ClearSight.h"
#include "scenes/glass_bridge/FallAway.h"
#include "scenes/glass_bridge/GlassBridgeAnimators.h"
#include "scenes/glass_bridge/PaneShatter.h"

namespace scenes::glass_bridge {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using kit::Shape;
using kit::Solid;

namespace palette {
constexpr Color kSky{0.10f, 0.12f, 0.22f};
constexpr Color kPlatform{0.83f, 0.80f, 0.74f};
constexpr Color kFinish{0.95f, 0.78f, 0.30f};
constexpr Color kChasm{0.05f, 0.05f, 0.08f};
constexpr Color kBeam{0.45f, 0.45f, 0.50f};
constexpr Color kGlass{0.66f, 0.88f, 0.97f, 0.34f};
constexpr Color kGlint{1.00f, 1.00f, 1.00f, 0.38f};
constexpr Color kFrame{0.58f, 0.62f, 0.68f};
constexpr Color kGlassTip{1.00f, 0.86f, 0.25f, 0.85f};
constexpr Color kShard{0.78f, 0.93f, 1.00f, 0.60f};
constexpr Color kPlayerSuit{0.15f, 0.45f, 0.75f};
constexpr Color kHint{0.96f, 0.98f, 1.00f};
constexpr Color kTooFar{0.90f, 0.10f, 0.12f};
}  // namespace palette

constexpr float kStartPosZ = 0.1f;
constexpr float kEndPosZ = kFirstRowZ + kRows * kRowSpacing;  // one row's spacing past the last row
constexpr Vector3 kPlayerSpawn{0, kSurfaceY, -3};
constexpr float kPieceMassKg = 1;
constexpr float kJumperMassKg = 1;
/// Marks laid on a pane: how far over its top, and how thick.
constexpr float kMarkLift = 0.012f;
constexpr float kMarkThickness = 0.01f;

float RowZ(int row) { return kFirstRowZ + static_cast<float>(row) * kRowSpacing; }

struct Layers {
    int glass, contestant, shard, chasm;
};

/// Contestants pass through each other (they share the start and often a pane). The shards of a
/// pane fall past them and past the chasm's floor, where fallen contestants come to rest: the
/// pieces of every broken pane resting there would keep the physics busy for nothing.
Layers DefineLayers() {
    Layers layers{engine::LayerMask::NameToLayer("Glass"), engine::LayerMask::Define("Contestant"),
                  engine::LayerMask::Define("Shard"), engine::LayerMask::Define("Chasm")};
    engine::Physics::IgnoreLayerCollision(layers.contestant, layers.contestant);
    engine::Physics::IgnoreLayerCollision(layers.shard, layers.contestant);
    engine::Physics::IgnoreLayerCollision(layers.shard, layers.chasm);
    return layers;
}

void BuildSurroundings(const Layers& layers) {
    GameObject* world = GameObject::Create("Surroundings");
    Transform* t = &world->transform();
    Solid("StartPlatform", t, palette::kPlatform, {0, kSurfaceY - 0.5f, -3.55f}, {7, 1, 8.9f});
    Solid("ChasmFloor", t, palette::kChasm, {0, -15.5f, 10}, {60, 1, 80})->layer = layers.chasm;
    // The rails the panes seem to rest on, from platform to platform; decoration only.
    constexpr float kRailFromZ = 0.9f, kRailToZ = 20.2f;
    for (float side : {-1.0f, 1.0f})
        Shape(side < 0 ? "RailLeft" : "RailRight", t, PrimitiveMesh::Box, palette::kBeam,
              {side * (kPaneX + kPaneWidth / 2 + 0.1f), -0.15f, (kRailFromZ + kRailToZ) / 2},
              {0.1f, 0.2f, kRailToZ - kRailFromZ});

    GameObject* start = GameObject::Create("StartPos");
    start->transform().set_position({0, kSurfaceY, kStartPosZ});
}

/// The shattered pane: three unseen strips in the pane's own units (the clone sits at the pane's origin,
/// under its scale), each a body of its own that is removed once it has fallen out of sight.
engine::Prefab ShatteredPane(int shardLayer) {
    return {"BrokeGlass", [shardLayer](Transform* parent) {
                GameObject* root = GameObject::Create("BrokeGlass", parent);
                int n = 0;
                for (float z : {-1 / 3.0f, 0.0f, 1 / 3.0f}) {
                    GameObject* piece = Shape("Shard" + std::to_string(n++), &root->transform(), PrimitiveMesh::Box,
                                              palette::kShard, {0, 0, z}, {0.96f, 1, 0.31f});
                    piece->layer = shardLayer;
                    piece->AddComponent<engine::BoxCollider>();
                    piece->AddComponent<engine::Rigidbody>()->mass = kPieceMassKg;
                    piece->AddComponent<FallAway>();
                    // The strips are the physics of the broken pane; what is seen of it are the
                    // shards PaneShatter throws.
                    piece->GetComponent<engine::Renderer>()->set_enabled(false);
                }
                return root;
            }};
}

std::vector<Material> GlassLook() { return {Material{"Glass", palette::kGlass, 0.9f}}; }
std::vector<Material> TipLook() { return {Material{"GlassTip", palette::kGlassTip, 0.9f}}; }

/// "GlassBridge": rows of two panes; InitGlassesBridge decides which pane of each row holds.
GameObject* BuildBridge(const Layers& layers) {
    GameObject* bridge = GameObject::Create("GlassBridge");
    for (int r = 0; r < kRows; ++r) {
        GameObject* row = GameObject::Create("Row" + std::to_string(r), &bridge->transform());
        row->transform().set_position({0, 0, RowZ(r)});
        for (int p = 0; p < 2; ++p) {
            GameObject* pane = Shape("Pane" + std::to_string(p), &row->transform(), PrimitiveMesh::Box, palette::kGlass,
                                     {p == 0 ? -kPaneX : kPaneX, 0, 0}, {kPaneWidth, kPaneThickness, kPaneWidth});
            pane->GetComponent<engine::Renderer>()->materials = GlassLook();
            pane->layer = layers.glass;
            pane->AddComponent<engine::BoxCollider>();
        }
    }
    bridge->AddComponent<InitGlassesBridge>()->_brokeGlass = ShatteredPane(layers.shard);
    return bridge;
}

/// What makes the panes read as glass, kept off the bridge's own objects (the level reads their
/// children): a steel frame round every pane, a glint across each that goes with its pane, and
/// each pane's shatter.
void BuildPaneLooks(GameObject* bridge) {
    constexpr float kBar = 0.08f, kBarHeight = 0.14f, kHalf = kPaneWidth / 2;
    GameObject* frames = GameObject::Create("PaneFrames");
    GameObject* looks = GameObject::Create("PaneLooks");
    for (int r = 0; r < kRows; ++r) {
        Transform* row = bridge->transform().GetChild(r);
        const float z = RowZ(r);
        // Cross bars before and behind the row, from the left pane's outer edge to the right's.
        for (float edge : {-kHalf, kHalf})
            Shape("Cross", &frames->transform(), PrimitiveMesh::Box, palette::kFrame, {0, 0, z + edge},
                  {2 * (kPaneX + kHalf) + kBar, kBarHeight, kBar});
        for (int p = 0; p < 2; ++p) {
            Transform* pane = row->GetChild(p);
            const float x = pane->position().x;
            for (float side : {-kHalf, kHalf})
                Shape("Side", &frames->transform(), PrimitiveMesh::Box, palette::kFrame, {x + side, 0, z},
                      {kBar, kBarHeight, kPaneWidth});

            GameObject* look = kit::Empty("Pane" + std::to_string(r) + "_" + std::to_string(p), &looks->transform(),
                                          pane->position());
            auto* shatter = look->AddComponent<PaneShatter>();
            shatter->pane = pane->gameObject().GetComponent<engine::Renderer>();
            shatter->shardColor = palette::kShard;
            shatter->paneWidth = kPaneWidth;
            shatter->key = static_cast<unsigned>(r * 2 + p + 1);
            // Two streaks of light across the top, as on a sheet of glass.
            const float lift = kSurfaceY + 0.004f;
            for (auto [offset, width, length] : {std::tuple{-0.12f, 0.07f, 0.95f}, std::tuple{0.1f, 0.035f, 0.55f}}) {
                GameObject* glint = Shape("Glint", &look->transform(), PrimitiveMesh::Box, palette::kGlint,
                                          {offset, lift, -offset}, {width, 0.004f, length}, {0, 45, 0});
                shatter->glints.push_back(glint->GetComponent<engine::Renderer>());
            }
        }
    }
}

/// The finishing platform, tapped to jump onto it, with the landing spot and four winning spots.
void BuildFinish() {
    GameObject* platform = Solid("EndPlatform", nullptr, palette::kFinish, {0, kSurfaceY - 0.5f, 23.6f}, {7, 1, 6.8f});
    GameObject* end = GameObject::Create("EndPos");
    end->transform().set_position({0, kSurfaceY, kEndPosZ});
    platform->AddComponent<EndClick>()->endPos = &end->transform();

    GameObject* win = GameObject::Create("WinPos");
    const Vector3 spots[] = {{-2.4f, kSurfaceY, 24}, {-0.8f, kSurfaceY, 25.2f}, {0.8f, kSurfaceY, 25.2f},
                             {2.4f, kSurfaceY, 24}};
    for (int i = 0; i < 4; ++i) {
        GameObject* spot = GameObject::Create("Spot" + std::to_string(i), &win->transform());
        spot->transform().set_position(spots[i]);
    }
}

/// A contestant: a body of 1 kg that does not tip over, a box around the figure, the jumper's animator and pose.
GameObject* BuildJumper(std::string name, Transform* parent, Vector3 position, int layer, Color suit,
                        const std::shared_ptr<engine::AnimatorController>& controller) {
    GameObject* jumper = GameObject::Create(std::move(name), parent);
    jumper->transform().set_position(position);
    jumper->layer = layer;
    HumanFigure figure = BuildHumanFigure(&jumper->transform(), InSuit(suit));
    // A box rather than a capsule: it stands as steadily on a pane, and box-on-box contacts are
    // the cheapest the physics has (a dozen contestants touch something on every step).
    auto* shape = jumper->AddComponent<engine::BoxCollider>();
    shape->center = {0, 0.95f, 0};
    shape->size = {0.6f, 1.9f, 0.6f};
    auto* rigidbody = jumper->AddComponent<engine::Rigidbody>();
    rigidbody->mass = kJumperMassKg;
    rigidbody->constraints = engine::RigidbodyConstraints::FreezeRotation;
    jumper->AddComponent<engine::Animator>()->controller = controller;
    RigHumanFigure(jumper, figure, HumanClips());
    return jumper;
}

JumpGlassController* BuildPlayer(const Layers& layers, Timer* clock,
                                 const std::shared_ptr<engine::AnimatorController>& controller) {
    GameObject* player = BuildJumper("Player", nullptr, kPlayerSpawn, layers.contestant, palette::kPlayerSuit, controller);
    player->tag = "Player";
    // The player's jumper has no win state of its own: it celebrates in the drawing only.
    AddVictoryPose(*player, &player->transform().Find("Body")->gameObject());
    auto* jumper = player->AddComponent<JumpGlassController>();
    jumper->startPos = &GameObject::Find("StartPos")->transform();
    jumper->normalColor = GlassLook();
    jumper->tipColor = TipLook();
    jumper->timer = clock;
    return jumper;
}

/// The computer contestants wait in rows at the back of the start platform.
void BuildComputerJumpers(const Layers& layers, const std::shared_ptr<engine::AnimatorController>& controller,
                          JumpGlassController& player) {
    GameObject* group = GameObject::Create("Humans");
    // They wait behind the player, between it and the camera: none may hide it.
    auto* sight = player.gameObject().AddComponent<ClearSight>();
    sight->player = &player.transform();
    for (int i = 0; i < kComputerJumpers; ++i) {
        float x = -2.4f + 1.2f * static_cast<float>(i % 5);
        float z = -4.8f - 1.1f * static_cast<float>(i / 5);
        GameObject* jumper = BuildJumper("Human (" + std::to_string(i + 1) + ")", &group->transform(),
                                         {x, kSurfaceY, z}, layers.contestant, kTracksuit, controller);
        sight->others.emplace_back(&jumper->transform().Find("Body")->gameObject());
    }
    group->AddComponent<HumanController2>();
}

/// A flat mark of thin bars lying on a pane's top at `centre`: each bar is (x, z, length along z,
/// width, turn about the vertical in degrees).
struct Bar {
    float x, z, length, width, turn;
};
GameObject* FlatMark(std::string name, Transform* parent, Vector3 centre, std::initializer_list<Bar> bars, Color color) {
    GameObject* mark = kit::Empty(std::move(name), parent, centre + Vector3{0, kSurfaceY + kMarkLift, 0});
    int n = 0;
    for (const Bar& bar : bars)
        Shape("Bar" + std::to_string(n++), &mark->transform(), PrimitiveMesh::Box, color, {bar.x, 0, bar.z},
              {bar.width, kMarkThickness, bar.length}, {0, bar.turn, 0});
    return mark;
}

/// "Tap a pane of the next row": laid on each pane of the first row, a white frame round its edge
/// and a chevron pointing across the bridge, in a colour of its own (not the yellow of the
/// safe-path flash and of the player's marker), so that it favours neither pane. Drawn on the
/// panes themselves, it cannot be read as marking the row behind. Each pane's hint shows until the
/// player chooses a first jump, or its pane breaks.
std::vector<GameObject*> BuildTips(Transform* firstRow, JumpGlassController* player) {
    GameObject* group = GameObject::Create("Tips");
    constexpr float kEdge = kPaneWidth / 2 - 0.06f, kSide = kPaneWidth - 0.12f, kFrame = 0.07f;
    std::vector<GameObject*> hints;
    for (int p = 0; p < 2; ++p) {
        Transform* pane = firstRow->GetChild(p);
        GameObject* hint = FlatMark("Pane" + std::to_string(p), &group->transform(), pane->position(),
                                    {{-kEdge, 0, kSide, kFrame, 0},
                                     {kEdge, 0, kSide, kFrame, 0},
                                     {0, -kEdge, kSide, kFrame, 90},
                                     {0, kEdge, kSide, kFrame, 90},
                                     {-0.12f, 0.02f, 0.38f, 0.1f, 45},
                                     {0.12f, 0.02f, 0.38f, 0.1f, -45}},
                                    palette::kHint);
        auto* tips = hint->AddComponent<Tips>();
        tips->target = pane;
        tips->player = player;
        hints.push_back(hint);
    }
    return hints;
}

/// The line under the clock and the red cross it lays on a pane tapped out of reach.
BridgeCue* BuildCue(Transform* canvas) {
    GameObject* holder = GameObject::Create("Cue", canvas);
    holder->AddComponent<engine::RectTransform>()->StretchToParent();
    GameObject* plate = kit::UiElement("Plate", &holder->transform(), {0.5f, 1}, {0, -270}, {960, 110});
    auto* cue = holder->AddComponent<BridgeCue>();
    cue->plate = plate;
    cue->background = kit::UiBackdrop(plate, Color{0, 0, 0, 0.6f});
    cue->text = kit::UiCaption("Text", &plate->transform(), BridgeCue::kHint, 48, Color::white(), {0.5f, 0.5f}, {0, 0},
                               {960, 110});
    plate->SetActive(false);
    constexpr float kArm = kPaneWidth * 0.9f;
    GameObject* at = GameObject::Create("TooFar");  // moved to the pane's centre
    cue->crossAt = &at->transform();
    cue->cross = FlatMark("Cross", &at->transform(), Vector3::zero(), {{0, 0, kArm, 0.24f, 45}, {0, 0, kArm, 0.24f, -45}},
                          palette::kTooFar);
    cue->cross->SetActive(false);
    return cue;
}

/// Behind and above the player, looking down the bridge; it follows the player.
void BuildCamera(GameObject& player) {
    GameObject& camera =
        kit::MainCamera(kPlayerSpawn + Vector3{0, 5.5f, -6}, kPlayerSpawn + Vector3{0, 0, 7}, palette::kSky)->gameObject();
    camera.AddComponent<FllowCamera>()->target = &player;
}

constexpr MainPanelTexts kTexts{
    "GLASS BRIDGE",
    "Cross the bridge before the time runs out. One pane of each row breaks.",
    "1 / 2\n\nTap the glass pane you want to jump to,\none row at a time.\nAt the end, tap the platform.",
    "2 / 2\n\nWatch the safe path flash at the start,\nand watch the others cross: the panes they break "
    "are gone,\nthe panes they land on hold.",
    "You made it across the bridge.",
    "The glass gave way under you.",
    "The clock ran out before you crossed.",
};

/// A jumper's push-off and landing, read from its body's vertical speed: up fast is a jump, a fall
/// that stops is a landing.
void AddJumpSounds(SoundCues* cues, GameObject* jumper, float volume) {
    engine::Ref<engine::Rigidbody> body(jumper->GetComponent<engine::Rigidbody>());
    cues->Every([cues, body, volume, airborne = false, falling = false]() mutable {
        if (!body) return;
        const float upSpeed = body->velocity().y;
        if (!airborne && upSpeed > 2.5f) {
            airborne = true;
            falling = false;
            cues->Play("Jump", volume, 1, 0.06f);
        }
        if (airborne && upSpeed < -1) falling = true;
        if (airborne && falling && upSpeed > -0.3f) {
            airborne = false;
            cues->Play("Land", volume, 1, 0.08f);
        }
    });
}

/// Every pane cracks and bursts when its shattered clone shows; the jumpers jump and land.
void AddBridgeSounds(GameObject* bridge, GameObject* player) {
    SoundCues* cues = AddLevelSounds("MusicGlassBridge");
    // One watcher reads every pane once a frame, in the bridge's order, each pane's crack before its burst.
    struct Pane {
        engine::Ref<Transform> pane;
        bool shattered = false;
    };
    std::vector<Pane> panes;
    for (int r = 0; r < kRows; ++r)
        for (int p = 0; p < 2; ++p) panes.push_back({bridge->transform().GetChild(r)->GetChild(p)});
    cues->Every([cues, panes = std::move(panes), firstReading = true]() mutable {
        for (Pane& watched : panes) {
            const Transform* pane = watched.pane.get();
            const bool shattered = pane && pane->childCount() > 0 && pane->GetChild(0)->gameObject().activeSelf();
            if (shattered && !watched.shattered && !firstReading) {  // not for a pane broken from the start
                cues->Play("GlassCrack", 0.8f, 1, 0.05f);
                cues->Play("GlassShatter", 1, 1, 0.05f);
            }
            watched.shattered = shattered;
        }
        firstReading = false;
    });
    AddJumpSounds(cues, player, 1);
    if (GameObject* group = GameObject::Find("Humans"))
        for (int i = 0; i < group->transform().childCount(); ++i)
            AddJumpSounds(cues, &group->transform().GetChild(i)->gameObject(), 0.35f);
}

}  // namespace

void BuildGlassBridgeScene() {
    Layers layers = DefineLayers();
    BuildSurroundings(layers);
    GameObject* bridge = BuildBridge(layers);
    BuildPaneLooks(bridge);
    BuildFinish();

    GameObject* canvas = BuildCanvas();
    Timer* clock = BuildClock(&canvas->transform(), kClockSec);
    BridgeCue* cue = BuildCue(&canvas->transform());
    PlayerTag* tag = BuildPlayerTag(&canvas->transform(), nullptr);
    BuildMainPanel(&canvas->transform(), kTexts, clock);

    auto controller = MakeJumperController();
    JumpGlassController* player = BuildPlayer(layers, clock, controller);
    BuildComputerJumpers(layers, controller, *player);
    cue->player = player;
    for (GameObject* hint : BuildTips(bridge->transform().GetChild(0), player)) cue->hints.push_back(hint);
    tag->target = &player->transform();
    BuildCamera(player->gameObject());
    AddBridgeSounds(bridge, &player->gameObject());
}

}  // namespace scenes::glass_bridge
