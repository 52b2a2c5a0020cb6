// LevelTorvikController: the crowd runner's heart: it owns the crowd, runs it forward, steers it by
// drags, fights the squads it detects, starts the giant fight on arrival, counts the fight's taps
// and decides the level through LevelTorvikUI.
//
// Its own object is the crowd's anchor: the members are its children and move with it. The track
// runs along world +z; smaller x is the left side.
#pragma once

#include <vector>

#include "framework/Singleton_Mono.h"
#include "levels/crowd_runner/EControlType.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Text.h"

class LevelTorvikPlayer;
class LevelTorvikUI;
class LevelTorvikDestination;
class LevelTorvikGiant;
class LevelTorvikEnemyTeam;

namespace LevelTorvik::Scripts {

class LevelTorvikController : public Singleton_Mono<LevelTorvikController> {
public:
    /// Half the track's width: the crowd's anchor stays within x = ±kTrackHalfWidth.
    static constexpr float kTrackHalfWidth = 3.5f;
    /// Screen pixels of horizontal finger travel per world unit of steering.
    static constexpr float kPixelsPerUnit = 200;
    /// A squad wakes when one of its enemies comes this close to the anchor, world units.
    static constexpr float kDetectRadius = 7;
    /// The crowd's speed toward a squad it fights, world units per second.
    static constexpr float kAttackMoveSpeed = 4;
    /// The player's giant grows to this scale on arrival, over kGrowSec seconds.
    static constexpr float kGiantScale = 2;
    static constexpr float kGrowSec = 0.5f;

    /// The crowd: every living member, in order of joining; the scene lists those placed at the start.
    std::vector<engine::Ref<LevelTorvikPlayer>> playerList;
    bool canControl = false;  // the player may steer; set by GameStart
    float moveSpeed = 0;      // forward run, world units per second

    EControlType mCurControlType = EControlType::ControlMove;

    /// The pointer's screen position at the previous frame.
    engine::Vector3 TouchStartPos() const { return touchStartPos_; }
    void set_TouchStartPos(engine::Vector3 position) { touchStartPos_ = position; }
    /// The pointer's movement since the previous frame, screen pixels.
    engine::Vector3 OffsetPos() const { return offsetPos_; }
    void set_OffsetPos(engine::Vector3 offset) { offsetPos_ = offset; }

    bool isGameStart = false;  // the run has begun; members ask it when they are enabled
    bool isGameOver = false;   // the level is decided; the controller stops acting

    engine::Ref<LevelTorvikUI> torvikUI;
    engine::Ref<LevelTorvikDestination> destination;
    engine::Ref<LevelTorvikGiant> playerGiant;
    engine::Ref<LevelTorvikGiant> enemyGiant;
    engine::Ref<engine::GameObject> number;  // the crowd counter, hidden on arrival and on failure

private:
    engine::Ref<engine::Text> mCountText;  // the first text among the controller's descendants
    engine::Ref<LevelTorvikEnemyTeam> mEnemyTeam;  // the squad being fought
    float mCD = 1;        // seconds of one tap-counting period of the giant fight
    float mCountTime = 0; // seconds left in the current period
    int mClickTimes = 0;  // taps counted in the current period

public:
    void Start() override;
    void Update() override;

    /// The start control: the run begins and every member starts running.
    void GameStart();
    /// The enemy giant has fallen: the win page, once.
    void GameComplete();
    /// The crowd or the player's giant is gone: the counter hidden, the fail page, once.
    void GameFailed();
    /// True while the crowd is fighting a squad it has detected.
    bool IsFighting() const { return static_cast<bool>(mEnemyTeam); }
    /// After every blow: the bars show both giants' hit points, and a giant at 0 decides the level.
    void RefreshHP();

    void ControlMove();
    void ForwardMove();
    void LateralMove(engine::Vector3 rLateralDir);
    void DetectEnemy();
    void AutoAttack();
    void GiantAttack();

private:
    /// The crowd has reached the destination: members pooled, smoke, the player's giant grows.
    void Arrive();
    void FaceEveryMember(engine::Vector3 direction);

    engine::Vector3 touchStartPos_;
    engine::Vector3 offsetPos_;
    engine::LayerMask enemyMask_;  // the layer "Enemy", looked up once
};

}  // namespace LevelTorvik::Scripts
