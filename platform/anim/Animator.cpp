/*
 * Plays one controller state at a time. Advance adds scaled time to the state, expresses the step
 * as a window in state lengths, fires the bound events inside that window, then takes at most one
 * transition. The setters store parameter values that the transition conditions read, at the same
 * index as the controller's parameters. Lookups first go through EnsureBound, which starts afresh
 * when the controller has been replaced. Enter bumps generation_, which is how FireEvents notices
 * that a callback changed the state.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

void Animator::OnEnable() { Engine::Current().GetSystem<AnimatorSystem>().Add(this); }

void Animator::OnDisable() { Engine::Current().GetSystem<AnimatorSystem>().Remove(this); }

// The whole text is the key, so two different misspelled names give two warnings, while repeating
// one in each frame gives a single line.
void Animator::WarnOnce(std::string text) const {
    if (std::find(warned_.begin(), warned_.end(), text) != warned_.end()) return;
    Debug::LogWarning(fmt::format("Animator on \"{}\": {}", gameObject().name, text));
    warned_.push_back(std::move(text));
}

void Animator::EnsureBound() const {
    if (controller != bound_) {
        bound_ = controller;
        values_.clear();
        state_ = -1;
    }
    if (!bound_) return;
    const auto& params = bound_->parameters();
    // Parameters added to a controller already in use get their defaults here: with 2 values and 3
    // parameters only the third is appended, and the first two keep what was set.
    for (size_t i = values_.size(); i < params.size(); ++i) values_.push_back(params[i].defaultValue);
    if (state_ < 0 && bound_->defaultState() >= 0) {
        Enter(bound_->defaultState());
        enteredFrame_ = -1;  // the default state has been playing since the animator came up
    }
}

// Also restarts a state that is already playing. Time left over from the previous state is not
// carried in.
void Animator::Enter(int stateIndex) const {
    state_ = stateIndex;
    stateTimeSec_ = 0;
    freshState_ = true;
    enteredFrame_ = Time::frameCount();
    ++generation_;
}

// Returns an index into values_, or -1 after a warning. orTrigger lets GetBool read a trigger as
// well.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, bool orTrigger) const {
    EnsureBound();
    if (!bound_) {
        WarnOnce("there is no controller");
        return -1;
    }
    int index = bound_->FindParameter(name);
    if (index < 0) {
        WarnOnce(fmt::format("parameter \"{}\" does not exist", name));
        return -1;
    }
    AnimatorParameterType actual = bound_->parameters()[static_cast<size_t>(index)].type;
    if (actual != type && !(orTrigger && actual == AnimatorParameterType::Trigger)) {
        WarnOnce(fmt::format("parameter \"{}\" has another type", name));
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    int p = Parameter(name, AnimatorParameterType::Bool);
    if (p >= 0) values_[static_cast<size_t>(p)] = value ? 1 : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    int p = Parameter(name, AnimatorParameterType::Int);
    if (p >= 0) values_[static_cast<size_t>(p)] = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    int p = Parameter(name, AnimatorParameterType::Float);
    if (p >= 0) values_[static_cast<size_t>(p)] = value;
}

// The trigger stays set until a taken transition that names it clears it, ResetTrigger is called
// or the controller is replaced; setting it twice before that counts once.
void Animator::SetTrigger(std::string_view name) {
    int p = Parameter(name, AnimatorParameterType::Trigger);
    if (p >= 0) values_[static_cast<size_t>(p)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    int p = Parameter(name, AnimatorParameterType::Trigger);
    if (p >= 0) values_[static_cast<size_t>(p)] = 0;
}

bool Animator::GetBool(std::string_view name) const {
    int p = Parameter(name, AnimatorParameterType::Bool, true);
    return p >= 0 && values_[static_cast<size_t>(p)] != 0;
}

int Animator::GetInteger(std::string_view name) const {
    int p = Parameter(name, AnimatorParameterType::Int);
    return p >= 0 ? static_cast<int>(values_[static_cast<size_t>(p)]) : 0;
}

float Animator::GetFloat(std::string_view name) const {
    int p = Parameter(name, AnimatorParameterType::Float);
    return p >= 0 ? static_cast<float>(values_[static_cast<size_t>(p)]) : 0.0f;
}

void Animator::Play(std::string_view stateName) {
    EnsureBound();
    int index = bound_ ? bound_->FindState(stateName) : -1;
    if (index < 0) {
        WarnOnce(fmt::format("state \"{}\" does not exist", stateName));
        return;
    }
    Enter(index);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (layerIndex != 0) {
        WarnOnce(fmt::format("layer {} does not exist; the base layer is 0", layerIndex));
        return {};
    }
    EnsureBound();
    if (!bound_ || state_ < 0) return {};
    const auto& entry = bound_->states_[static_cast<size_t>(state_)];
    AnimatorStateInfo info;
    info.shortNameHash = entry.nameHash;
    info.tagHash = entry.tagHash;
    info.length = entry.state.lengthSec;
    // Not wrapped for loops: 5 seconds into a state of length 2 gives 2.5, the middle of the third
    // pass.
    info.normalizedTime = static_cast<float>(stateTimeSec_ / entry.state.lengthSec);
    info.loop = entry.state.loop;
    info.valid = true;
    return info;
}

std::string_view Animator::currentStateName() const {
    EnsureBound();
    return bound_ && state_ >= 0 ? std::string_view(bound_->state(state_).name) : std::string_view();
}

std::string_view Animator::currentStateTag() const {
    EnsureBound();
    return bound_ && state_ >= 0 ? std::string_view(bound_->state(state_).tag) : std::string_view();
}

// An unknown event only warns; the callback is kept. Bindings outlive a change of controller, and
// several for one name run in the order they were bound.
void Animator::BindEvent(std::string eventName, std::function<void()> callback) {
    if (controller && !controller->HasEvent(eventName))
        WarnOnce(fmt::format("controller \"{}\" has no event \"{}\"", controller->name, eventName));
    bindings_.emplace_back(std::move(eventName), std::move(callback));
}

bool Animator::Crossed(double point, const Window& w) {
    return (w.fresh ? point >= w.before : point > w.before) && point <= w.after;
}

bool Animator::ExitReached(const Transition& t, const Window& w) const {
    if (!t.hasExitTime) return true;
    // Once passed, the exit point of a held pose stays reached; a loop offers it once per pass.
    if (!bound_->state(state_).loop || t.exitTime > 1) return w.after >= t.exitTime;
    // With exitTime 0.75, a step from 1.6 to 1.8 passes 1.75 and returns true; the step from 1.8
    // to 2.0 does not, so the conditions have to hold in the step that passes the point.
    for (double k = std::floor(w.before); k <= w.after; ++k)
        if (Crossed(k + t.exitTime, w)) return true;
    return false;
}

// An empty list holds, which lets a transition depend on exit time alone.
bool Animator::ConditionsHold(const Transition& t) const {
    for (size_t i = 0; i < t.conditions.size(); ++i) {
        const AnimatorCondition& c = t.conditions[i];
        double value = values_[static_cast<size_t>(t.parameterIndex[i])];
        double threshold = t.comparedThreshold[i];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = value != 0; break;
            case AnimatorConditionMode::IfNot: holds = value == 0; break;
            case AnimatorConditionMode::Greater: holds = value > threshold; break;
            case AnimatorConditionMode::Less: holds = value < threshold; break;
            case AnimatorConditionMode::Equals: holds = value == threshold; break;
            case AnimatorConditionMode::NotEqual: holds = value != threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Returns false when a callback has made the window stale, and Advance must then stop. A loop is
// walked pass by pass: from 0.9 to 2.1, an event at 0.5 fires once, at 1.5.
bool Animator::FireEvents(const Window& w) {
    // Everything by index, read afresh after each callback: a callback may bind more callbacks,
    // or even add to the controller.
    const auto events = [this]() -> const auto& { return bound_->states_[static_cast<size_t>(state_)].events; };
    if (events().empty() || bindings_.empty()) return true;
    const bool loop = bound_->state(state_).loop;
    const std::uint64_t generation = generation_;
    const AnimatorController* playing = bound_.get();
    double lastPass = loop ? w.after : 0;
    for (double k = loop ? std::floor(w.before) : 0; k <= lastPass; ++k) {
        for (size_t i = 0; i < events().size(); ++i) {
            if (!Crossed(k + events()[i].normalizedTime, w)) continue;
            for (size_t b = 0; b < bindings_.size(); ++b) {
                if (bindings_[b].first != events()[i].name) continue;
                // Copied because a callback that binds another may reallocate bindings_ and
                // destroy the function while it runs.
                auto callback = bindings_[b].second;
                if (callback) callback();
                // The generation also catches a callback that plays the same state again, which
                // comparing state_ would miss.
                if (!alive() || generation_ != generation || controller.get() != playing) return false;
            }
        }
    }
    return true;
}

// The first match in list order wins, and any-state transitions come before the state's own. Their
// exit time is not looked at.
void Animator::TakeTransition(const Window& w) {
    auto take = [&](const Transition& t) {
        const auto& params = bound_->parameters();
        // Clears just the triggers this transition names; others stay set for a later one.
        for (int p : t.parameterIndex)
            if (params[static_cast<size_t>(p)].type == AnimatorParameterType::Trigger) values_[static_cast<size_t>(p)] = 0;
        Enter(t.to);
    };
    for (const Transition& t : bound_->anyState_) {
        // Without this, a condition that stays true would restart the state in each step.
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t)) return take(t);
    }
    for (const Transition& t : bound_->states_[static_cast<size_t>(state_)].transitions)
        if (ExitReached(t, w) && ConditionsHold(t)) return take(t);
}

void Animator::Advance(float deltaSec) {
    EnsureBound();
    if (!bound_ || state_ < 0) return;
    if (enteredFrame_ == Time::frameCount()) return;  // entered this frame: starts at this frame's time

    const auto& entry = bound_->states_[static_cast<size_t>(state_)];
    double rate = static_cast<double>(speed) * entry.state.speed;
    if (entry.speedParameter >= 0) rate *= values_[static_cast<size_t>(entry.speedParameter)];
    // For example, speed 2, state speed 0.5 and a speed parameter of 3 give a rate of 3, so a
    // frame of 0.1 seconds advances the state by 0.3.
    double stepSec = deltaSec * rate;
    // A zero, negative or NaN step ends here, so neither events nor transitions are looked at,
    // any-state ones included.
    if (!(stepSec > 0)) return;  // frozen

    Window w;
    w.before = stateTimeSec_ / entry.state.lengthSec;
    stateTimeSec_ += stepSec;
    w.after = stateTimeSec_ / entry.state.lengthSec;
    // Used up only by a step that moves time, so a state entered while frozen still fires its
    // event at 0 later.
    w.fresh = std::exchange(freshState_, false);
    if (!FireEvents(w)) return;
    TakeTransition(w);
}

}  // namespace engine
