// GhostConrtoller: the giant doll that sings with its head turned away, then turns to watch the field.
//
// The cycle, once the level's panel has started play (one step per physics step):
//   singing          head at `hide`, song playing                  IsWatch false, IsBack false
//   turning to watch head approaches `watch`, song stopped         IsWatch false, IsBack false
//   watching         head at `watch`, watch time counting down     IsWatch true,  IsBack false
//   turning back     head approaches `hide`                        IsWatch false, IsBack true
// The doll never touches the runners; they read IsWatch and IsBack.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class MainPanel;

class GhostConrtoller : public engine::Component {
public:
    engine::Ref<engine::GameObject> _head;  // only its local rotation is changed
    /// Fraction of the remaining rotation covered per physics step.
    float rotateSpeed = 0.25f;
    engine::Ref<engine::AudioSource> sound;  // the song; runners read its clip length and pitch
    float soundMinMultiple = 1;    // bounds of the random song pitch
    float soundMaxMultiple = 1.8f;
    float minDelay = 1.5f;         // bounds of the watch time, seconds
    float maxDelay = 3;

private:
    float watchDelay = 0;  // remaining watch time, seconds; drawn at start

public:
    /// Local head orientation when watching, Euler degrees. The scene may change it: arrival is
    /// tested against the read-back of this orientation, (0, 180, 180) for the default.
    engine::Vector3 watch{180, 0, 0};

private:
    engine::Vector3 hide;      // local head orientation when turned away: the head's at start
    bool isWatch = false;      // the turn to watch is complete and the watch time is running
    bool isBack = false;       // the watch time is over, until the step after the head is back
    bool playSound = true;     // start the song on the next step
    engine::Ref<MainPanel> panel;

public:
    bool IsWatch() const { return isWatch; }
    bool IsBack() const { return isBack; }

    void Start() override;
    void FixedUpdate() override;

private:
    void GhostLogic();
    void PlaySound();
    void Watch();
    void Hide();
    /// One turning step of the head toward `targetEuler`; true once the head reads it back.
    bool TurnHead(engine::Vector3 targetEuler);
};
