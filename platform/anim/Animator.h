// Animator: plays an AnimatorController on one object, driven by named parameters and game time.
//
// Every frame, after Updates and routines, the animator advances its state by game time x speed
// (x the state's own speed): it fires the events passed, then takes at most one transition, the
// any-state ones first, each list in the order it was built. Transitions are instantaneous (no
// cross-fade): the target starts at time 0 and plays from the next frame on. A state entered
// during a frame (by a transition or Play) starts at that frame's game time, so it does not
// advance in that frame. At speed 0, or game speed 0, the animator is frozen: no time passes, no
// event fires and no transition is taken; parameters set meanwhile take effect when it moves again.
// The state survives disabling and re-enabling. Unknown names are logged once per name as a
// warning and otherwise ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    /// Shared by every animator of one kind of character; swapping it restarts at its default state.
    std::shared_ptr<AnimatorController> controller;
    /// Playback rate multiplier; 0 freezes the animator. Negative rates count as 0.
    float speed = 1;

    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition that tests it is taken, or until ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// Reads bools and triggers.
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    /// Jumps to the state at time 0, at once.
    void Play(std::string_view stateName);
    /// The base layer (0) is the only layer; any other reads as no state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    /// The current state's name and tag; empty without a controller.
    std::string_view currentStateName() const;
    std::string_view currentStateTag() const;

    /// Calls `callback` whenever the controller fires the event of this name. Several callbacks
    /// may share a name; they run in the order they were bound.
    void BindEvent(std::string eventName, std::function<void()> callback);

    static std::int32_t StringToHash(std::string_view text) { return AnimatorStringToHash(text); }

    /// One frame of the animator system: `deltaSec` of game time.
    void Advance(float deltaSec);

    void OnEnable() override;
    void OnDisable() override;

private:
    using Transition = AnimatorController::Transition;

    /// Picks up a new controller (or one that gained parameters) before any use.
    void EnsureBound() const;
    void Enter(int stateIndex) const;
    /// The parameter of this name and type, or -1 after a warning.
    int Parameter(std::string_view name, AnimatorParameterType type, bool orTrigger = false) const;
    /// Logs each distinct warning once per animator.
    void WarnOnce(std::string text) const;
    /// This frame's stretch of normalised time; a fresh state counts its time 0 as passed.
    struct Window {
        double before = 0, after = 0;
        bool fresh = false;
    };
    static bool Crossed(double point, const Window& w);
    bool ExitReached(const Transition& t, const Window& w) const;
    bool ConditionsHold(const Transition& t) const;
    /// Fires the events passed in the window; false if a callback moved the animator on
    /// (another state, a new controller, destroyed).
    bool FireEvents(const Window& w);
    void TakeTransition(const Window& w);

    // Lazily bound to `controller`; kept valid by EnsureBound, hence mutable.
    mutable std::shared_ptr<AnimatorController> bound_;
    mutable std::vector<double> values_;  // one per controller parameter
    mutable int state_ = -1;
    mutable double stateTimeSec_ = 0;     // playback seconds since the state was entered
    mutable bool freshState_ = true;      // not advanced since it was entered: time 0 counts as passed
    mutable long long enteredFrame_ = -1;
    mutable std::uint64_t generation_ = 0;  // bumped on every state entry
    mutable std::vector<std::string> warned_;

    std::vector<std::pair<std::string, std::function<void()>>> bindings_;
};

}  // namespace engine
