// LevelTorvikPlayer: one member of the crowd: it runs once the run has begun and plays its death
// effect when an enemy reaches it. Members live in the controller's list or in the pool's queue.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class LevelTorvikPlayer : public engine::Component {
public:
    engine::Ref<engine::GameObject> effectPos;  // where the death effect plays; set in the template

private:
    engine::Ref<engine::Animator> mAnimator;  // the first animator among the member's descendants

public:
    void Awake() override;
    /// Also each time the pool hands the member out again: a member joining during the run runs at once.
    void OnEnable() override;

    void Run();
    void StopRun();
    /// The blue death effect at effectPos; the enemy that killed the member takes it off the list.
    void Dead();
};
