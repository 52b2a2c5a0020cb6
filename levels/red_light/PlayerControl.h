// PlayerControl: the player's contestant in the red-light race: hold the screen to run, release to stop.
#pragma once

#include "levels/red_light/RunnerRules.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GhostConrtoller;
class MainPanel;

class PlayerControl : public engine::Component {
public:
    float _minSpeed = 1;  // bounds of the running speed, world units per second
    float _maxSpeed = 3;
    bool _isPlayer = false;  // only the player's own runner shows the result pages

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
    bool _isWin = false;   // entered the finish zone: can no longer be caught
    bool _canMove = true;  // hold-to-run enabled; cleared on leaving the finish zone
    engine::Ref<MainPanel> panel;

public:
    engine::Ref<engine::Animator> soldiers1;
    engine::Ref<engine::Animator> soldiers2;

    bool IsWin() const { return _isWin; }
    bool IsRun() const { return _isRun; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    friend struct RunnerRules::RunnerSteps<PlayerControl>;

    void Initialized();
    void DragMove();
    void CheckDead();
    void Move();
    void ReduceMove();
};
