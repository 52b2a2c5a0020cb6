/*
 * Builds and checks the graph of states that animators play. Names are resolved to indices as
 * things are added, so a parameter must exist before a state or transition that uses it, and a
 * state before its transitions and events. Those indices stay valid because parameters and states
 * are only appended, never removed or reordered. The methods that add or select test their input
 * before they store anything, and a refusal is logged through one helper that names the
 * controller.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return "?";
}

// A trigger can be tested only for being set, so IfNot takes bools alone; the four comparing modes
// share the default branch and need a number.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool;
        default:
            return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
    }
}

}  // namespace

void AnimatorController::Error(std::string_view text) const {
    Debug::LogError(fmt::format("AnimatorController \"{}\": {}", name, text));
}

// The index returned is the position in parameters_, which states and transitions store in place
// of the name. Names are unique across types, so a bool and a float cannot share one.
int AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type, float defaultValue) {
    if (parameterName.empty()) {
        Error("a parameter needs a name");
        return -1;
    }
    if (FindParameter(parameterName) >= 0) {
        Error(fmt::format("parameter \"{}\" is already defined", parameterName));
        return -1;
    }
    parameters_.push_back({std::move(parameterName), type, defaultValue});
    return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::AddState(AnimatorState state) {
    if (state.name.empty()) {
        Error("a state needs a name");
        return -1;
    }
    if (FindState(state.name) >= 0) {
        Error(fmt::format("state \"{}\" is already defined", state.name));
        return -1;
    }
    StateEntry entry;
    entry.nameHash = AnimatorStringToHash(state.name);
    entry.tagHash = AnimatorStringToHash(state.tag);
    // State info carries only hashes, so two names with one hash could not be told apart. Names
    // are compared with names and tags with tags; states may share the same tag, and only
    // different tags with equal hashes are refused.
    for (const StateEntry& other : states_) {
        if (other.nameHash == entry.nameHash) {
            Error(fmt::format("state names \"{}\" and \"{}\" share a hash; rename one", state.name, other.state.name));
            return -1;
        }
        if (other.tagHash == entry.tagHash && other.state.tag != state.tag) {
            Error(fmt::format("tags \"{}\" and \"{}\" share a hash; rename one", state.tag, other.state.tag));
            return -1;
        }
    }
    if (!state.speedParameter.empty()) {
        entry.speedParameter = FindParameter(state.speedParameter);
        // The test for -1 must come first, as it keeps the lookup from indexing with a negative
        // number.
        if (entry.speedParameter < 0 ||
            parameters_[static_cast<size_t>(entry.speedParameter)].type != AnimatorParameterType::Float) {
            Error(fmt::format("state \"{}\": speed parameter \"{}\" is not a float parameter", state.name,
                              state.speedParameter));
            return -1;
        }
    }
    // Written as a negated comparison so that NaN is caught too. Unlike the other mistakes this
    // one is repaired and the state is still added: a length of 0 is logged, then becomes 0.001.
    if (!(state.lengthSec >= kMinLengthSec)) {
        Error(fmt::format("state \"{}\": length {} s is too short; using {} s", state.name, state.lengthSec,
                          kMinLengthSec));
        state.lengthSec = kMinLengthSec;
    }
    entry.state = std::move(state);
    states_.push_back(std::move(entry));
    // Only the first state finds the index still negative; later ones leave the default alone,
    // including one chosen with SetDefaultState.
    if (defaultState_ < 0) defaultState_ = 0;
    return static_cast<int>(states_.size()) - 1;
}

bool AnimatorController::SetDefaultState(std::string_view stateName) {
    int index = FindState(stateName);
    if (index < 0) {
        Error(fmt::format("default state \"{}\" is not defined", stateName));
        return false;
    }
    defaultState_ = index;
    return true;
}

// Fills the parts common to both kinds of transition. On failure `out` may already hold some
// parameter indices, so callers pass a local transition and drop it when this returns false.
bool AnimatorController::BuildTransition(std::string_view what, int to, std::vector<AnimatorCondition> conditions,
                                         Transition& out) const {
    out.to = to;
    for (const AnimatorCondition& c : conditions) {
        int p = FindParameter(c.parameter);
        if (p < 0) {
            Error(fmt::format("transition {}: parameter \"{}\" is not defined", what, c.parameter));
            return false;
        }
        AnimatorParameterType type = parameters_[static_cast<size_t>(p)].type;
        if (!ModeFits(c.mode, type)) {
            Error(fmt::format("transition {}: condition on {} parameter \"{}\" does not fit its type", what,
                              TypeName(type), c.parameter));
            return false;
        }
        out.parameterIndex.push_back(p);
        // Keeps this list and parameterIndex in step with the conditions, one entry each. An Int
        // parameter is compared with a whole number: a threshold of 1.6 is stored as 2, and 2.5 as
        // 3, because std::round takes halves away from zero.
        out.comparedThreshold.push_back(type == AnimatorParameterType::Int ? std::round(c.threshold) : c.threshold);
    }
    out.conditions = std::move(conditions);
    return true;
}

// The transition is appended to its source state's own list, so the order of calls is the order in
// that list.
bool AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                       std::vector<AnimatorCondition> conditions, bool hasExitTime, float exitTime) {
    std::string what = fmt::format("\"{}\" -> \"{}\"", from, to);
    int fromIndex = FindState(from);
    int toIndex = FindState(to);
    if (fromIndex < 0 || toIndex < 0) {
        Error(fmt::format("transition {}: state \"{}\" is not defined", what, fromIndex < 0 ? from : to));
        return false;
    }
    // The negated form refuses NaN as well as negative times. There is no upper limit, so 2.5 is
    // accepted.
    if (!(exitTime >= 0)) {
        Error(fmt::format("transition {}: exit time {} is negative", what, exitTime));
        return false;
    }
    // With neither, nothing would hold the transition back and the source state would be left as
    // soon as it was tested.
    if (!hasExitTime && conditions.empty()) {
        Error(fmt::format("transition {}: needs a condition or an exit time", what));
        return false;
    }
    Transition t;
    if (!BuildTransition(what, toIndex, std::move(conditions), t)) return false;
    t.hasExitTime = hasExitTime;
    t.exitTime = exitTime;
    states_[static_cast<size_t>(fromIndex)].transitions.push_back(std::move(t));
    return true;
}

bool AnimatorController::AddAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions,
                                               bool canTransitionToSelf) {
    std::string what = fmt::format("any state -> \"{}\"", to);
    int toIndex = FindState(to);
    if (toIndex < 0) {
        Error(fmt::format("transition {}: state \"{}\" is not defined", what, to));
        return false;
    }
    // An any-state transition is given no exit time, so an empty list would leave its test true at
    // every moment.
    if (conditions.empty()) {
        Error(fmt::format("transition {}: needs a condition", what));
        return false;
    }
    Transition t;
    if (!BuildTransition(what, toIndex, std::move(conditions), t)) return false;
    t.canTransitionToSelf = canTransitionToSelf;
    anyState_.push_back(std::move(t));
    return true;
}

bool AnimatorController::AddEvent(std::string_view stateName, float normalizedTime, std::string eventName) {
    int index = FindState(stateName);
    if (index < 0) {
        Error(fmt::format("event \"{}\": state \"{}\" is not defined", eventName, stateName));
        return false;
    }
    // NaN fails both comparisons and is refused here; 0 and 1 themselves are allowed.
    if (!(normalizedTime >= 0 && normalizedTime <= 1)) {
        Error(fmt::format("event \"{}\" of \"{}\": time {} is outside [0, 1]", eventName, stateName, normalizedTime));
        return false;
    }
    if (eventName.empty()) {
        Error(fmt::format("an event of \"{}\" needs a name", stateName));
        return false;
    }
    auto& events = states_[static_cast<size_t>(index)].events;
    // Keeps the list sorted by time. upper_bound finds the first later event, so equal times stay
    // in the order added: with events at 0.2, 0.5 and 0.8, another at 0.5 goes in just before 0.8.
    auto at = std::upper_bound(events.begin(), events.end(), normalizedTime,
                               [](float t, const Event& e) { return t < e.normalizedTime; });
    events.insert(at, Event{normalizedTime, std::move(eventName)});
    return true;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

// An exact, case-sensitive match by linear search; -1 means not found, which AddState relies on to
// detect duplicates.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].state.name == stateName) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::HasEvent(std::string_view eventName) const {
    for (const StateEntry& s : states_)
        for (const Event& e : s.events)
            if (e.name == eventName) return true;
    return false;
}

}  // namespace engine
