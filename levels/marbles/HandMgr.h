// HandMgr: the two sides' hands in the marbles duel: the hiding side's fist coming in at the start
// of a turn, the enemy's hidden marbles, the hands pressing their buttons, and after each call the
// open hand with the hidden marbles on show, a puff of smoke and the flight of the marbles to
// wherever the outcome sends them: back into the player's pile or off to the enemy.
//
// It keeps no score: the referee tells it what to play. Marbles held in a holder are its children.
// A marble picked so late that it is still flying into the fist when the fist opens stops there and
// lies in the open hand with the others, so that the flight takes it along instead of leaving it
// hidden in the holder.
//
// The pile's marbles that a wrong call of the player pays are chosen when the call is resolved (the
// first mP2E occupied anchors) and are out of play from then on: they are sent after the enemy's own
// marbles, and one still lying on its anchor when the next turn unfreezes the pile cannot be hidden.
#pragma once

#include <vector>

#include "levels/marbles/Marble.h"
#include "levels/marbles/MarbleMgr.h"
#include "levels/marbles/SinglePlay.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace GuessTheNumber {

class HandMgr : public engine::Component {
public:
    static constexpr float kFistComesFrom = 4;  // world units along z: the enemy's from +z, the player's from -z
    static constexpr float kFistFraction = 0.1f;
    static constexpr float kFistStopWithinSqr = 0.04f;
    static constexpr float kLayoutSpacing = 0.2f;  // released marbles, world units apart
    static constexpr int kLayoutRow = 4;           // marbles per row of the open hand
    static constexpr float kFlightDelaySec = 0.8f; // from the release to the first marble leaving
    static constexpr float kSendGapSec = 0.08f;    // between two marbles sent

    // Set by the scene builder.
    engine::Ref<engine::Transform> mTheFist;        // the fist goal of every marble the hands create
    engine::Ref<engine::Transform> mEnemyRecieve;   // the enemy's receiving point
    engine::Ref<engine::Transform> mEnemyOddBtn;    // the enemy's buttons, pressed by its hand
    engine::Ref<engine::Transform> mEnemyEvenBtn;
    engine::Ref<MarbleMgr> mMarbleMgr;
    engine::Prefab mMarble;

private:
    // Found at these child paths when the component is created.
    engine::Ref<engine::GameObject> mMyBeat;           // "myself/mybeat": the player's pressing hand
    engine::Ref<engine::GameObject> mMyRelease;        // "myself/myrelease": the player's open hand
    engine::Ref<engine::GameObject> mMyFist;           // "myself/myfist": the player's closed fist
    engine::Ref<engine::GameObject> mEnemyBeat;        // "enemy/enemybeat"
    engine::Ref<engine::GameObject> mEnemyRelease;     // "enemy/enemyrelease"
    engine::Ref<engine::GameObject> mEnemyFist;        // "enemy/enemyfist"
    engine::Ref<engine::Transform> mMarbleFist;        // "myself/fist": holder of the player's hidden marbles
    engine::Ref<engine::Transform> mEnemyMarbleFist;   // "enemy/enemymarble": holder of the enemy's
    int mE2P = 0;  // of the last release
    int mP2E = 0;
    std::vector<engine::Ref<Marble>> mPaid;  // the pile's marbles a wrong call gave away, not yet sent

public:
    // Set by the scene builder: the smoke on the player's and on the enemy's side.
    engine::Ref<engine::GameObject> mSmokeMe;
    engine::Ref<engine::GameObject> mSmokeEnemy;

private:
    engine::Vector3 mHandOrigin;   // the player's closed fist when created: its resting place
    engine::Vector3 mEnemyOrigin;  // the same for the enemy's

public:
    void Awake() override;

    /// Start of a player's turn: the hands reset and the enemy's fist comes in.
    void PlayerTurn();
    /// Start of an enemy's turn: the hands reset and the player's fist comes in.
    void EnemyTurn();
    /// Puts `num` hidden marbles into the enemy's holder.
    void EnemyGrabMarble(int num);
    void EnemyPressOddBotton();
    void EnemyPressEvenBotton();
    /// Places the player's pressing hand 4 units above `goal` and returns it, still hidden.
    engine::GameObject* PlayerPressBotton(engine::GameObject* goal);
    /// After an enemy's call: opens the player's fist and starts the flight that fits `thisSingle`.
    void MyReleaseMarble(SinglePlay thisSingle, int P2E, int E2P);
    /// After a player's call: opens the enemy's fist and starts the flight that fits `thisSingle`.
    void EnemyReleaseMarble(SinglePlay thisSingle, int P2E, int E2P);
    void SmokeOff();
    // Not called by the duel: destroy every marble of a holder, the last child first.
    void FistVanish() { Vanish(mMarbleFist); }
    void EnemyFistVanish() { Vanish(mEnemyMarbleFist); }

    engine::Transform* MarbleFist() const { return mMarbleFist.get(); }
    engine::Transform* EnemyMarbleFist() const { return mEnemyMarbleFist.get(); }

private:
    engine::Routine MyFistComeIn();
    engine::Routine EnemyFistComeIn();
    engine::Routine FistComeIn(engine::Ref<engine::GameObject> fist, engine::Vector3 origin, float fromZ);
    engine::Routine EnemyPress(engine::Ref<engine::Transform> btn);
    engine::Routine PlayerFlyToEnemy();
    engine::Routine PlayerFlyToPlayer();
    engine::Routine EnemyFlyToPlayer();
    engine::Routine EnemyToEnemy();
    /// What a flight does once the holder's marbles are sent and have had time to settle.
    enum class FlightEnd { Done, PilePays, WonMarblesCome };
    /// Sends every marble the holder holds when the flight begins, one every 0.08 s, into the
    /// first free anchors of the pile (the last child first) or to the enemy's receiving point.
    engine::Routine Fly(engine::Ref<engine::Transform> holder, bool toPile, float settleSecPerMarble, FlightEnd then);

    /// Shows the smoke and the open hand instead of the fist, and lays out the holder's marbles.
    void Release(const engine::Ref<engine::GameObject>& smoke, const engine::Ref<engine::GameObject>& open,
                 const engine::Ref<engine::GameObject>& fist, const engine::Ref<engine::Transform>& holder);
    void Vanish(const engine::Ref<engine::Transform>& holder);
    /// The first mP2E occupied anchors' marbles go to the enemy: out of play from now on.
    void GiveAwayPaidMarbles();
    engine::GameObject* NewMarble();
};

}  // namespace GuessTheNumber
