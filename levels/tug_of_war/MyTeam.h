// MyTeam: freezes the player's team's pulling animations while the force is outside the band and
// lets them play again when it is back inside, so that the player sees the team lose its grip.
//
// On the player's team object; the animators are its own and its descendants'.
#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace TugOfWar {

class MyTeam : public engine::Component {
public:
    std::vector<engine::Ref<engine::Animator>> AllAnim;  // collected when it starts

private:
    bool mHasStop = false;  // the animations are frozen

public:
    void Start() override;
    void StopForce();
    void ResumeForce();

    bool HasStop() const { return mHasStop; }

private:
    void SetSpeed(float speed);
};

}  // namespace TugOfWar
