// Marble: one marble of the duel: pressed in the player's pile it flies into the player's fist; the
// hands later send it on to its next goal, back into the pile or off to the enemy.
//
// A marble paid to the enemy, or on its way to a goal, ignores presses whatever mIsChoosed says:
// the pile is unfrozen when an enemy's turn begins, and a marble the player no longer owns could
// otherwise be hidden again while it still lies on its anchor waiting to be sent, or flies.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace GuessTheNumber {

class Marble : public engine::Component {
public:
    static constexpr float kFlightFraction = 0.1f;  // of the remaining distance, per frame
    static constexpr float kArrivedWithinSqr = 0.04f;
    static constexpr float kVanishAfterSec = 0.5f;  // at the enemy's receiving point

    /// Where the marble flies when picked; everything that creates a marble sets it.
    engine::Ref<engine::Transform> mFistGoal;

private:
    bool mIsChoosed = true;  // the marble ignores presses; its creator clears it to make it pickable
    engine::Ref<engine::Rigidbody> mRigid;
    bool mOutOfPlay = false;  // paid to the enemy, or flying to the goal of SetNextGoal

public:
    Marble();
    ~Marble() override;
    /// Every marble made and not yet destroyed, in the order they were made, wherever it lies and
    /// whether its object is active or not: what a walk of the whole scene would find, without it.
    static const std::vector<Marble*>& Existing();

    void Start() override;
    void OnDestroy() override;
    /// Pressing the marble picks it, unless it is frozen or on its way somewhere.
    void OnPointerDown(engine::PointerEventData& event) override;

    void SetFistGoal(engine::Transform* goal) { mFistGoal = goal; }
    void Active() { mIsChoosed = false; }
    void Freez() { mIsChoosed = true; }
    bool IsChoosed() const { return mIsChoosed; }
    /// Paid to the enemy: out of play from now on, though it lies on its anchor until it is sent.
    void GiveAway() { mOutOfPlay = true; }
    /// Flies to `end`; settles there (`backToBag`) or vanishes 0.5 s after arriving.
    void SetNextGoal(engine::Transform* end, bool backToBag);
    /// Gravity on, kinematic off; the duel never calls it.
    void BecomHeavy();

private:
    void Forget();
    engine::Routine ToTheFist();
    engine::Routine GoNextGoal(engine::Ref<engine::Transform> end, bool backToBag);
};

}  // namespace GuessTheNumber
