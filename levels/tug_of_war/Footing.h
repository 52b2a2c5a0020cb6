// Footing: holds a contestant on its platform while its team carries it, and lets it fall once it
// no longer stands there. Standing on the platform, the contestant is a kinematic body that moves
// only with its team (its team's contestants then move in the physics as one object, and nothing
// is solved for them); as soon as its box is clear of the platform's top or lifted off it, it
// becomes a dynamic body under gravity, which drops it as the platform's edge would.
//
// On each contestant, beside its Rigidbody (kinematic from the start) and BoxCollider; `platform`
// is the solid it starts on.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace TugOfWar {

class Footing : public engine::Component {
public:
    /// Feet this far above or below the platform's top still stand on it, world units.
    static constexpr float kStandingGap = 0.05f;

    engine::Ref<engine::BoxCollider> platform;

    void Start() override;
    void Update() override;

    /// False once the contestant has been let go.
    bool IsCarried() const { return mCarried; }

private:
    struct Box {
        engine::Vector3 min, max;
    };

    engine::Ref<engine::Rigidbody> mRigid;
    Box mGround{};    // the platform's world box: it never moves
    Box mFeetAt{};    // the contestant's box about its position: it only slides with its team
    bool mCarried = true;

    /// The world box of an unrotated box collider (platforms and contestants turn only about y, by
    /// multiples of 90 degrees, so x and z keep their extents).
    static Box WorldBox(const engine::BoxCollider& shape);
    bool StandsOnPlatform() const;
};

}  // namespace TugOfWar
