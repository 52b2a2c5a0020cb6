#include "levels/red_light/GhostConrtoller.h"

#include <algorithm>
#include <cmath>

#include "flow/MainPanel.h"
#include "levels/red_light/RunnerRules.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

/// How far `a` is from `b` as the chord between their unit quaternions (the shorter of the two
/// signs), in double so that the last units in the place of a float still count.
double RemainingTurn(Quaternion a, Quaternion b) {
    double same = 0, flipped = 0;
    const float pa[] = {a.x, a.y, a.z, a.w}, pb[] = {b.x, b.y, b.z, b.w};
    for (int i = 0; i < 4; ++i) {
        same += (double(pa[i]) - pb[i]) * (double(pa[i]) - pb[i]);
        flipped += (double(pa[i]) + pb[i]) * (double(pa[i]) + pb[i]);
    }
    return std::sqrt(std::min(same, flipped));
}

}  // namespace

void GhostConrtoller::Start() {
    watchDelay = engine::Random::Range(minDelay, maxDelay);
    isWatch = false;
    if (_head) hide = _head->transform().localEulerAngles();
    panel = MainPanel::Find();
}

void GhostConrtoller::FixedUpdate() {
    if (panel && panel->startGame) GhostLogic();
}

void GhostConrtoller::GhostLogic() {
    PlaySound();
    bool singing = sound && sound->isPlaying();
    if (!singing && !isWatch && !isBack) {
        Watch();
        // Drawn on every step of the turn; the last draw is the pitch of the next song.
        if (sound) sound->pitch = engine::Random::Range(soundMinMultiple, soundMaxMultiple);
    }
    if (isWatch) watchDelay -= engine::Time::deltaTime();
    isBack = watchDelay <= 0;
    if (watchDelay <= 0) {
        Hide();
        isWatch = false;
    }
}

void GhostConrtoller::PlaySound() {
    if (!playSound) return;
    if (sound) sound->Play();
    playSound = false;
}

void GhostConrtoller::Watch() {
    if (TurnHead(watch)) isWatch = true;
}

void GhostConrtoller::Hide() {
    if (!TurnHead(hide)) return;
    watchDelay = engine::Random::Range(minDelay, maxDelay);
    playSound = true;
}

bool GhostConrtoller::TurnHead(Vector3 targetEuler) {
    if (!_head) return false;
    engine::Transform& head = _head->transform();
    Quaternion target = Quaternion::Euler(targetEuler);
    Quaternion before = head.localRotation();
    Quaternion next = Quaternion::Lerp(before, target, rotateSpeed);
    // An exact step closes at least half its share (rotateSpeed) of what remains. In single
    // precision the approach stalls, or creeps in the smallest components only, a few units in the
    // last place short of the target, where the read-back may miss it for good: once a step falls
    // short of a quarter of its share, the head lands on the target.
    double remaining = RemainingTurn(before, target);
    bool landed = rotateSpeed > 0 && RemainingTurn(next, target) > remaining * (1 - rotateSpeed / 4);
    head.set_localRotation(landed ? target : next);
    return landed || head.localEulerAngles() == target.eulerAngles();
}
