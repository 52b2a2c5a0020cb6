// CrowdRunnerScene: builds the crowd-runner level: a straight track along +z with gate pairs and
// enemy squads, the destination with the two giants, the crowd's anchor and its first members, the
// member pool, the effects, the camera behind the crowd, and the screen (LevelTorvikUI).
//
// Layout (world units; the track runs along +z from the anchor's start at z = 0, x within ±3.5):
//   z = 10, 22, 48, 74   gate pairs: the left gate at x = -kGateX, the right one at +kGateX
//   z = 35, 61, 87       enemy squads of 8, 15 and 20, centred on the track
//   z = 100              the destination (x = -1.4), where the player's giant grows; the enemy giant
//                        faces it at (1.4, 0, 102.5), so that the camera behind the crowd sees both
// Each pair draws one helpful and one harmful gate from its row of kGateChoices, on a random side.
#pragma once

#include <array>

#include "levels/crowd_runner/EBuffType.h"

namespace scenes::crowd_runner {

inline constexpr const char* kSceneName = "CrowdRunner";

/// The start control, and the input-script lines that press it.
inline constexpr const char* kStartButtonPath = "Canvas/BeginPanel/StartButton";
inline constexpr const char* kStartScript = "0 click Canvas/BeginPanel/StartButton\n";
/// The result pages' controls.
inline constexpr const char* kRetryOnWinPath = "Canvas/CompletePanel/Retry";
inline constexpr const char* kNextPath = "Canvas/CompletePanel/Next";
inline constexpr const char* kRetryOnFailPath = "Canvas/FailedPanel/Retry";
inline constexpr const char* kSkipPath = "Canvas/FailedPanel/Skip";

inline constexpr float kMoveSpeed = 10;  // the crowd's run, world units per second
inline constexpr int kStartMembers = 4;
inline constexpr float kGateX = 2;        // a gate's centre from the track's middle
inline constexpr float kGateWidth = 3.4f;
inline constexpr float kDestinationZ = 100;
inline constexpr float kDestinationX = -1.4f;
inline constexpr float kEnemyGiantZ = 102.5f;
inline constexpr float kEnemyGiantX = 1.4f;
/// The enemy giant's attack rate; the player's starts at 0.8 and rises with taps.
inline constexpr float kEnemyGiantAttackSpeed = 1.25f;
/// Seconds a death effect lives.
inline constexpr float kEffectLifetimeSec = 1;

/// One gate: its arithmetic and its number.
struct GateKind {
    LevelTorvik::Scripts::EBuffType type;
    int coefficient;
};
/// What one pair may hold: one of two helpful gates and one of two harmful ones.
struct GateChoices {
    float z;
    std::array<GateKind, 2> helpful;
    std::array<GateKind, 2> harmful;
};
using LevelTorvik::Scripts::EBuffType;
inline constexpr std::array<GateChoices, 4> kGateChoices{{
    {10, {{{EBuffType::Add, 6}, {EBuffType::Mul, 3}}}, {{{EBuffType::Sub, 3}, {EBuffType::Div, 2}}}},
    {22, {{{EBuffType::Mul, 2}, {EBuffType::Add, 10}}}, {{{EBuffType::Sub, 8}, {EBuffType::Div, 3}}}},
    {48, {{{EBuffType::Add, 12}, {EBuffType::Mul, 2}}}, {{{EBuffType::Sub, 10}, {EBuffType::Div, 4}}}},
    {74, {{{EBuffType::Mul, 3}, {EBuffType::Add, 20}}}, {{{EBuffType::Sub, 10}, {EBuffType::Div, 2}}}},
}};

/// One squad: where it stands and how many enemies it has.
struct SquadPlace {
    float z;
    int enemies;
};
inline constexpr std::array<SquadPlace, 3> kSquads{{{35, 8}, {61, 15}, {87, 20}}};

/// The label a gate shows: "+6", "−3", "×2", "÷4".
const char* GateSign(LevelTorvik::Scripts::EBuffType type);

void BuildCrowdRunnerScene();

}  // namespace scenes::crowd_runner
