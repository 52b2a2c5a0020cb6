// LevelTorvikGiant: one of the two giants of the final fight: its attack animation strikes the other
// giant, every blow costs the struck giant a tenth of a hit point, and the first at 0 falls while
// the other dances. Tapping speeds up the player's giant (Attack).
//
// Its animator binds the attack cycle's "HitBody" event to HitBody.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class LevelTorvikGiant : public engine::Component {
public:
    /// Hit points a blow takes.
    static constexpr float kBlowDamage = 0.1f;
    /// The attack rate with no taps, and what each tap of a period adds to it.
    static constexpr float kBaseAttackSpeed = 0.8f;
    static constexpr float kAttackSpeedPerTap = 0.3f;

private:
    engine::Ref<engine::Animator> mAnimator;  // on the giant's own object

public:
    float mCurHP = 1;
    engine::Ref<LevelTorvikGiant> againstGiant;  // the opposing giant
    engine::Ref<engine::ParticleSystem> mHitEffect;  // played each time the giant is struck

    void Start() override;

    /// The fight begins: the attack cycle starts.
    void GiantAwake();
    /// The attack rate for the next period: clickTimes × 0.3 + 0.8.
    void Attack(int clickTimes);
    /// A blow of this giant lands on the other one.
    void HitBody();
    void BeHit();
    void Dance();
};
