// HumanController: a computer contestant of the red-light race, timing its runs by the doll's song.
//
// With `_isPlayer` set it drives the player's contestant instead, by hold-to-run on physics steps.
#pragma once

#include "levels/red_light/RunnerRules.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GhostConrtoller;
class MainPanel;

class HumanController : public engine::Component {
public:
    float _minSpeed = 1;  // bounds of the running speed, world units per second
    float _maxSpeed = 3;
    bool _isPlayer = false;

private:
    float _moveSpeed = 0;  // drawn at start, for the whole level
    engine::Ref<engine::Animator> _anima;

public:
    engine::Ref<GhostConrtoller> ghost;

private:
    bool _isRun = false;
    bool _isDead = false;
    int _runState = 0;   // running animation variant, 0 to 5
    int _deadState = 0;  // death animation variant, 0 to 6
    bool _isWin = false;
    float _soundTime = 0;  // the song's clip length, seconds
    float _nowTime = 0;    // the song's length at its pitch at start, seconds
    float _moveTime = 0;   // remaining time of the current run, seconds

public:
    float _maxDelay = 0.5f;  // bounds of the offset drawn by RefreshMoveTime, seconds
    float _minDelay = -0.5f;

private:
    bool _canMove = true;
    engine::Ref<MainPanel> panel;
    bool heldLastStep = false;  // the player's pointer was held at the last physics step

public:
    engine::Ref<engine::Animator> soldiers1;
    engine::Ref<engine::Animator> soldiers2;

    bool IsWin() const { return _isWin; }
    bool IsRun() const { return _isRun; }

    /// Sets `_nowTime` to the song's length at its current pitch, and the run time to that less a
    /// draw in [_minDelay, _maxDelay]. Nothing in the game calls it.
    void RefreshMoveTime();

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    friend struct RunnerRules::RunnerSteps<HumanController>;

    void Initialized();
    void DragMove();
    void CheckDead();
    void HumanLogic();
    void Move();
    void Stop();
    void ReduceMove();
    /// The doll's song pitch now (1 without a song).
    float SongPitch() const;
};
