#include "levels/red_light/HumanController.h"

#include <string>

#include "flow/MainPanel.h"
#include "levels/red_light/GhostConrtoller.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"

using Steps = RunnerRules::RunnerSteps<HumanController>;

namespace {
/// The song's nominal length at pitch 1, seconds: the runs are timed against it.
constexpr float kNominalSongSec = 5;

const char* FlagText(bool flag) { return flag ? "True" : "False"; }
}  // namespace

void HumanController::Start() {
    Initialized();
    panel = MainPanel::Find();
}

void HumanController::Initialized() {
    Steps::Initialized(*this);
    engine::AudioSource* song = ghost ? ghost->sound.get() : nullptr;
    _soundTime = song && song->clip ? song->clip->length() : 0;
    float pitch = SongPitch();
    _nowTime = _soundTime / pitch;
    // The first song plays at the scene's pitch.
    _moveTime = engine::Random::Range(kNominalSongSec / pitch - 0.5f, kNominalSongSec / pitch);
}

float HumanController::SongPitch() const {
    engine::AudioSource* song = ghost ? ghost->sound.get() : nullptr;
    return song ? song->pitch : 1.0f;
}

void HumanController::RefreshMoveTime() {
    _nowTime = _soundTime / SongPitch();
    _moveTime = _nowTime - engine::Random::Range(_minDelay, _maxDelay);
}

void HumanController::FixedUpdate() {
    if (!panel || !panel->startGame) return;
    DragMove();
    CheckDead();
    HumanLogic();
}

void HumanController::DragMove() {
    if (!_isPlayer) return;
    if (_isDead || !_canMove) {
        engine::Debug::LogError(std::string("isDead") + FlagText(_isDead));
        engine::Debug::LogError(std::string("canMove") + FlagText(_canMove));
        return;
    }
    // Once the level is lost a hold runs no more: it ends as at a release.
    bool held = engine::Input::GetMouseButton(0) && !RunnerRules::LevelLost(panel.get());
    if (held) Move();
    // A release is read against the last step, not the last frame: a frame without a physics
    // step would otherwise swallow it and leave the runner in its run animation. It is the
    // pointer's release, once: the finish zone keeps the runner running without a hold.
    if (!held && heldLastStep) {
        engine::Debug::LogError("Stop");
        Stop();
    }
    heldLastStep = held;
    Steps::DriftWhileStopping(*this);
}

void HumanController::CheckDead() { Steps::CheckDead(*this); }

void HumanController::HumanLogic() {
    if (_isDead || _isPlayer || _isWin) return;
    bool back = ghost && ghost->IsBack();
    _moveTime -= engine::Time::deltaTime();
    if (_moveTime > 0)
        Move();
    else
        Stop();
    // Redrawn on every step of the doll's turn back: the countdown of the last draw starts once
    // the head is away again, with the pitch of the coming song.
    if (back) {
        float pitch = SongPitch();
        _moveTime = engine::Random::Range(kNominalSongSec / pitch - 0.5f, kNominalSongSec / pitch + 1);
    }
    Steps::DriftWhileStopping(*this);
}

void HumanController::Move() { Steps::Move(*this); }
void HumanController::Stop() { Steps::Stop(*this); }
void HumanController::ReduceMove() { Steps::ReduceMove(*this); }

void HumanController::OnTriggerEnter(engine::Collider& other) { Steps::EnterFinish(*this, other); }
void HumanController::OnTriggerStay(engine::Collider& other) { Steps::StayInFinish(*this, other); }
void HumanController::OnTriggerExit(engine::Collider& other) { Steps::LeaveFinish(*this, other); }
