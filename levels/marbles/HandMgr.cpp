/*
 * Plays the hands' part of the duel on request and leaves scoring to the caller. A turn start
 * hides the leftover hands and slides one fist to its resting place. After a call the matching
 * release method stores both amounts, opens the hand and, for an outcome that moves marbles,
 * starts one flight. All flights share the Fly routine, which reads the stored amount and the
 * mPaid list only after its waits, so both have to be set before it starts. Awake has to run
 * first, since it finds the holders and the resting places.
 */
#include "levels/marbles/HandMgr.h"

#include <vector>

#include "flow/PageShow.h"
#include "levels/marbles/Approach.h"
#include "levels/marbles/ButtonPress.h"
#include "levels/marbles/ChildObject.h"
#include "levels/marbles/Marble.h"
#include "levels/marbles/MarbleMgr.h"

namespace GuessTheNumber {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

/// The marbles a holder holds now, in child order: a flight sends each of them exactly once, even
/// as those sent earlier land and leave the holder.
std::vector<Ref<Marble>> Held(const Ref<Transform>& holder) {
    // Children without a Marble component are left out, and a missing holder gives an empty list,
    // so a flight then sends nothing.
    std::vector<Ref<Marble>> held;
    if (!holder) return held;
    for (Transform* child : holder->children())
        if (auto* marble = child->gameObject().GetComponent<Marble>()) held.push_back(marble);
    return held;
}

// Tests both references at the moment of sending: flights pause between marbles, so one listed
// earlier, or the goal, may be gone by its turn.
void Send(const Ref<Marble>& marble, const Ref<Transform>& end, bool backToBag) {
    if (marble && end) marble->SetNextGoal(end.get(), backToBag);
}

}  // namespace

void HandMgr::Awake() {
    Transform& self = transform();
    mMyBeat = ChildObject(self, "myself/mybeat");
    mMyRelease = ChildObject(self, "myself/myrelease");
    mMyFist = ChildObject(self, "myself/myfist");
    mEnemyBeat = ChildObject(self, "enemy/enemybeat");
    mEnemyRelease = ChildObject(self, "enemy/enemyrelease");
    mEnemyFist = ChildObject(self, "enemy/enemyfist");
    mMarbleFist = self.Find("myself/fist");
    mEnemyMarbleFist = self.Find("enemy/enemymarble");
    // The resting places are read here, before a turn has moved the fists; FistComeIn always ends
    // at these points, so reading them later could take a displaced fist as the origin.
    if (mMyFist) mHandOrigin = mMyFist->transform().position();
    if (mEnemyFist) mEnemyOrigin = mEnemyFist->transform().position();
}

void HandMgr::PlayerTurn() {
    // The enemy's own fist is missing from this list because FistComeIn positions and shows it.
    for (const auto* hand : {&mMyBeat, &mMyRelease, &mMyFist, &mEnemyBeat, &mEnemyRelease}) SetShown(*hand, false);
    StartCoroutine(EnemyFistComeIn());
}

void HandMgr::EnemyTurn() {
    for (const auto* hand : {&mMyBeat, &mMyRelease, &mEnemyBeat, &mEnemyRelease, &mEnemyFist}) SetShown(*hand, false);
    StartCoroutine(MyFistComeIn());
}

engine::Routine HandMgr::MyFistComeIn() { return FistComeIn(mMyFist, mHandOrigin, -kFistComesFrom); }

engine::Routine HandMgr::EnemyFistComeIn() { return FistComeIn(mEnemyFist, mEnemyOrigin, kFistComesFrom); }

// Shared by both sides; only the sign of fromZ differs, so the player's fist starts 4 units below
// its origin in z and the enemy's 4 units above.
engine::Routine HandMgr::FistComeIn(Ref<GameObject> fist, Vector3 origin, float fromZ) {
    if (!fist) co_return;
    // Moved away before it is shown, otherwise the fist could appear at its last position first.
    fist->transform().set_position(origin + Vector3{0, 0, fromZ});
    fist->SetActive(true);
    while (fist && Approach(fist->transform(), origin, kFistFraction, kFistStopWithinSqr)) co_await engine::NextFrame();
}

GameObject* HandMgr::NewMarble() {
    GameObject* go = engine::Instantiate(mMarble);
    // A marble made here keeps its default mIsChoosed of true, so unlike those of the pile's
    // PlaceMarble it ignores presses until UnFreezAll reaches it.
    if (go)
        if (auto* marble = go->GetComponent<Marble>()) marble->SetFistGoal(mTheFist.get());
    return go;
}

// Adds to whatever the holder already contains; a num of zero or less adds nothing, and a failed
// creation ends the loop with the earlier marbles kept.
void HandMgr::EnemyGrabMarble(int num) {
    if (!mEnemyMarbleFist) return;
    for (int i = 0; i < num; ++i) {
        GameObject* go = NewMarble();
        if (!go) return;
        go->transform().SetParent(mEnemyMarbleFist.get(), true);
        go->transform().set_localPosition(Vector3::zero());
        // Hidden until Release shows it, so the count cannot be read from the scene.
        go->SetActive(false);
    }
}

void HandMgr::EnemyPressOddBotton() { StartCoroutine(EnemyPress(mEnemyOddBtn)); }

void HandMgr::EnemyPressEvenBotton() { StartCoroutine(EnemyPress(mEnemyEvenBtn)); }

// Lowers the hand onto the button, sinks both, then raises them. The hand is still shown at the
// end; the next turn start hides it.
engine::Routine HandMgr::EnemyPress(Ref<Transform> btn) {
    if (!btn || !mEnemyBeat) co_return;
    Transform& hand = mEnemyBeat->transform();
    hand.set_position(btn->position() + Vector3{0, ButtonPress::kHandStartAbove, 0});
    mEnemyBeat->SetActive(true);
    // Fixed before the button sinks, so the hand heads for the button's unpressed position.
    const Vector3 target = ButtonPress::PressPoint(*btn);
    while (mEnemyBeat && Approach(hand, target, ButtonPress::kApproachFraction, ButtonPress::kStopWithinSqr))
        co_await engine::NextFrame();
    // Checked again after each wait because hand is a plain reference into mEnemyBeat's object and
    // must not be used once that object is gone.
    if (!btn || !mEnemyBeat) co_return;
    ButtonPress::Sink(hand, *btn);
    co_await engine::WaitForSeconds(ButtonPress::kSunkSec);
    if (!btn || !mEnemyBeat) co_return;
    ButtonPress::Rise(hand, *btn);
    co_await engine::WaitForSeconds(ButtonPress::kRisenSec);
}

// Without a goal the hand is returned where it last was; without a hand the result is null.
GameObject* HandMgr::PlayerPressBotton(GameObject* goal) {
    if (!mMyBeat || !goal) return mMyBeat.get();
    mMyBeat->transform().set_position(goal->transform().position() + Vector3{0, ButtonPress::kHandStartAbove, 0});
    return mMyBeat.get();
}

void HandMgr::Release(const Ref<GameObject>& smoke, const Ref<GameObject>& open, const Ref<GameObject>& fist,
                      const Ref<Transform>& holder) {
    SetShown(smoke, true);
    SetShown(open, true);
    SetShown(fist, false);
    if (!holder) return;
    // Lays the marbles in rows of four: index 5 gives x = 0.2 * (5 % 4) = 0.2 and z = -0.2 * (5 /
    // 4) = -0.2, the second place of the second row.
    for (int i = 0; i < holder->childCount(); ++i) {
        Transform* marble = holder->GetChild(i);
        // One picked a moment ago may still be on its way in: it lies in the open hand with the others.
        if (auto* flying = marble->gameObject().GetComponent<Marble>()) flying->StopAllCoroutines();
        // Marbles that reached the fist, and the enemy's from the start, were deactivated.
        // Stopping the flight first matters too, as ToTheFist would otherwise go on moving the
        // marble and hide it again at its end.
        marble->gameObject().SetActive(true);
        marble->set_localPosition({kLayoutSpacing * static_cast<float>(i % kLayoutRow), 0,
                                   -kLayoutSpacing * static_cast<float>(i / kLayoutRow)});
    }
}

// The amounts are stored first because Fly reads mE2P much later. An outcome other than the two
// tested here opens the hand but starts no flight.
void HandMgr::MyReleaseMarble(SinglePlay thisSingle, int P2E, int E2P) {
    mE2P = E2P;
    mP2E = P2E;
    Release(mSmokeMe, mMyRelease, mMyFist, mMarbleFist);
    if (thisSingle == SinglePlay::EnemyMiss) StartCoroutine(PlayerFlyToPlayer());
    else if (thisSingle == SinglePlay::EnemyHit) StartCoroutine(PlayerFlyToEnemy());
}

void HandMgr::EnemyReleaseMarble(SinglePlay thisSingle, int P2E, int E2P) {
    mE2P = E2P;
    mP2E = P2E;
    Release(mSmokeEnemy, mEnemyRelease, mEnemyFist, mEnemyMarbleFist);
    if (thisSingle == SinglePlay::PlayerMiss) {
        // Done now and not inside Fly, so the paid marbles are already marked during the flight
        // delay and mPaid is filled before PilePays takes it.
        GiveAwayPaidMarbles();
        StartCoroutine(EnemyToEnemy());
    } else if (thisSingle == SinglePlay::PlayerHit) {
        StartCoroutine(EnemyFlyToPlayer());
    }
}

engine::Routine HandMgr::EnemyFlyToPlayer() { return Fly(mEnemyMarbleFist, true, 0.1f, FlightEnd::Done); }

// The settle time delays the pile's payment: with 3 marbles sent it waits (3 + 1) * 0.08 = 0.32 s
// more after the last gap.
engine::Routine HandMgr::EnemyToEnemy() { return Fly(mEnemyMarbleFist, false, kSendGapSec, FlightEnd::PilePays); }

engine::Routine HandMgr::PlayerFlyToEnemy() { return Fly(mMarbleFist, false, kSendGapSec, FlightEnd::Done); }

engine::Routine HandMgr::PlayerFlyToPlayer() { return Fly(mMarbleFist, true, 0.15f, FlightEnd::WonMarblesCome); }

engine::Routine HandMgr::Fly(Ref<Transform> holder, bool toPile, float settleSecPerMarble, FlightEnd then) {
    co_await engine::WaitForSeconds(kFlightDelaySec);
    std::vector<Ref<Marble>> held = Held(holder);
    const size_t n = held.size();
    if (toPile) {
        if (!mMarbleMgr) co_return;
        // All goals are requested at once, before a marble leaves: a flying marble does not occupy
        // its target yet, so asking one by one could return the same anchor twice.
        std::vector<Ref<Transform>> goals = mMarbleMgr->GetNearPos(static_cast<int>(n));
        if (goals.size() < n) co_return;  // no room: the marbles stay on show in the open hand
        for (size_t j = 0; j < n; ++j) {
            Send(held[n - 1 - j], goals[j], true);  // the last child to the first free anchor
            co_await engine::WaitForSeconds(kSendGapSec);
        }
    } else {
        for (const Ref<Marble>& marble : held) {
            Send(marble, mEnemyRecieve, false);
            co_await engine::WaitForSeconds(kSendGapSec);
        }
    }
    // Gives the marbles time to land, 0.75 s for 4 at 0.15 s each. WonMarblesCome depends on it:
    // the anchor of one still in flight counts as free and could be handed out again.
    co_await engine::WaitForSeconds((static_cast<float>(n) + 1) * settleSecPerMarble);
    if (then == FlightEnd::Done || !mMarbleMgr) co_return;

    if (then == FlightEnd::PilePays) {
        // The pile's marbles given away at the release follow, one by one.
        const std::vector<Ref<Marble>> paid = std::move(mPaid);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly. The local
        // list keeps this flight independent of a later release that refills mPaid.
        mPaid.clear();
        for (const Ref<Marble>& marble : paid) {
            Send(marble, mEnemyRecieve, false);
            co_await engine::WaitForSeconds(kSendGapSec);
        }
    } else {
        // The marbles won: new ones from the enemy's receiving point, all in the same frame.
        const int extra = mE2P - static_cast<int>(n);
        if (extra > 0 && mEnemyRecieve)
            for (const Ref<Transform>& anchor : mMarbleMgr->GetNearPos(extra)) {
                GameObject* go = NewMarble();
                if (!go) break;
                go->transform().set_position(mEnemyRecieve->position());
                Send(go->GetComponent<Marble>(), anchor, true);
            }
    }
    co_await engine::WaitForSeconds(0.2f);
}

void HandMgr::GiveAwayPaidMarbles() {
    // Drops marbles left from an earlier release, so they are not sent with this one.
    mPaid.clear();
    if (!mMarbleMgr) return;
    for (const Ref<Transform>& anchor : mMarbleMgr->GetNearBall(mP2E)) {
        if (!anchor || anchor->childCount() == 0) continue;
        Ref<Marble> marble = anchor->GetChild(0)->gameObject().GetComponent<Marble>();
        if (!marble) continue;
        // Only flags the marble; it stays the anchor's child, so the anchor remains occupied until
        // the marble is destroyed.
        marble->GiveAway();
        mPaid.push_back(marble);
    }
}

void HandMgr::SmokeOff() {
    SetShown(mSmokeMe, false);
    SetShown(mSmokeEnemy, false);
}

void HandMgr::Vanish(const Ref<Transform>& holder) {
    if (!holder) return;
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(&holder->GetChild(i)->gameObject());
}

}  // namespace GuessTheNumber
