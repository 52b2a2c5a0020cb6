/*
 * Reads the pointer once per frame and passes the work to the shared runner steps, which act on
 * this object's own fields. Nothing moves and nobody is caught until the panel has started the
 * game.
 */
#include "levels/red_light/PlayerControl.h"

#include "flow/MainPanel.h"
#include "levels/red_light/GhostConrtoller.h"
#include "platform/core/Input.h"

using Steps = RunnerRules::RunnerSteps<PlayerControl>;

void PlayerControl::Start() {
    Initialized();
    panel = MainPanel::Find();
}

void PlayerControl::Initialized() { Steps::Initialized(*this); }

void PlayerControl::Update() {
    if (!panel || !panel->startGame) return;
    DragMove();
    CheckDead();
}

void PlayerControl::DragMove() {
    // Skips the slow-down drift too, while the catch check in Update still runs.
    if (_isDead || !_canMove) return;
    // Once the level is lost a hold runs no more, and a run still going ends as at a release.
    bool lost = RunnerRules::LevelLost(panel.get());
    if (engine::Input::GetMouseButton(0) && !lost) Move();
    // Stop clears _isRun, so a loss ends the run once and not again on later frames.
    if (engine::Input::GetMouseButtonUp(0) || (lost && _isRun)) Steps::Stop(*this);
    Steps::DriftWhileStopping(*this);
}

void PlayerControl::CheckDead() { Steps::CheckDead(*this); }
void PlayerControl::Move() { Steps::Move(*this); }
void PlayerControl::ReduceMove() { Steps::ReduceMove(*this); }

void PlayerControl::OnTriggerEnter(engine::Collider& other) { Steps::EnterFinish(*this, other); }
void PlayerControl::OnTriggerStay(engine::Collider& other) { Steps::StayInFinish(*this, other); }
void PlayerControl::OnTriggerExit(engine::Collider& other) { Steps::LeaveFinish(*this, other); }
