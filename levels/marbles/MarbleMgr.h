// MarbleMgr: the player's pile of marbles on its anchors (the children of "MarbleRoot"): it lays
// out the ten starting marbles, freezes and unfreezes the pile, and tells the hands which anchors
// are free and which hold a marble.
//
// An anchor is occupied while it has a child. A marble in flight keeps its parent until it lands,
// so it does not occupy its target before arrival; a marble leaving the pile keeps its anchor
// occupied until it is destroyed.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace GuessTheNumber {

class MarbleMgr : public engine::Component {
public:
    static constexpr int kMostMarbles = 20;     // the most the player can own: one anchor each
    static constexpr int kStartingMarbles = 10;

    /// Where picked marbles fly: the player's hidden-marble holder ("myself/fist" of the hands).
    engine::Ref<engine::Transform> mTheFist;
    /// The marble template (a Marble, a physics body and a shape that can be pressed).
    engine::Prefab mMarble;

private:
    engine::Ref<engine::Transform> mMarbleRoot;                // the child "MarbleRoot"
    std::vector<engine::Ref<engine::Transform>> mMarblePos;  // the anchors, in child order

public:
    void Awake() override;

    /// Every marble of the active objects below this one can no longer be picked.
    void FreezAll();
    /// Every marble of the active objects below this one can be picked.
    void UnFreezAll();
    /// The first `num` empty anchors in list order (fewer when there are fewer).
    std::vector<engine::Ref<engine::Transform>> GetNearPos(int num) const;
    /// The first `num` occupied anchors in list order (fewer when there are fewer).
    std::vector<engine::Ref<engine::Transform>> GetNearBall(int num) const;

    // Not used by the duel: fill the first `num` empty anchors with new pickable marbles, or
    // remove one marble from each of the last `num` occupied anchors.
    void EnemyMissGain(int num) { Gain(num); }
    void PlayerHitGain(int num) { Gain(num); }
    void PlayerMissSpend(int num) { Spend(num); }
    void EnemyHitSpend(int num) { Spend(num); }

    // The duel calls these on nobody; they do nothing.
    void PlayerTurn() {}
    void EnemyTurn() {}

    /// The pile anchors, in child order.
    const std::vector<engine::Ref<engine::Transform>>& Anchors() const { return mMarblePos; }

private:
    /// A new pickable marble settled on `anchor`.
    void PlaceMarble(engine::Transform& anchor);
    void Gain(int num);
    void Spend(int num);
    void SetFrozen(bool frozen);
    std::vector<engine::Ref<engine::Transform>> FirstAnchors(int num, bool occupied) const;
};

}  // namespace GuessTheNumber
