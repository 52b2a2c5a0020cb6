// CameraMov: the tug-of-war camera: it follows the rope along z at a constant distance during the
// match, and once the match is decided glides to the viewpoint of a lost or a won match, 8 % of the
// remaining distance a frame, snapping onto it within 0.1 units; it never follows again.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace TugOfWar {

class CameraMov : public engine::Component {
public:
    /// The share of the remaining way to a viewpoint covered per frame.
    static constexpr float kGlide = 0.08f;
    /// Closer than this (squared, world units) the camera is put on the viewpoint.
    static constexpr float kSnapSqrDistance = 0.01f;

    engine::Ref<engine::GameObject> mFocusTarget;  // followed along z during the match
    engine::Ref<engine::GameObject> mEdgeFocus;    // viewpoint of a lost match
    engine::Ref<engine::GameObject> mWinPoint;     // viewpoint of a won match

private:
    float mFixedZ = 0;        // the focus target's z minus the camera's z, when the camera starts
    bool mCamClock = false;   // no longer following the focus target

public:
    void Start() override;
    void Update() override;
    void FollowTheEdge();
    void FollowToWinPoint();

    bool Following() const { return !mCamClock; }

private:
    engine::Routine MoveToThePonit();
    engine::Routine MoveToTheWinPonit();
    engine::Routine GlideTo(engine::Ref<engine::GameObject> viewpoint);
};

}  // namespace TugOfWar
