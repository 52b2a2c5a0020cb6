/*
 * Follows the target along z until an event hands the camera to a glide toward a fixed viewpoint.
 * From then on Update leaves the position alone and the coroutine moves the camera frame by frame.
 */
#include "levels/tug_of_war/CameraMov.h"

#include "framework/GameEventSystem.h"
#include "platform/core/Vector3.h"

namespace TugOfWar {

void CameraMov::Start() {
    // With the target at z 10 and the camera at 4 this is 6, so a target at 12 puts the camera at
    // 6.
    if (mFocusTarget) mFixedZ = mFocusTarget->transform().position().z - transform().position().z;
    GameEventSystem::RegistEvent(GameEvent::FollowToTheEdge, CallBack<>(this, &CameraMov::FollowTheEdge));
    GameEventSystem::RegistEvent(GameEvent::FollowToWinPoint, CallBack<>(this, &CameraMov::FollowToWinPoint));
}

void CameraMov::Update() {
    if (mCamClock || !mFocusTarget) return;
    engine::Vector3 at = transform().position();
    transform().set_position({at.x, at.y, mFocusTarget->transform().position().z - mFixedZ});
}

void CameraMov::FollowTheEdge() {
    // Set before the glide starts, since Update would otherwise pull z back to the target every
    // frame.
    mCamClock = true;
    StartCoroutine(MoveToThePonit());
}

void CameraMov::FollowToWinPoint() {
    mCamClock = true;
    StartCoroutine(MoveToTheWinPonit());
}

engine::Routine CameraMov::MoveToThePonit() { return GlideTo(mEdgeFocus); }

engine::Routine CameraMov::MoveToTheWinPonit() { return GlideTo(mWinPoint); }

engine::Routine CameraMov::GlideTo(engine::Ref<engine::GameObject> viewpoint) {
    while (viewpoint) {
        engine::Transform& to = viewpoint->transform();
        engine::Transform& self = transform();
        // Each step covers a fixed share of the remaining distance and would not arrive exactly,
        // so a close enough camera is placed on the point.
        if ((self.position() - to.position()).sqrMagnitude() > kSnapSqrDistance) {
            self.set_position(engine::Vector3::Lerp(self.position(), to.position(), kGlide));
            self.set_rotation(engine::Quaternion::Lerp(self.rotation(), to.rotation(), kGlide));
            co_await engine::NextFrame();
        } else {
            self.set_position(to.position());
            break;
        }
    }
}

}  // namespace TugOfWar
