#include "scenes/red_light/RedLightScene.h"

#include <cmath>
#include <string>

#include "levels/red_light/FixMobileDepth.h"
#include "levels/red_light/FllowCamera.h"
#include "levels/red_light/GhostConrtoller.h"
#include "levels/red_light/HumanController.h"
#include "levels/red_light/PlayerControl.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "scenes/HumanClips.h"
#include "scenes/HumanFigure.h"
#include "scenes/LevelSounds.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundCues.h"
#include "scenes/red_light/DollSong.h"
#include "scenes/red_light/MuzzleFlash.h"
#include "scenes/red_light/RedLightAnimators.h"
#include "scenes/red_light/RedLightPanel.h"
#include "scenes/red_light/SoldierClips.h"
#include "sounds/SoundBank.h"

namespace scenes::red_light {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vector3;
using kit::Shape;

namespace palette {
constexpr Color kField{0.42f, 0.62f, 0.32f};
constexpr Color kWall{0.93f, 0.82f, 0.72f};
constexpr Color kSky{0.55f, 0.78f, 0.95f};
constexpr Color kLine{0.97f, 0.97f, 0.95f};
constexpr Color kFinish{0.86f, 0.10f, 0.16f};
constexpr Color kSkin{1.00f, 0.84f, 0.70f};
constexpr Color kHair{0.08f, 0.06f, 0.05f};
constexpr Color kDress{0.96f, 0.45f, 0.62f};
constexpr Color kShirt{1.00f, 0.85f, 0.30f};
constexpr Color kGuard{0.90f, 0.22f, 0.42f};
constexpr Color kMask{0.05f, 0.05f, 0.06f};
constexpr Color kGun{0.20f, 0.20f, 0.22f};
constexpr Color kFlash{1.00f, 0.90f, 0.40f};
constexpr Color kTrunk{0.40f, 0.26f, 0.14f};
constexpr Color kLeaves{0.20f, 0.45f, 0.20f};
}  // namespace palette

constexpr float kDollZ = 40;
constexpr float kSoldierZ = 36;
// Half the distance between the walls' inner faces; ground, lines, walls and finish zone all take
// their width from it.
constexpr float kFieldHalfWidth = 12;

/// The static surroundings: ground, walls, start and finish lines, the tree beside the doll.
void BuildField() {
    GameObject* field = GameObject::Create("Field");
    Transform* t = &field->transform();
    // The slab is 0.1 thick and centred at y = -0.05, which puts its top at y = 0, where the
    // contestants' feet are. It runs from z = -15 to z = 55.
    Shape("Ground", t, PrimitiveMesh::Box, palette::kField, {0, -0.05f, 20}, {2 * kFieldHalfWidth, 0.1f, 70});
    // The wall is 0.5 thick, so moving its centre out by 0.25 leaves the inner face exactly at the
    // field's edge, x = -12.
    Shape("WallLeft", t, PrimitiveMesh::Box, palette::kWall, {-kFieldHalfWidth - 0.25f, 3, 20}, {0.5f, 6, 70});
    Shape("WallRight", t, PrimitiveMesh::Box, palette::kWall, {kFieldHalfWidth + 0.25f, 3, 20}, {0.5f, 6, 70});
    Shape("WallBack", t, PrimitiveMesh::Box, palette::kSky, {0, 6, 50}, {2 * kFieldHalfWidth + 1, 12, 0.5f});
    // Both lines rest on the ground and rise slightly above it, 0.02 here and 0.03 at the finish,
    // so their tops never share a plane with the ground's.
    Shape("StartLine", t, PrimitiveMesh::Box, palette::kLine, {0, 0.01f, 0.8f}, {2 * kFieldHalfWidth, 0.02f, 0.2f});
    // Centred 0.3 beyond kFinishStartZ with a depth of 0.6, the line has its near edge exactly
    // where the trigger zone begins. Move one and the other must follow, or runners would finish
    // off the line they see.
    Shape("FinishLine", t, PrimitiveMesh::Box, palette::kFinish, {0, 0.015f, kFinishStartZ + 0.3f},
          {2 * kFieldHalfWidth, 0.03f, 0.6f});
    Shape("TreeTrunk", t, PrimitiveMesh::Cylinder, palette::kTrunk, {5, 2, kDollZ + 3}, {0.6f, 2, 0.6f});
    Shape("TreeCrown", t, PrimitiveMesh::Sphere, palette::kLeaves, {5, 4.8f, kDollZ + 3}, {3.2f, 2.6f, 3.2f});

    // The finish zone: a trigger across the field, deep enough that every runner passes through it.
    GameObject* end = GameObject::Create("End", t);
    end->tag = "End";
    // The centre is the midpoint of the two finish constants and the depth their difference, so
    // the box spans exactly that stretch. In height it covers y = 0 to 2, enough for a
    // contestant's 1.9 capsule.
    end->transform().set_position({0, 1, (kFinishStartZ + kFinishEndZ) / 2});
    auto* zone = end->AddComponent<engine::BoxCollider>();
    zone->isTrigger = true;
    zone->size = {2 * kFieldHalfWidth, 2, kFinishEndZ - kFinishStartZ};
}

/// The doll with its back to the field; its head is turned away while it sings.
GhostConrtoller* BuildDoll() {
    GameObject* doll = GameObject::Create("Doll");
    doll->transform().set_position({0, 0, kDollZ});
    Transform* t = &doll->transform();
    // A girl three times a contestant's size in a dress; her head is her own, turned by the level.
    GameObject* figureRoot = kit::Empty("Figure", t);
    figureRoot->transform().set_localScale(Vector3::one() * 3.0f);
    FigureLook look;
    look.top = palette::kShirt;
    look.bottom = palette::kDress;
    look.legs = palette::kSkin;
    look.head = look.hands = palette::kSkin;
    look.shoes = palette::kHair;
    look.hasHead = look.hasPatch = false;
    HumanFigure figure = BuildHumanFigure(&figureRoot->transform(), look);
    Shape("Dress", figure[HumanJoint::Pelvis], PrimitiveMesh::Cylinder, palette::kDress, {0, -0.12f, 0},
          {0.62f, 0.2f, 0.5f});
    RigHumanFigure(figureRoot, figure, HumanClips())->choose = [clips = HumanClips()](const engine::AnimatorStateInfo&) {
        return engine::PoseChoice{clips->Find("Idle"), 0.4f * engine::Time::time()};
    };

    // The head rests rolled half a turn, (0, 0, 180); its face is built the other way up so that it
    // looks upright and away from the field. The watch orientation (180, 0, 0) is then the same
    // head turned half a turn about the vertical: upright, facing the runners.
    GameObject* head = kit::Empty("Head", t, {0, 5.7f, 0});
    head->transform().set_localEulerAngles({0, 0, 180});
    GameObject* face = GameObject::Create("Face", &head->transform());
    face->transform().set_localEulerAngles({0, 0, 180});
    Transform* f = &face->transform();
    Shape("Skull", f, PrimitiveMesh::Sphere, palette::kSkin, {0, 0, 0}, {1.6f, 1.6f, 1.6f});
    Shape("Hair", f, PrimitiveMesh::Sphere, palette::kHair, {0, 0.18f, -0.12f}, {1.68f, 1.5f, 1.6f});
    Shape("PigtailLeft", f, PrimitiveMesh::Sphere, palette::kHair, {-0.85f, -0.1f, -0.2f}, {0.55f, 0.55f, 0.55f});
    Shape("PigtailRight", f, PrimitiveMesh::Sphere, palette::kHair, {0.85f, -0.1f, -0.2f}, {0.55f, 0.55f, 0.55f});
    Shape("EyeLeft", f, PrimitiveMesh::Sphere, palette::kHair, {-0.28f, 0.05f, 0.72f}, {0.22f, 0.28f, 0.12f});
    Shape("EyeRight", f, PrimitiveMesh::Sphere, palette::kHair, {0.28f, 0.05f, 0.72f}, {0.22f, 0.28f, 0.12f});
    Shape("Mouth", f, PrimitiveMesh::Box, palette::kFinish, {0, -0.35f, 0.74f}, {0.3f, 0.06f, 0.06f});

    auto* song = doll->AddComponent<engine::AudioSource>();
    song->clip = DollSong();
    song->pitch = 1;
    song->playOnAwake = false;

    auto* ghost = doll->AddComponent<GhostConrtoller>();
    ghost->_head = head;
    ghost->sound = song;
    return ghost;
}

/// A soldier in a pink jumpsuit and black mask, rifle pointed at the field.
engine::Animator* BuildSoldier(const char* name, float x, const std::shared_ptr<engine::AnimatorController>& controller,
                               const std::shared_ptr<engine::AudioClip>& gunshot) {
    GameObject* soldier = GameObject::Create(name);
    soldier->transform().set_position({x, 0, kSoldierZ});
    soldier->transform().set_eulerAngles({0, 180, 0});  // facing the runners, down the field
    Transform* t = &soldier->transform();
    FigureLook look;
    look.top = look.bottom = look.legs = palette::kGuard;
    look.head = palette::kMask;
    look.hands = look.shoes = palette::kMask;
    look.hasHair = look.hasPatch = false;
    HumanFigure figure = BuildHumanFigure(t, look);
    Transform* head = figure[HumanJoint::Head];
    Shape("Symbol", head, PrimitiveMesh::Sphere, palette::kLine, {0, 0.16f, 0.14f}, {0.09f, 0.09f, 0.03f});
    // The rifle at the right shoulder, leaning with the torso as it kicks.
    GameObject* rifle = Shape("Rifle", figure[HumanJoint::Torso], PrimitiveMesh::Box, palette::kGun,
                              {0.2f, 0.42f, 0.5f}, {0.08f, 0.12f, 0.9f});
    GameObject* muzzle =
        Shape("Flash", &rifle->transform(), PrimitiveMesh::Sphere, palette::kFlash, {0, 0, 0.9f}, {6, 5, 0.8f});

    auto* animator = soldier->AddComponent<engine::Animator>();
    animator->controller = controller;
    RigHumanFigure(soldier, figure, SoldierClips());
    auto* shot = soldier->AddComponent<engine::AudioSource>();
    shot->clip = gunshot;
    shot->playOnAwake = false;
    auto* flash = soldier->AddComponent<MuzzleFlash>();
    flash->flash = muzzle->GetComponent<engine::Renderer>();
    flash->shot = shot;
    return animator;
}

// The two animators travel together to every runner: left stands at x = -5, right at x = 5.
struct Soldiers {
    engine::Animator* left;
    engine::Animator* right;
};

/// One contestant in a green tracksuit: the runner component is added by the caller.
GameObject* BuildContestant(std::string name, Vector3 position,
                            const std::shared_ptr<engine::AnimatorController>& controller) {
    GameObject* runner = GameObject::Create(std::move(name));
    runner->transform().set_position(position);
    HumanFigure figure = BuildHumanFigure(&runner->transform());

    auto* animator = runner->AddComponent<engine::Animator>();
    animator->controller = controller;
    auto* capsule = runner->AddComponent<engine::CapsuleCollider>();
    capsule->center = {0, 0.95f, 0};
    capsule->radius = 0.3f;
    capsule->height = 1.9f;
    // Moved by the runner components, not by forces: kinematic, so that it still meets the finish trigger.
    auto* rigidbody = runner->AddComponent<engine::Rigidbody>();
    rigidbody->isKinematic = true;
    rigidbody->useGravity = false;
    RigHumanFigure(runner, figure, HumanClips());
    return runner;
}

// A template, so that one function wires both PlayerControl and HumanController; a runner type
// only needs the members ghost, soldiers1 and soldiers2.
template <typename Runner>
void WireRunner(Runner* runner, GhostConrtoller* ghost, const Soldiers& soldiers) {
    runner->ghost = ghost;
    runner->soldiers1 = soldiers.left;
    runner->soldiers2 = soldiers.right;
}

/// The player's contestant in the middle of the start line (the "YOU" tag marks it).
GameObject* BuildPlayer(GhostConrtoller* ghost, const Soldiers& soldiers,
                        const std::shared_ptr<engine::AnimatorController>& controller) {
    GameObject* player = BuildContestant("Player", {0, 0, 0}, controller);
    player->tag = "Player";
    auto* control = player->AddComponent<PlayerControl>();
    control->_isPlayer = true;
    WireRunner(control, ghost, soldiers);
    return player;
}

/// The computer contestants, in a staggered row either side of the player.
void BuildComputerRunners(GhostConrtoller* ghost, const Soldiers& soldiers,
                          const std::shared_ptr<engine::AnimatorController>& controller) {
    for (int i = 0; i < kComputerRunners; ++i) {
        int side = i % 2 == 0 ? 1 : -1;
        // Integer division pairs the runners: i = 0 and 1 stand at x = 1.5 and -1.5, i = 2 and 3
        // at 3 and -3, which leaves x = 0 to the player. The row fits 14 runners; i = 14 would
        // stand at x = 12, in the wall's face.
        float x = side * (1.5f + 1.5f * static_cast<float>(i / 2));
        // Depth repeats every three runners: 0, -0.6, -1.2. Nobody starts ahead of the player, and
        // i = 5, for example, stands at x = -4.5, z = -1.2.
        float z = (i % 3) * -0.6f;
        GameObject* runner =
            BuildContestant("Human (" + std::to_string(i + 1) + ")", {x, 0, z}, controller);
        auto* human = runner->AddComponent<HumanController>();
        human->_isPlayer = false;
        WireRunner(human, ghost, soldiers);
    }
}

/// Behind and above the player, looking down the field.
void BuildCamera(GameObject* player) {
    engine::Camera* lens = kit::MainCamera({0, 5, -8}, {0, 1, 8}, palette::kSky);
    lens->fieldOfView = 60;
    GameObject& camera = lens->gameObject();
    auto* follow = camera.AddComponent<FllowCamera>();
    follow->target = player;
    camera.AddComponent<FixMobileDepth>();
}

}  // namespace

void BuildRedLightScene() {
    BuildField();
    GhostConrtoller* ghost = BuildDoll();
    auto soldierController = MakeSoldierController();
    Soldiers soldiers{BuildSoldier("Soldier1", -5, soldierController, sounds::Clip("Gunshot")),
                      BuildSoldier("Soldier2", 5, soldierController, sounds::Clip("Gunshot"))};
    auto runnerController = MakeRunnerController();
    GameObject* player = BuildPlayer(ghost, soldiers, runnerController);
    BuildComputerRunners(ghost, soldiers, runnerController);
    BuildCamera(player);
    RedLightScreen screen = BuildRedLightPanel(ghost, &player->transform());
    for (engine::Animator* soldier : {soldiers.left, soldiers.right})
        soldier->GetComponent<MuzzleFlash>()->screenFlash = screen.shotFlash;
    // The shots are the soldiers' own; the music keeps out of the doll's way while she sings.
    AddLevelSounds("MusicRedLight")->GetComponent<LevelSounds>()->duckUnder = ghost->sound;
}

}  // namespace scenes::red_light
