// TeamMgr: the tug-of-war match: it slides both teams and the rope toward whichever side the last
// mode event chose, at a constant pull speed, learns from a falling contestant which team went over
// the edge, and runs the winning or losing end sequence that hands the result to the heads-up panel.
//
// On the object whose children are "team00" (the player's team), "team01" (the enemy's) and
// "rope". Waiting until the panel fires UIGameStart (mode events only choose the side), then
// pulling every frame, then, from the first frame that finds the match decided, the end sequence.
#pragma once

#include <string_view>

#include "levels/tug_of_war/Final.h"
#include "levels/tug_of_war/PullTarget.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace TugOfWar {

class TeamMgr : public engine::Component {
public:
    /// How long each end sequence drags the teams before the result, seconds.
    static constexpr float kEndPullSec = 5.5f;
    /// The pull speed of the end sequences, world units per second.
    static constexpr float kEndPullSpeed = 2;
    /// From the blade's drop to the win page, seconds (the scene weights the blade so that it is
    /// seen to fall in this time).
    static constexpr float kBladeToWinSec = 0.5f;

private:
    bool mGameFinished = false;  // the end sequence has begun: no more mode changes or ordinary pulls

public:
    Final mFinal = Final::None;  // written by Sign
    float mPullSpeed = 1;        // world units per second that both teams and the rope move

private:
    engine::Ref<engine::Transform> mTeam00;  // "team00", the player's team
    engine::Ref<engine::Transform> mTeam01;  // "team01", the enemy team
    engine::Ref<engine::Transform> mRope;    // "rope"
    PullTarget mTarget = PullTarget::Player;
    bool mIsGameStart = false;  // the player has pressed the start control

public:
    void Start() override;
    void Update() override;

    void PlayerMode();
    void EnemyMode();
    /// The three moving objects toward the player's side (-z), by the pull speed times the frame time.
    void PullEnemy();
    /// The three moving objects toward the enemy's side (+z).
    void PullPlayer();
    /// The player's team's z in its parent's axes: it grows while the player's team loses ground.
    float GetTeamZ() const;
    /// A contestant of the team object called `name` has fallen: "team00" loses, "team01" wins;
    /// any other name is ignored.
    void Sign(std::string_view name);

    bool IsGameStart() const { return mIsGameStart; }
    bool IsGameFinished() const { return mGameFinished; }
    PullTarget Target() const { return mTarget; }

private:
    void OnGameStart();
    /// Moves the three objects along their own z by `delta`.
    void Pull(float delta);
    engine::Routine LoseRoute();
    engine::Routine WinRoute();
};

}  // namespace TugOfWar
