#include "scenes/tug_of_war/TugOfWarScene.h"

#include <memory>
#include <string>

#include "flow/LevelOutcome.h"
#include "levels/tug_of_war/CameraMov.h"
#include "levels/tug_of_war/ClickHint.h"
#include "levels/tug_of_war/ClickSensor.h"
#include "levels/tug_of_war/Footing.h"
#include "levels/tug_of_war/MyTeam.h"
#include "levels/tug_of_war/Prisoner.h"
#include "levels/tug_of_war/SharpController.h"
#include "levels/tug_of_war/TeamMgr.h"
#include "platform/anim/Animator.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "scenes/FadesAtResult.h"
#include "scenes/HumanFigure.h"
#include "scenes/LevelSounds.h"
#include "scenes/MainPanelScreen.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenStyle.h"
#include "scenes/SoundCues.h"
#include "scenes/VictoryPose.h"
#include "scenes/tug_of_war/BladeRig.h"
#include "scenes/tug_of_war/BladeWeight.h"
#include "scenes/tug_of_war/ForceMarkerTint.h"
#include "scenes/tug_of_war/PullerLook.h"
#include "scenes/tug_of_war/TugOfWarAnimators.h"

namespace scenes::tug_of_war {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using kit::Shape;
using kit::Solid;

namespace palette {
constexpr Color kSky{0.08f, 0.09f, 0.16f};
constexpr Color kPlatform{0.78f, 0.74f, 0.68f};
constexpr Color kPlatformSide{0.55f, 0.50f, 0.46f};
constexpr Color kEdgeStripe{0.95f, 0.78f, 0.20f};
constexpr Color kPit{0.36f, 0.31f, 0.27f};
constexpr Color kRope{0.86f, 0.72f, 0.48f};
constexpr Color kFlag{0.92f, 0.18f, 0.22f};
constexpr Color kEnemySuit{0.18f, 0.32f, 0.80f};
constexpr Color kSteel{0.80f, 0.83f, 0.88f};
constexpr Color kFrame{0.30f, 0.28f, 0.30f};
constexpr Color kGaugeFrame{0, 0, 0, 0.6f};
constexpr Color kBand{0.20f, 0.80f, 0.35f, 0.75f};
constexpr Color kBandMarker{0.95f, 0.95f, 0.95f};
constexpr Color kHand{1.00f, 0.84f, 0.70f};
}  // namespace palette

constexpr float kPlatformEndZ = 32;  // the winning team slides back this far at most
constexpr float kPlatformWidth = 5;
constexpr float kDropFloorY = -8;
constexpr float kRopeY = 1.0f;
constexpr float kBladeZ = 1.1f;
constexpr float kBladeY = 6;
constexpr float kBladeHeight = 1.4f;
constexpr float kContestantMassKg = 1;
constexpr float kBladeMassKg = 5;

/// The solids the two teams stand on.
struct Platforms {
    engine::BoxCollider* player;
    engine::BoxCollider* enemy;
};

/// The two raised platforms, the drop between them and its floor, and the trigger "wall00" where
/// the fallen land.
Platforms BuildSurroundings() {
    Platforms platforms{};
    GameObject* world = GameObject::Create("Surroundings");
    Transform* t = &world->transform();
    const float height = -kDropFloorY, length = kPlatformEndZ - kEdgeZ;
    for (float side : {-1.0f, 1.0f}) {
        const float middleZ = side * (kEdgeZ + length / 2);
        GameObject* platform = Solid(side < 0 ? "PlayerPlatform" : "EnemyPlatform", t, palette::kPlatform,
                                     {0, -height / 2, middleZ}, {kPlatformWidth, height, length});
        (side < 0 ? platforms.player : platforms.enemy) = platform->GetComponent<engine::BoxCollider>();
        // The face over the drop, and a stripe along its edge, so that the edge shows from afar.
        Shape(side < 0 ? "PlayerWall" : "EnemyWall", t, PrimitiveMesh::Box, palette::kPlatformSide,
              {0, -height / 2, side * (kEdgeZ - 0.01f)}, {kPlatformWidth, height - 0.02f, 0.02f});
        Shape(side < 0 ? "PlayerEdge" : "EnemyEdge", t, PrimitiveMesh::Box, palette::kEdgeStripe,
              {0, 0.005f, side * (kEdgeZ + 0.2f)}, {kPlatformWidth, 0.01f, 0.4f});
    }
    Solid("DropFloor", t, palette::kPit, {0, kDropFloorY - 0.5f, 0}, {30, 1, 80});
    GameObject* wall = GameObject::Create("wall00", t);
    // Thin, on the floor, so that the fallen are frozen where they lie.
    wall->transform().set_position({0, kDropFloorY + 0.15f, 0});
    auto* trigger = wall->AddComponent<engine::BoxCollider>();
    trigger->size = {kPlatformWidth + 4, 0.3f, 2 * kEdgeZ + 1};
    trigger->isTrigger = true;
    return platforms;
}

/// A contestant of a team: a body of 1 kg that does not tip over, a box around the figure, the
/// puller's animator and pose. It is kinematic, carried by its team, while it stands on its
/// platform, and falls as a dynamic body once it is past the edge (`Footing`): ten dynamic boxes
/// sliding on the platforms would cost the physics a box-box test and a solve each in every step.
void BuildContestant(int index, Transform* team, float z, float facingDeg, Color suit, int layer,
                     engine::BoxCollider* platform, const std::shared_ptr<engine::AnimatorController>& controller) {
    GameObject* contestant = GameObject::Create("Prisoner (" + std::to_string(index + 1) + ")", team);
    contestant->layer = layer;
    // Either side of the rope in turn.
    contestant->transform().set_localPosition({index % 2 == 0 ? 0.3f : -0.3f, 0, z});
    contestant->transform().set_localEulerAngles({0, facingDeg, 0});
    HumanFigure figure = BuildHumanFigure(&contestant->transform(), InSuit(suit));
    auto* shape = contestant->AddComponent<engine::BoxCollider>();
    shape->center = {0, 0.95f, 0};
    shape->size = {0.6f, 1.9f, 0.6f};
    auto* rigidbody = contestant->AddComponent<engine::Rigidbody>();
    rigidbody->mass = kContestantMassKg;
    rigidbody->constraints = engine::RigidbodyConstraints::FreezeRotation;
    rigidbody->isKinematic = true;
    contestant->AddComponent<TugOfWar::Footing>()->platform = platform;
    contestant->AddComponent<engine::Animator>()->controller = controller;
    contestant->AddComponent<TugOfWar::Prisoner>();
    RigPuller(contestant, figure, index % kLyingVariants);
}

/// The match: both teams facing each other over the drop, and the rope between them.
TugOfWar::TeamMgr* BuildMatch(const Platforms& platforms) {
    const int layer = engine::LayerMask::Define("Contestant");
    engine::Physics::IgnoreLayerCollision(layer, layer);
    auto controller = MakePullerController();

    GameObject* match = GameObject::Create("TugOfWar");
    // Before the contestants: a fall they report in a frame decides the match in the next one.
    auto* teamMgr = match->AddComponent<TugOfWar::TeamMgr>();
    Transform* m = &match->transform();
    GameObject* mine = GameObject::Create("team00", m);
    GameObject* theirs = GameObject::Create("team01", m);
    for (int i = 0; i < kTeamSize; ++i) {
        const float fromMiddle = kFirstZ + kSpacing * static_cast<float>(i);
        BuildContestant(i, &mine->transform(), -fromMiddle, 0, kTracksuit, layer, platforms.player, controller);
        // The player's team has no win state of its own: it celebrates in the drawing only.
        GameObject* puller = &mine->transform().children().back()->gameObject();
        AddVictoryPose(*puller, &puller->transform().Find("Body")->gameObject());
        BuildContestant(i, &theirs->transform(), fromMiddle, 180, palette::kEnemySuit, layer, platforms.enemy,
                        controller);
    }
    mine->AddComponent<TugOfWar::MyTeam>();

    GameObject* rope = GameObject::Create("rope", m);
    rope->transform().set_localPosition({0, kRopeY, 0});
    const float ropeLength = 2 * (kFirstZ + kSpacing * kTeamSize);
    Shape("Line", &rope->transform(), PrimitiveMesh::Cylinder, palette::kRope, {0, 0, 0},
          {0.08f, ropeLength / 2, 0.08f}, {90, 0, 0});
    Shape("Flag", &rope->transform(), PrimitiveMesh::Box, palette::kFlag, {0, -0.3f, 0}, {0.05f, 0.5f, 0.3f});
    return teamMgr;
}

/// The blade on its frame over the enemy's edge; it drops when the match is won. The frame stands
/// on the enemy's platform, behind its edge, and holds the blade's rails out over the drop; how the
/// blade and its rails look is BladeRig's, how the blade moves is its body's.
void BuildBlade() {
    constexpr float kFrameZ = kEdgeZ + 0.7f, kBeamY = kBladeY + 1.5f;
    GameObject* rig = GameObject::Create("SharpRig");
    Transform* t = &rig->transform();
    for (float side : {-1.0f, 1.0f}) {
        Shape(side < 0 ? "PostLeft" : "PostRight", t, PrimitiveMesh::Box, palette::kFrame,
              {side * (kPlatformWidth / 2 - 0.2f), kBeamY / 2, kFrameZ}, {0.3f, kBeamY, 0.3f});
        Shape(side < 0 ? "ArmLeft" : "ArmRight", t, PrimitiveMesh::Box, palette::kFrame,
              {side * (kPlatformWidth / 2 - 0.2f), kBeamY, (kFrameZ + kBladeZ) / 2}, {0.3f, 0.3f, kFrameZ - kBladeZ + 0.3f});
    }
    Shape("Beam", t, PrimitiveMesh::Box, palette::kFrame, {0, kBeamY, kFrameZ}, {kPlatformWidth, 0.3f, 0.3f});
    GameObject* blade = Solid("Sharp", t, palette::kSteel, {0, kBladeY, kBladeZ}, {kPlatformWidth, kBladeHeight, 0.08f});
    auto* body = blade->AddComponent<engine::Rigidbody>();
    body->mass = kBladeMassKg;
    body->useGravity = false;
    body->constraints = engine::RigidbodyConstraints::FreezeRotation;
    blade->AddComponent<BladeWeight>()->body = body;
    rig->AddComponent<TugOfWar::SharpController>()->mTheSharp = blade;
    BuildBladeRig(t, *blade, {kPlatformWidth, kBladeHeight, {0, kBladeY, kBladeZ}, kDropFloorY, kBeamY - 0.2f});
}

/// A plain UI rectangle that only decorates.
engine::Image* Bar(const char* name, Transform* parent, Color color, Vector2 position, Vector2 size) {
    return kit::UiBackdrop(kit::UiElement(name, parent, style::kCentre, position, size), color);
}

engine::RectTransform* RectOf(engine::Image* image) { return image->GetComponent<engine::RectTransform>(); }

/// The force gauge at the right edge: 0 at the bottom, 100 at the top of its 500 units, drawn
/// larger on the screen by its scale.
TugOfWar::ClickSensor* BuildGauge(Transform* canvas) {
    constexpr float kScale = 1.3f;
    GameObject* gauge = kit::UiElement("Gauge", canvas, {1, 0.5f}, {-120, -40}, {120, 560});
    gauge->transform().set_localScale({kScale, kScale, 1});
    Transform* g = &gauge->transform();
    Bar("Frame", g, palette::kGaugeFrame, {0, 0}, {70, TugOfWar::ClickSensor::kGaugeUnits + 40});
    auto* sensor = gauge->AddComponent<TugOfWar::ClickSensor>();
    sensor->mMid = RectOf(Bar("Band", g, palette::kBand, {0, 0}, {70, 100}));
    sensor->mLowSign = RectOf(Bar("Lower", g, palette::kBandMarker, {0, -50}, {100, 8}));
    sensor->mUpSign = RectOf(Bar("Upper", g, palette::kBandMarker, {0, 50}, {100, 8}));
    engine::Image* force = Bar("Force", g, Color::white(), {0, 0}, {130, 22});
    sensor->mSign = RectOf(force);
    auto* tint = gauge->AddComponent<ForceMarkerTint>();
    tint->force = sensor->mSign;
    tint->lower = sensor->mLowSign;
    tint->upper = sensor->mUpSign;
    tint->marker = force;
    kit::UiCaption("Label", g, "FORCE", 34, style::kWhite, style::kCentre, {0, -310}, {160, 50});
    AddFadesAtResult(*gauge);
    return sensor;
}

/// One pose of the tapping hand: a palm and a finger, pressed lower in the second pose.
void BuildHandPose(const char* name, Transform* hint, float drop, bool tapping) {
    GameObject* pose = kit::UiElement(name, hint, style::kCentre, {0, -drop}, {200, 260});
    Transform* p = &pose->transform();
    Bar("Finger", p, palette::kHand, {0, 60}, {34, 110});
    Bar("Palm", p, palette::kHand, {10, -20}, {96, 100});
    if (tapping) Bar("Touch", p, Color{1, 1, 1, 0.6f}, {0, 130}, {90, 14});
}

/// The tapping hint under the gauge: the hand in two poses and a word of what to do. It keeps to
/// the bottom corner, clear of the start page's guide text and of the page's controls.
GameObject* BuildHint(Transform* canvas) {
    GameObject* hint = kit::UiElement("click", canvas, {1, 0}, {-110, 230}, {200, 380});
    AddFadesAtResult(*hint);
    Transform* h = &hint->transform();
    kit::UiCaption("Words", h, "TAP!", 64, style::kWhite, style::kCentre, {0, 150}, {200, 90});
    BuildHandPose("thumb0", h, 0, false);
    BuildHandPose("thumb1", h, 24, true);
    hint->transform().Find("thumb1")->gameObject().SetActive(false);
    hint->AddComponent<TugOfWar::ClickHint>();
    return hint;
}

/// Behind and above the player's team, looking along the rope over the drop; it follows the rope
/// and, once the match is decided, glides in a straight line to a viewpoint out beside the drop,
/// 13 units off its open side and 3 up, from which the losing team's edge, the drop and the blade
/// fill the view. The straight way there from behind the player's team stays above the platforms'
/// top until it is wide of their sides, and clear of the blade's rig.
void BuildCamera(GameObject& rope) {
    GameObject& camera = kit::MainCamera({0, 7, -kFirstZ - 10}, {0, 0, 3}, palette::kSky)->gameObject();

    auto viewpoint = [](const char* name, Vector3 at, Vector3 lookAt) {
        GameObject* point = GameObject::Create(name);
        point->transform().set_position(at);
        point->transform().LookAt(lookAt);
        return point;
    };
    auto* mover = camera.AddComponent<TugOfWar::CameraMov>();
    mover->mFocusTarget = &rope;
    // A lost match: from beside the enemy's platform, at the player's edge; a won one: from beside
    // the player's, at the enemy's edge and the blade over it.
    mover->mEdgeFocus = viewpoint("EdgeFocus", {13, 3, 3.5f}, {0, 0, -0.6f});
    mover->mWinPoint = viewpoint("WinPoint", {-13, 3, -3.5f}, {0, 0, 0.6f});
}

constexpr PlayerPanelTexts kTexts{
    "TUG OF WAR",
    "Pull the other team over the edge\nbefore they pull yours.",
    "Tap anywhere to push the force\nmarker up; it sinks on its own.\n\nKeep it inside the green band\n"
    "and your team pulls.\nOutside it, theirs does.",
    "The other team went over the edge.",
    "Your team was pulled over the edge.",
};

/// The rope strains while the teams pull and creaks when the pull turns; a team cheers its win
/// (the other side's, further off, when the player's team goes over).
void AddMatchSounds(TugOfWar::TeamMgr* match) {
    SoundCues* cues = AddLevelSounds("MusicTugOfWar");
    engine::Ref<TugOfWar::TeamMgr> mgr(match);
    cues->While([mgr] { return mgr && mgr->IsGameStart() && CurrentLevelOutcome() == LevelOutcome::None; },
                "RopeStrain", 0.8f);
    cues->OnChange([mgr] { return mgr ? static_cast<int>(mgr->Target()) : 0; },
                   [cues](int, int) { cues->Play("RopeCreak", 0.8f, 1, 0.1f); });
    cues->OnChange([mgr] { return mgr ? static_cast<int>(mgr->mFinal) : 0; },
                   [cues](int, int to) {
                       if (to == static_cast<int>(TugOfWar::Final::Win)) cues->Play("TeamCheer");
                       if (to == static_cast<int>(TugOfWar::Final::Lose)) cues->Play("TeamCheer", 0.5f, 0.9f);
                   });
}

}  // namespace

void BuildTugOfWarScene() {
    const Platforms platforms = BuildSurroundings();

    // The gauge first: its sensor chooses the side each frame before the match pulls.
    GameObject* canvas = BuildCanvas();
    TugOfWar::ClickSensor* sensor = BuildGauge(&canvas->transform());
    GameObject* hint = BuildHint(&canvas->transform());
    PlayerPanel* panel = BuildPlayerPanel(&canvas->transform(), kTexts);
    panel->mClick = &hint->transform();

    TugOfWar::TeamMgr* match = BuildMatch(platforms);
    sensor->mTeam = match;
    BuildBlade();
    BuildCamera(match->transform().Find("rope")->gameObject());
    AddMatchSounds(match);
}

}  // namespace scenes::tug_of_war
