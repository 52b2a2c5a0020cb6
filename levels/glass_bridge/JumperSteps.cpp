/*
 * Holds no state of its own: callers pass in the transform, body and animator, and decide how
 * often each step runs.
 */
#include "levels/glass_bridge/JumperSteps.h"

#include "platform/core/Mathf.h"

namespace JumperSteps {

bool WalkToward(engine::Transform& self, engine::Vector3 spot, engine::Animator* anima) {
    self.set_position(engine::Vector3::MoveTowards(self.position(), spot, kWalkStep));
    if (anima) anima->SetBool("isRun", true);
    // Measured after the move: from 0.22 away, a step of 0.03 leaves 0.19, which counts as
    // arrived.
    return engine::Vector3::Distance(self.position(), spot) < kArrivedWithin;
}

void Jump(engine::Animator* anima, engine::Rigidbody* body) {
    if (anima) anima->SetTrigger("Jump");
    if (body) body->AddForce(engine::Vector3::up() * kJumpImpulse, engine::ForceMode::Impulse);
}

void PullToward(engine::Transform& self, const engine::Transform* target, float fraction) {
    if (!target) return;
    // The pull slows as the gap closes: at 0.05, a gap of 2 shrinks by 0.1, then by 0.095.
    self.set_position(engine::Vector3::Lerp(self.position(), target->position(), engine::Mathf::Clamp01(fraction)));
}

bool StateIs(const engine::Animator* anima, std::string_view tag) {
    return anima && anima->GetCurrentAnimatorStateInfo(0).IsTag(tag);
}

}  // namespace JumperSteps
