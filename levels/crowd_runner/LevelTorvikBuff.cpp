/*
 * Applies one gate's arithmetic to the crowd held in the controller's playerList. Play lets the
 * gate act once and picks the operation: adding and multiplying call CreateNewPlayer in a loop,
 * while subtracting and dividing start a coroutine that shortens the list from its end. Members
 * come from the player pool and go back to it, so the crowd grows only while both the controller
 * and the pool exist.
 */
#include "levels/crowd_runner/LevelTorvikBuff.h"

#include <string>

#include "levels/crowd_runner/LevelTorvikController.h"
#include "levels/crowd_runner/LevelTorvikPlayer.h"
#include "levels/crowd_runner/LevelTorvikPlayerPool.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace LevelTorvik::Scripts {

namespace {

constexpr float kSpreadPerMember = 0.01f;  // world units added to the square's half-width per member
constexpr float kGrowSec = 0.5f;           // a new member grows from nothing to full size

}  // namespace

void LevelTorvikBuff::Play() {
    if (mIsUsed) return;
    // Set before the operation runs, so the gate counts as used even when that operation finds no
    // controller or refuses its coefficient.
    mIsUsed = true;
    switch (mBuffType) {
        case EBuffType::Add: AddPlayer(); break;
        case EBuffType::Sub: StartCoroutine(DestroyBalloonListAsync(buffCoefficient)); break;
        case EBuffType::Mul: MulBalloons(); break;
        case EBuffType::Div: DivBalloons(); break;
    }
}

void LevelTorvikBuff::AddPlayer() {
    auto* controller = LevelTorvikController::Instance();
    if (!controller) return;
    const engine::Vector3 center = controller->transform().position();
    for (int i = 0; i < buffCoefficient; ++i) CreateNewPlayer(center, 1);
}

void LevelTorvikBuff::SubBalloons() { StartCoroutine(DestroyBalloonListAsync(buffCoefficient)); }

void LevelTorvikBuff::MulBalloons() {
    auto* controller = LevelTorvikController::Instance();
    if (!controller) return;
    const engine::Vector3 center = controller->transform().position();
    // The members already there count as one share, so 10 members at a coefficient of 3 gain 20.
    // The size is read before the loop because each new member lengthens the list, and the wider
    // type keeps a large product from overflowing an int. A coefficient of 1 adds nobody.
    const long long joining = static_cast<long long>(controller->playerList.size()) * (buffCoefficient - 1);
    for (long long i = 0; i < joining; ++i) CreateNewPlayer(center, 1);
}

void LevelTorvikBuff::DivBalloons() {
    auto* controller = LevelTorvikController::Instance();
    if (!controller) return;
    if (buffCoefficient < 1) {
        // A divisor of 0 would divide by zero, and a negative one would remove more than the crowd.
        engine::Debug::LogError("LevelTorvikBuff \"" + gameObject().name +
                                "\": a dividing gate needs a coefficient of at least 1, got " +
                                std::to_string(buffCoefficient) + "; it removes nothing");
        return;
    }
    const int n = static_cast<int>(controller->playerList.size());
    // The crowd keeps n / buffCoefficient members, rounded down: 10 divided by 3 keeps 3, so 7
    // leave. A crowd smaller than the divisor is removed whole.
    StartCoroutine(DestroyBalloonListAsync(n - n / buffCoefficient));
}

void LevelTorvikBuff::CreateNewPlayer(engine::Vector3 rCenter, float rInterval) {
    auto* controller = LevelTorvikController::Instance();
    auto* pool = LevelTorvikPlayerPool::Instance();
    if (!controller || !pool) return;
    // Taken before the new member joins, so it is not counted in its own spread: with 50 members
    // present and an interval of 1, the half-width is 1 + 50 x 0.01 = 1.5.
    const size_t before = controller->playerList.size();
    LevelTorvikPlayer* member = pool->GetInstance();
    if (!member) return;
    controller->playerList.push_back(member);
    const float half = rInterval + static_cast<float>(before) * kSpreadPerMember;
    const float x = engine::Random::Range(rCenter.x - half, rCenter.x + half);
    const float z = engine::Random::Range(rCenter.z - half, rCenter.z + half);
    engine::Transform& t = member->transform();
    t.set_position({x, 0, z});
    t.SetParent(&controller->transform(), true);
    t.set_localScale(engine::Vector3::zero());
    engine::Tweens::Scale(t, engine::Vector3::one(), kGrowSec);
}

engine::Routine LevelTorvikBuff::DestroyBalloonListAsync(int rAmount) {
    const float pause = kRemoveStepSec;
    for (int i = 0; i < rAmount; ++i) {
        // Looked up again on every pass, because the controller or the rest of the crowd may be
        // gone after a pause; the removals still due are then dropped.
        auto* controller = LevelTorvikController::Instance();
        if (!controller || controller->playerList.empty()) co_return;
        engine::Ref<LevelTorvikPlayer> leaving = controller->playerList.back();
        controller->playerList.pop_back();
        // Off the list for good: hidden and kept for later gates, like the members that die.
        if (auto* pool = LevelTorvikPlayerPool::Instance(); pool && leaving) pool->RecoveryInstance(leaving.get());
        co_await engine::WaitForSeconds(pause);
    }
}

}  // namespace LevelTorvik::Scripts
