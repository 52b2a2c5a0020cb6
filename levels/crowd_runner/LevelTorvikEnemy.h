// LevelTorvikEnemy: one enemy of a squad: once woken it charges a random crowd member, faster and
// faster, and on contact dies together with it. Woken, or retargeting, with the crowd empty, it
// stops and fails the level.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class LevelTorvikPlayer;

class LevelTorvikEnemy : public engine::Component {
public:
    /// Running speed when woken, world units per second, and its gain per second.
    static constexpr float kStartSpeed = 8;
    static constexpr float kAcceleration = 5;
    /// An enemy this close to its target, world units, has reached it.
    static constexpr float kContactDistance = 0.3f;

    engine::Ref<engine::GameObject> effectPos;  // where the death effect plays

private:
    engine::Ref<engine::Animator> mAnimator;  // the first animator among the enemy's descendants
    bool mIsWake = false;                     // charging
    engine::Ref<LevelTorvikPlayer> mTargetPlayer;
    float mMoveSpeed = kStartSpeed;           // world units per second; it only grows

public:
    void Start() override;
    void Update() override;

    /// Starts charging a random crowd member, or, with the crowd empty, stops and fails the level.
    void WakeUp();
    void Stop();
    /// The red death effect at effectPos.
    void Dead();

    bool IsWake() const { return mIsWake; }
    LevelTorvikPlayer* TargetPlayer() const { return mTargetPlayer.get(); }
    float MoveSpeed() const { return mMoveSpeed; }

private:
    /// The target is still one of the crowd.
    bool TargetInCrowd() const;
};
