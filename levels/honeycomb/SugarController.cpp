#include "levels/honeycomb/SugarController.h"

#include "levels/honeycomb/Sugar.h"
#include "levels/honeycomb/SugarUI.h"
#include "platform/core/Input.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"

namespace SugarHoneycombs::Scripts {

namespace {

/// Moves a piece away from the world's origin by a share of its horizontal offset; its height stays.
void PushOutward(engine::Transform& piece) {
    engine::Vector3 p = piece.position();
    piece.set_position({p.x * SugarController::kPushOut, p.y, p.z * SugarController::kPushOut});
}

}  // namespace

void SugarController::Start() {
    mAnimator = GetComponentInChildren<engine::Animator>();
    engine::Application::set_targetFrameRate(60);
    mCanControl = true;
    mStaticCountTime = staticTime;
    // A scene without shapes has nothing to carve; the needle stays where it is.
    if (allSugar.empty()) return;
    Sugar* sugar = allSugar[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allSugar.size())))].get();
    if (!sugar) return;
    sugar->gameObject().SetActive(true);
    mPath = sugar->path;
    SetPosAndRot(0);
    mSugarCenter = sugar->center;
}

void SugarController::Update() {
    if (!mCanControl || !mPlaying) return;
    if (engine::Input::GetMouseButton(0)) {
        const float dt = engine::Time::deltaTime();
        mStaticCountTime -= dt;
        bool cracked = false;
        if (mStaticCountTime < 0) {
            SetShakeSpeed(kShakeWarning);
            if (sugarUI) {
                sugarUI->OpenWarning();
                sugarUI->OpenRelease();
            }
            if (mStaticCountTime < -kWarningSec) {
                EndControl();
                DestroySugar();
                if (sugarUI) sugarUI->GameFailed();
                cracked = true;
            }
        }
        // The needle still advances and carves in the frame the candy cracks.
        SetPosAndRot(mProgressValue + speed * dt);
        SplitOut();
        // A cracked candy does not rise, even when that last step reached the end of the outline.
        if (!cracked && mPath && mProgressValue >= mPath->length()) {
            EndControl();
            RiseOut();
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        mStaticCountTime = staticTime;
        SetShakeSpeed(kShakeCalm);
        if (sugarUI) {
            sugarUI->CloseWarning();
            sugarUI->CloseRelease();
        }
        transform().set_rotation(engine::Quaternion::identity());
    }
}

void SugarController::SetPosAndRot(float distance) {
    if (!mPath) return;
    mProgressValue = mPath->LimitDistance(distance);
    transform().set_position(mPath->GetPointAtDistance(mProgressValue));
}

void SugarController::EndControl() {
    mCanControl = false;
    SetShakeSpeed(kShakeStill);
}

void SugarController::SplitOut() {
    static const engine::LayerMask kOutline = engine::LayerMask::GetMask({"SugarOut"});
    for (engine::Collider* piece : engine::Physics::OverlapSphere(transform().position(), kCarveRadius, kOutline)) {
        piece->set_enabled(false);
        PushOutward(piece->transform());
        if (audioSource) audioSource->Play();
    }
}

void SugarController::DestroySugar() {
    static const engine::LayerMask kDisc = engine::LayerMask::GetMask({"Sugar"});
    for (engine::Collider* piece : engine::Physics::OverlapSphere(transform().position(), kCrackRadius, kDisc))
        PushOutward(piece->transform());
}

void SugarController::SetShakeSpeed(float value) {
    if (mAnimator) mAnimator->SetFloat("ShakeSpeed", value);
}

void SugarController::RiseOut() {
    engine::Ref<SugarUI> ui = sugarUI;
    auto complete = [ui] {
        if (ui) ui->GameComplete();
    };
    // Without a shape piece to lift there is nothing to watch: the page shows at once.
    if (!mSugarCenter) return complete();
    engine::Tweens::MoveY(mSugarCenter->transform(), kRiseHeight, kRiseSec).OnComplete(complete);
}

}  // namespace SugarHoneycombs::Scripts
