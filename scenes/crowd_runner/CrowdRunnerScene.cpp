/*
 * Builds the level in one pass, in which later pieces are handed pointers to earlier ones. The
 * crowd's controller receives the screen, the destination and both giants; the crowd's counter
 * then goes to the labels of gates and squads, and the sounds come last because they read all of
 * these. One member prefab serves both the pool and the starting crowd. Chance enters only through
 * the gates. Once built, play is left to the attached components, and only the sound callbacks
 * made here keep running.
 */
#include "scenes/crowd_runner/CrowdRunnerScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "levels/crowd_runner/LevelTorvikBuff.h"
#include "levels/crowd_runner/LevelTorvikBuffTeam.h"
#include "levels/crowd_runner/LevelTorvikCameraFollow.h"
#include "levels/crowd_runner/LevelTorvikController.h"
#include "levels/crowd_runner/LevelTorvikDestination.h"
#include "levels/crowd_runner/LevelTorvikEffectManager.h"
#include "levels/crowd_runner/LevelTorvikEnemy.h"
#include "levels/crowd_runner/LevelTorvikEnemyTeam.h"
#include "levels/crowd_runner/LevelTorvikGiant.h"
#include "levels/crowd_runner/LevelTorvikPlayer.h"
#include "levels/crowd_runner/LevelTorvikPlayerPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "scenes/HumanFigure.h"
#include "scenes/LevelSounds.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundCues.h"
#include "scenes/VictoryPose.h"
#include "scenes/crowd_runner/CrowdLook.h"
#include "scenes/crowd_runner/CrowdRunnerAnimators.h"
#include "scenes/crowd_runner/CrowdRunnerScreen.h"
#include "scenes/crowd_runner/GiantLook.h"
#include "scenes/crowd_runner/WorldLabel.h"

namespace scenes::crowd_runner {

using LevelTorvik::Scripts::LevelTorvikBuff;
using LevelTorvik::Scripts::LevelTorvikBuffTeam;
using LevelTorvik::Scripts::LevelTorvikController;
using LevelTorvik::Scripts::LevelTorvikPlayerPool;

const char* GateSign(EBuffType type) {
    switch (type) {
        case EBuffType::Add: return "+";
        case EBuffType::Sub: return "\u2212";
        case EBuffType::Mul: return "\u00d7";
        case EBuffType::Div: return "\u00f7";
    }
    return "?";
}

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vector3;
using kit::Shape;

namespace palette {
constexpr Color kSky{0.55f, 0.78f, 0.95f};
constexpr Color kGrass{0.45f, 0.72f, 0.38f};
constexpr Color kTrack{0.62f, 0.64f, 0.70f};
constexpr Color kStripe{0.92f, 0.92f, 0.95f};
constexpr Color kRail{0.95f, 0.55f, 0.20f};
constexpr Color kCrowd{0.15f, 0.42f, 0.95f};
constexpr Color kEnemy{0.88f, 0.16f, 0.20f};
constexpr Color kSkin{1.00f, 0.84f, 0.70f};
constexpr Color kGain{0.20f, 0.55f, 1.00f, 0.55f};
constexpr Color kLoss{1.00f, 0.25f, 0.25f, 0.55f};
constexpr Color kPost{0.95f, 0.95f, 0.98f};
constexpr Color kCircle{1.00f, 0.30f, 0.30f, 0.35f};
constexpr Color kArena{0.96f, 0.80f, 0.30f};
constexpr Color kFinish{0.15f, 0.15f, 0.18f};
constexpr Color kPlayerGiant{0.12f, 0.36f, 0.92f};
constexpr Color kEnemyGiant{0.85f, 0.12f, 0.16f};
constexpr Color kLabel = Color::white();
}  // namespace palette

constexpr float kTrackStartZ = -8;
// 112: the road goes 12 past the destination, enough for the arena, which ends at z = 110.
constexpr float kTrackEndZ = kDestinationZ + 12;
// World units: only the figure is scaled to half, not the runner that holds the collider.
constexpr float kMemberRadius = 0.3f;
constexpr float kSquadHalfWidth = 3;    // enemies stand within ±3 of the squad's centre in x...
constexpr float kSquadHalfDepth = 1.5f; // ...and ±1.5 in z
constexpr int kSquadColumns = 7;        // enemies a row at most
// Covers x from -7 to 7 while the two panels reach only ±3.7, so passing beside a panel still
// enters the pair's volume.
constexpr float kGateTriggerWidth = 14; // wider than the crowd can spread at either edge
constexpr float kGateTriggerDepth = 0.5f;
constexpr float kGateTriggerHeight = 3;
constexpr float kStartSpread = 0.6f;    // the first members stand this far around the anchor
constexpr Vector3 kCameraOffset{0, 9, -11};
constexpr Vector3 kCameraLooksAhead{0, 0, 7};

struct Layers {
    int player, enemy, gate;
};

/// The gates see only the crowd: nothing else ever needs to touch their trigger volumes.
Layers DefineLayers() {
    Layers layers{engine::LayerMask::NameToLayer("Player"), engine::LayerMask::NameToLayer("Enemy"),
                  engine::LayerMask::Define("Gate")};
    // Goes through 32 layers, the gates' own included, and sets the flag both ways: contact is
    // ignored for each layer but the player's, where false keeps it on.
    for (int layer = 0; layer < 32; ++layer)
        engine::Physics::IgnoreLayerCollision(layers.gate, layer, layer != layers.player);
    return layers;
}

/// A label over a scene object: a canvas of its own on `anchor`, and under it a text placed where
/// the anchor shows on the screen. Drawn under the screen's pages. It stands above `givesWayTo`
/// (the crowd's counter) rather than cover it.
engine::Text* AddWorldLabel(GameObject* anchor, std::string text, int fontSize,
                            engine::Text* givesWayTo = nullptr) {
    auto* canvas = anchor->AddComponent<engine::Canvas>();
    canvas->sortingOrder = -1;
    engine::Text* label = kit::UiCaption("Count", &anchor->transform(), std::move(text), fontSize, palette::kLabel,
                                         {0, 0}, {0, 0}, {260, static_cast<float>(fontSize) * 1.4f});
    auto* placement = label->gameObject().AddComponent<WorldLabel>();
    if (givesWayTo) placement->givesWayTo = givesWayTo->gameObject().GetComponent<engine::RectTransform>();
    return label;
}

/// A small runner: a half-size contestant's figure (an enemy's rig brawls when it charges), a sphere on its physics layer, a kinematic body that only
/// moves with what carries it, an animator, and the point where its death effect plays.
GameObject* BuildRunner(std::string name, Transform* parent, int layer, bool enemy, Color suit,
                        const std::shared_ptr<engine::AnimatorController>& controller, GameObject*& effectPos) {
    GameObject* runner = GameObject::Create(std::move(name), parent);
    runner->layer = layer;
    FigureLook look = InSuit(suit);
    look.hasPatch = false;
    effectPos = kit::Empty("EffectPos", &runner->transform(), {0, 0.5f, 0});
    auto* shape = runner->AddComponent<engine::SphereCollider>();
    shape->radius = kMemberRadius;
    // Raised by its own radius, so the sphere rests on the ground at y = 0 instead of being half
    // sunk in it.
    shape->center = {0, kMemberRadius, 0};
    auto* body = runner->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    // Must come before the rig, which expects the runner to carry its animator already.
    runner->AddComponent<engine::Animator>()->controller = controller;
    RigCrowdRunner(runner, look, enemy);
    return runner;
}

// The closure shares one controller among the members it builds and keeps it alive as long as a
// copy of the prefab exists. Taking the parent as an argument lets one recipe serve the pool and
// the starting crowd.
engine::Prefab MemberTemplate(int playerLayer) {
    auto controller = MakeRunnerController("crowd member");
    return {"Member", [playerLayer, controller](Transform* parent) {
                GameObject* effectPos = nullptr;
                GameObject* member = BuildRunner("Member", parent, playerLayer, false, palette::kCrowd, controller, effectPos);
                member->AddComponent<LevelTorvikPlayer>()->effectPos = effectPos;
                return member;
            }};
}

// The closure keeps the `name` pointer, not a copy of the text, so pass a string literal or
// something else that outlives the prefab.
engine::Prefab DeathEffectTemplate(const char* name, Color color) {
    return {name, [name, color](Transform* parent) {
                GameObject* burst = GameObject::Create(name, parent);
                kit::AddBurst(burst, {0.15f, 120, 0.6f, 3, 0.16f, color}, true);
                return burst;
            }};
}

void BuildTrack() {
    GameObject* track = GameObject::Create("Track");
    Transform* t = &track->transform();
    const float length = kTrackEndZ - kTrackStartZ, middle = (kTrackEndZ + kTrackStartZ) / 2;
    // The added 120 of length and the shift of 40 put the grass from z = -28 to 212, most of the
    // extra beyond the finish. Its top lies at -0.1, below the road's top at 0, so the road is not
    // buried.
    Shape("Grass", t, PrimitiveMesh::Box, palette::kGrass, {0, -0.3f, middle + 40}, {80, 0.4f, length + 120});
    Shape("Road", t, PrimitiveMesh::Box, palette::kTrack, {0, -0.05f, middle}, {9, 0.1f, length});
    for (float side : {-1.0f, 1.0f})
        Shape(side < 0 ? "RailLeft" : "RailRight", t, PrimitiveMesh::Box, palette::kRail, {side * 4.6f, 0.1f, middle},
              {0.25f, 0.3f, length});
    // Stripes are centred every 4 units from z = -6 to 94; the limit keeps them short of the
    // finish line at 100.
    for (float z = kTrackStartZ + 2; z < kDestinationZ - 2; z += 4)
        Shape("Stripe", t, PrimitiveMesh::Box, palette::kStripe, {0, 0.005f, z}, {0.15f, 0.02f, 1.6f});
}

/// A pair of gates across the track: the trigger volume on the pair, the left gate first.
void BuildGatePair(int index, const GateChoices& choices, int gateLayer, engine::Text* crowdCount) {
    // AddRunSounds finds the pair again by this name, so the two must change together.
    GameObject* pair = GameObject::Create("Gates " + std::to_string(index));
    pair->transform().set_position({0, 0, choices.z});
    pair->layer = gateLayer;
    auto* trigger = pair->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->center = {0, kGateTriggerHeight / 2, 0};
    trigger->size = {kGateTriggerWidth, kGateTriggerHeight, kGateTriggerDepth};
    pair->AddComponent<LevelTorvikBuffTeam>();

    // The draws come in a fixed order, helpful, harmful, then side, so reordering them changes
    // which gates a given random sequence yields. The upper bound 2 is exclusive, which keeps the
    // index within the two choices.
    const GateKind helpful = choices.helpful[static_cast<size_t>(engine::Random::Range(0, 2))];
    const GateKind harmful = choices.harmful[static_cast<size_t>(engine::Random::Range(0, 2))];
    const bool helpfulOnLeft = engine::Random::Range(0, 2) == 0;
    for (int side = 0; side < 2; ++side) {
        // Equal truth values pick the helpful gate. With helpfulOnLeft false, side 0 compares true
        // with false and gets the harmful one, side 1 compares false with false and gets the
        // helpful one, so a pair holds one of each.
        const GateKind kind = (side == 0) == helpfulOnLeft ? helpful : harmful;
        const bool gain = kind.type == EBuffType::Add || kind.type == EBuffType::Mul;
        GameObject* gate =
            kit::Empty(side == 0 ? "Left" : "Right", &pair->transform(), {side == 0 ? -kGateX : kGateX, 0, 0});
        auto* buff = gate->AddComponent<LevelTorvikBuff>();
        buff->mBuffType = kind.type;
        buff->buffCoefficient = kind.coefficient;
        Transform* g = &gate->transform();
        Shape("Panel", g, PrimitiveMesh::Box, gain ? palette::kGain : palette::kLoss, {0, 1.3f, 0},
              {kGateWidth, 2.4f, 0.08f});
        // Posts stand on the panel's edges: the left gate's at x = -3.7 and -0.3, the right one's
        // at 0.3 and 3.7, which leaves 0.6 between the two gates.
        for (float x : {-kGateWidth / 2, kGateWidth / 2})
            Shape("Post", g, PrimitiveMesh::Box, palette::kPost, {x, 1.3f, 0}, {0.14f, 2.6f, 0.14f});
        GameObject* label = kit::Empty("Label", g, {0, 1.5f, 0});
        AddWorldLabel(label, GateSign(kind.type) + std::to_string(kind.coefficient), 96, crowdCount);
    }
}

/// A squad: its enemies in rows across the track, a circle under them and their count above.
void BuildSquad(int index, const SquadPlace& place, int enemyLayer,
                const std::shared_ptr<engine::AnimatorController>& controller, engine::Text* crowdCount) {
    GameObject* squad = GameObject::Create("Squad " + std::to_string(index));
    squad->transform().set_position({0, 0, place.z});
    auto* team = squad->AddComponent<LevelTorvikEnemyTeam>();
    // Rows of at most kSquadColumns across, as even as the count allows, each centred on the track.
    const int rows = (place.enemies + kSquadColumns - 1) / kSquadColumns;
    // Rounds up like the line above, so the rows hold the whole squad: 20 enemies need 3 rows of
    // up to 7, filled 7, 7 and 6, while 8 make two rows of 4. The squad must have at least one
    // enemy, because with none `rows` is 0 and this divides by it.
    const int perRow = (place.enemies + rows - 1) / rows;
    const float spacing = 2 * kSquadHalfWidth / (kSquadColumns - 1);
    std::vector<Vector3> spots;
    for (int row = 0; row < rows; ++row) {
        const int inRow = std::min(perRow, place.enemies - row * perRow);
        // Spreads the rows evenly over the depth: three lie at -1.5, 0 and 1.5, two at the ends. A
        // single row goes to the centre, where the formula would divide by zero.
        const float z = rows > 1 ? -kSquadHalfDepth + 2 * kSquadHalfDepth * row / (rows - 1) : 0;
        for (int column = 0; column < inRow; ++column)
            spots.push_back({(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * spacing, 0, z});
    }
    // The label follows the first enemy still standing: the first ones are the back row's middle,
    // which the crowd reaches last, so the number stays over the squad while it fights.
    std::stable_sort(spots.begin(), spots.end(), [](Vector3 a, Vector3 b) {
        // Larger z is farther along the track, hence the back row first. Exact comparison works
        // because spots of one row hold the very same z, and the stable sort keeps left before
        // right where |x| is equal. Eight enemies begin with x = -0.5, 0.5, -1.5, 1.5 in the row
        // at z = 1.5.
        return a.z != b.z ? a.z > b.z : std::fabs(a.x) < std::fabs(b.x);
    });
    for (int i = 0; i < place.enemies; ++i) {
        GameObject* effectPos = nullptr;
        GameObject* enemy = BuildRunner("Enemy " + std::to_string(i), &squad->transform(), enemyLayer, true, palette::kEnemy,
                                        controller, effectPos);
        enemy->transform().set_localPosition(spots[static_cast<size_t>(i)]);
        enemy->transform().set_localEulerAngles({0, 180, 0});
        // Added after BuildRunner has set up the rig, so the rig looks this component up while
        // posing rather than when it is made.
        enemy->AddComponent<LevelTorvikEnemy>()->effectPos = effectPos;
    }
    team->circle = Shape("Circle", &squad->transform(), PrimitiveMesh::Cylinder, palette::kCircle, {0, 0.01f, 0},
                         {2 * kSquadHalfWidth + 1.5f, 0.005f, 2 * kSquadHalfDepth + 1.5f});
    GameObject* number = kit::Empty("Number", &squad->transform(), {0, 1.6f, 0});
    AddWorldLabel(number, "", 96, crowdCount)->color = Color{1, 0.9f, 0.9f};
    team->mNumber = number;
}

// Unlike a runner's, the figure is built at once, since the scene looks up a "Body" child of the
// player's giant right after this returns. Everything hangs below the scaled root, so at scale 0
// the figure and the hit effect are in place, only without size.
LevelTorvikGiant* BuildGiant(const char* name, Vector3 position, float yaw, float scale, Color suit, float attackSpeed) {
    GameObject* giant = GameObject::Create(name);
    giant->transform().set_position(position);
    giant->transform().set_eulerAngles({0, yaw, 0});
    giant->transform().set_localScale(Vector3::one() * scale);
    const HumanFigure figure = BuildHumanFigure(&giant->transform(), InSuit(suit));
    giant->AddComponent<engine::Animator>()->controller = MakeGiantController(name, attackSpeed);
    GameObject* hit = kit::Empty("HitEffect", &giant->transform(), {0, 1.5f, 0.3f});
    engine::ParticleSystem* sparks = kit::AddBurst(hit, {0.1f, 200, 0.4f, 4, 0.15f, {1, 0.9f, 0.3f}}, false);
    auto* fighter = giant->AddComponent<LevelTorvikGiant>();
    fighter->mHitEffect = sparks;
    RigGiant(giant, figure);
    return fighter;
}

LevelTorvikDestination* BuildDestination() {
    GameObject* end = GameObject::Create("Destination");
    end->transform().set_position({kDestinationX, 0, kDestinationZ});
    Transform* t = &end->transform();
    // The negated x cancels the destination's own offset of -1.4 and puts line and arena in the
    // middle of the track.
    Shape("FinishLine", t, PrimitiveMesh::Box, palette::kFinish, {-kDestinationX, 0.01f, 0}, {9, 0.03f, 0.6f});
    // The tops step up from road to arena to finish line, 0, 0.02 and 0.025, so the overlapping
    // boxes do not share a top face.
    Shape("Arena", t, PrimitiveMesh::Box, palette::kArena, {-kDestinationX, 0.0f, 5}, {9, 0.04f, 10});
    GameObject* smoke = kit::Empty("Smoke", t, {0, 0.5f, 0});
    engine::ParticleSystem* puff = kit::AddBurst(smoke, {0.5f, 80, 1.2f, 2.5f, 0.6f, {0.9f, 0.9f, 0.9f, 0.8f}}, false);
    auto* destination = end->AddComponent<LevelTorvikDestination>();
    destination->smoke = puff;
    return destination;
}

/// The camera and its follow, created before every label so that it moves before they place themselves.
LevelTorvikCameraFollow* BuildCamera() {
    engine::Camera* camera = kit::MainCamera(kCameraOffset, kCameraLooksAhead, palette::kSky);
    return camera->gameObject().AddComponent<LevelTorvikCameraFollow>();
}

/// A gate pops as the crowd runs through it, up for a gain and down for a loss; the count ticks as
/// it moves; every blow between the giants lands with a punch.
void AddRunSounds(LevelTorvikController* controller, size_t gatePairs) {
    SoundCues* cues = AddLevelSounds("MusicCrowdRunner");
    for (size_t i = 0; i < gatePairs; ++i) {
        GameObject* pair = GameObject::Find("Gates " + std::to_string(i));
        if (!pair) continue;
        for (LevelTorvikBuff* buff : pair->GetComponentsInChildren<LevelTorvikBuff>(true)) {
            const bool gain = buff->mBuffType == EBuffType::Add || buff->mBuffType == EBuffType::Mul;
            // The reference lets the poll go on after a gate is destroyed: it then reads false,
            // which is no rise and so makes no sound.
            engine::Ref<LevelTorvikBuff> gate(buff);
            cues->OnRise([gate] { return gate && gate->mIsUsed; }, gain ? "GatePopUp" : "GatePopDown");
        }
    }
    engine::Ref<LevelTorvikController> crowd(controller);
    cues->OnChange([crowd] { return crowd ? static_cast<int>(crowd->playerList.size()) : 0; },
                   [cues, lastTickSec = -1.0f](int from, int to) mutable {
                       const float nowSec = engine::Time::time();
                       // Limits the ticks to one per 0.05 s, about 20 a second; changes in between
                       // are dropped, not queued. Starting lastTickSec at -1 lets a change at time
                       // 0 through.
                       if (nowSec - lastTickSec < 0.05f) return;
                       lastTickSec = nowSec;
                       cues->Play("CountTick", 0.8f, to > from ? 1.12f : 0.88f, 0.03f);
                   });
    for (auto giant : {controller->enemyGiant, controller->playerGiant}) {
        const float pitch = giant == controller->enemyGiant ? 1.0f : 0.85f;
        // Hit points are polled as whole thousandths, because the callback receives integers: a
        // fall from 0.5 to 0.25 arrives as 500 to 250, where a plain cast would show 0 both times.
        cues->OnChange([giant] { return giant ? static_cast<int>(giant->mCurHP * 1000) : 0; },
                       [cues, pitch](int from, int to) {
                           if (to < from) cues->Play("Punch", 1, pitch, 0.08f);
                       });
    }
}

}  // namespace

void BuildCrowdRunnerScene() {
    const Layers layers = DefineLayers();
    LevelTorvikCameraFollow* camera = BuildCamera();
    BuildTrack();

    const engine::Prefab member = MemberTemplate(layers.player);
    GameObject::Create("PlayerPool")->AddComponent<LevelTorvikPlayerPool>()->mPrefab = member;
    auto* effects = GameObject::Create("EffectManager")->AddComponent<LevelTorvikEffectManager>();
    effects->particleEffectLifetime = kEffectLifetimeSec;
    effects->particleEffectPrefabs = {DeathEffectTemplate("BlueEffect", palette::kCrowd),
                                      DeathEffectTemplate("RedEffect", palette::kEnemy)};

    LevelTorvikDestination* destination = BuildDestination();
    // The giants face each other; the player's stays at scale 0 until it grows on arrival.
    const Vector3 playerAt{kDestinationX, 0, kDestinationZ}, enemyAt{kEnemyGiantX, 0, kEnemyGiantZ};
    // The vector between them is (2.8, 0, 2.5), a yaw of about 48 degrees; adding 180 gives the
    // enemy about 228, straight back at the player's giant.
    const float facing = engine::Quaternion::LookRotation(enemyAt - playerAt).eulerAngles().y;
    LevelTorvikGiant* playerGiant =
        BuildGiant("PlayerGiant", playerAt, facing, 0, palette::kPlayerGiant, LevelTorvikGiant::kBaseAttackSpeed);
    // The last giant standing celebrates in the drawing only: its logic has no win state.
    AddVictoryPose(playerGiant->gameObject(), &playerGiant->transform().Find("Body")->gameObject());
    LevelTorvikGiant* enemyGiant = BuildGiant("EnemyGiant", enemyAt, facing + 180, LevelTorvikController::kGiantScale,
                                              palette::kEnemyGiant, kEnemyGiantAttackSpeed);
    // Each giant refers to the other, so the links can be made only once both exist.
    playerGiant->againstGiant = enemyGiant;
    enemyGiant->againstGiant = playerGiant;

    LevelTorvikUI* screen = BuildCrowdRunnerScreen();

    // The anchor first: the members placed below it ask its controller whether the run has begun.
    GameObject* crowd = GameObject::Create("Crowd");
    auto* controller = crowd->AddComponent<LevelTorvikController>();
    controller->moveSpeed = kMoveSpeed;
    controller->torvikUI = screen;
    controller->destination = destination;
    controller->playerGiant = playerGiant;
    controller->enemyGiant = enemyGiant;
    GameObject* number = kit::Empty("Number", &crowd->transform(), {0, 2.2f, 0});
    // Made before the gates and squads, whose labels take it as the one to give way to.
    engine::Text* crowdCount = AddWorldLabel(number, std::to_string(kStartMembers), 84);
    controller->number = number;
    for (int i = 0; i < kStartMembers; ++i) {
        GameObject* first = member.build(&crowd->transform());
        // The remainder picks the side and the quotient the row: members 0 to 3 stand at (-0.6,
        // -0.6), (0.6, -0.6), (-0.6, 0.6) and (0.6, 0.6) in x and z. That gives four places, so a
        // higher kStartMembers would stack members on them.
        first->transform().set_localPosition({(i % 2 ? 1 : -1) * kStartSpread, 0, (i / 2 ? 1 : -1) * kStartSpread});
        // These members are built directly, not drawn from the pool, so they are entered here in
        // the crowd's list, whose size the count sound polls.
        controller->playerList.push_back(first->GetComponent<LevelTorvikPlayer>());
    }

    for (size_t i = 0; i < kGateChoices.size(); ++i) BuildGatePair(static_cast<int>(i), kGateChoices[i], layers.gate, crowdCount);
    auto enemyController = MakeRunnerController("enemy");
    for (size_t i = 0; i < kSquads.size(); ++i) BuildSquad(static_cast<int>(i), kSquads[i], layers.enemy, enemyController, crowdCount);

    camera->target = crowd;
    // Last, because it looks up the finished gate pairs by name and reads the giants from the
    // controller.
    AddRunSounds(controller, kGateChoices.size());
}

}  // namespace scenes::crowd_runner
