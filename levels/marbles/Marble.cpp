/*
 * A press and SetNextGoal each start a coroutine that moves the marble a step per frame until it
 * nears its goal. The press path joins the fist holder before flying and ends hidden; the other
 * changes parent only on landing, or destroys the marble. Construction and destruction maintain
 * one shared list.
 */
#include "levels/marbles/Marble.h"

#include "framework/GameEventSystem.h"
#include "levels/marbles/Approach.h"
#include "platform/core/GameObject.h"

namespace GuessTheNumber {

namespace {

std::vector<Marble*>& ExistingMarbles() {
    static std::vector<Marble*> existing;
    return existing;
}

}  // namespace

Marble::Marble() { ExistingMarbles().push_back(this); }

Marble::~Marble() { Forget(); }

const std::vector<Marble*>& Marble::Existing() { return ExistingMarbles(); }

// Runs from OnDestroy and again from the destructor, where the second erase finds nothing.
void Marble::Forget() { std::erase(ExistingMarbles(), this); }

void Marble::Start() { mRigid = GetComponent<engine::Rigidbody>(); }

void Marble::OnDestroy() { Forget(); }

void Marble::OnPointerDown(engine::PointerEventData& /*event*/) {
    if (mIsChoosed || mOutOfPlay) return;
    // Set before the flight starts, so a second press cannot pick the marble twice.
    mIsChoosed = true;
    StartCoroutine(ToTheFist());
    GameEventSystem::SendEvent(GameEvent::PlayerPick);
    GameEventSystem::SendEvent(GameEvent::PlayerHasPick);
}

void Marble::SetNextGoal(engine::Transform* end, bool backToBag) {
    if (end) StartCoroutine(GoNextGoal(end, backToBag));
}

void Marble::BecomHeavy() {
    if (!mRigid) return;
    mRigid->useGravity = true;
    mRigid->isKinematic = false;
}

engine::Routine Marble::ToTheFist() {
    if (!mFistGoal) co_return;
    transform().SetParent(mFistGoal.get(), true);
    while (mFistGoal && Approach(transform(), mFistGoal->position(), kFlightFraction, kArrivedWithinSqr))
        co_await engine::NextFrame();
    co_await engine::NextFrame();
    gameObject().SetActive(false);  // a hidden child of the fist holder until the hands open it
}

engine::Routine Marble::GoNextGoal(engine::Ref<engine::Transform> end, bool backToBag) {
    mOutOfPlay = true;
    while (end && Approach(transform(), end->position(), kFlightFraction, kArrivedWithinSqr))
        co_await engine::NextFrame();
    if (!end) co_return;
    if (backToBag) {
        // The approach may end up to 0.2 units short (0.04 squared); this closes the gap.
        transform().set_position(end->position());
        transform().SetParent(end.get(), true);
        // mIsChoosed is left alone, so a picked marble still needs Active() here.
        mOutOfPlay = false;
        co_return;
    }
    co_await engine::WaitForSeconds(kVanishAfterSec);
    gameObject().SetActive(false);
    engine::Destroy(&gameObject());
}

}  // namespace GuessTheNumber
