// AnimatorController: the states, parameters, transitions and events shared by the animators of one kind of character.
//
// Build it in a scene builder, parameters and states first, then transitions and events:
//
//   auto runner = std::make_shared<AnimatorController>("runner");
//   runner->AddParameter("isRun", AnimatorParameterType::Bool);
//   runner->AddState({"Stand", "Stand", 1.0f, true});   // the first state is the default
//   runner->AddState({"Run", "Run", 0.8f, true});
//   runner->AddTransition("Stand", "Run", {When::True("isRun")});
//   runner->AddTransition("Run", "Stand", {When::False("isRun")});
//
// Mistakes (an unknown state or parameter, a condition that does not fit its parameter's type)
// are logged as errors naming the controller and refused; nothing else changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorCondition.h"

namespace engine {

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    /// The value an animator starts with: 0 or 1 for bools, the number for ints and floats.
    float defaultValue = 0;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    float lengthSec = 1;
    bool loop = false;
    /// Playback-rate multiplier of this state.
    float speed = 1;
    /// A float parameter that also multiplies the rate (an attack sped up by tapping); empty for none.
    std::string speedParameter = {};
};

class AnimatorController {
public:
    /// Shortest state length accepted; shorter ones are raised to it, with an error.
    static constexpr float kMinLengthSec = 0.001f;

    explicit AnimatorController(std::string controllerName = "controller") : name(std::move(controllerName)) {}

    /// Shown in log lines.
    std::string name;

    /// Returns the parameter's index, or -1 when the name is taken.
    int AddParameter(std::string parameterName, AnimatorParameterType type, float defaultValue = 0);
    /// Returns the state's index, or -1 when refused. The first state added is the default state.
    int AddState(AnimatorState state);
    bool SetDefaultState(std::string_view stateName);

    /// A transition from one state, taken when every condition holds and, with `hasExitTime`,
    /// once playback has reached `exitTime` (normalised: 1 is the end of the state; a looping
    /// state offers an exit time up to 1 once per loop).
    bool AddTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions = {},
                       bool hasExitTime = false, float exitTime = 1);
    /// A transition from whichever state is playing. Unless `canTransitionToSelf`, it is not taken
    /// while its target is already playing, so a held condition does not restart the target each frame.
    bool AddAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions,
                               bool canTransitionToSelf = false);
    /// An event at a normalised time in [0, 1] of a state, fired by name to the callbacks an
    /// animator binds (Animator::BindEvent): once per pass, so once per loop of a looping state.
    bool AddEvent(std::string_view stateName, float normalizedTime, std::string eventName);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    int FindParameter(std::string_view parameterName) const;
    int stateCount() const { return static_cast<int>(states_.size()); }
    const AnimatorState& state(int index) const { return states_.at(static_cast<size_t>(index)).state; }
    int FindState(std::string_view stateName) const;
    int defaultState() const { return defaultState_; }
    bool HasEvent(std::string_view eventName) const;

private:
    friend class Animator;

    struct Transition {
        int to = 0;
        std::vector<AnimatorCondition> conditions;
        std::vector<int> parameterIndex;  // one per condition
        // One per condition: the threshold as it is compared, rounded for an Int parameter (a
        // parameter's type never changes once defined).
        std::vector<double> comparedThreshold;
        bool hasExitTime = false;
        float exitTime = 1;
        bool canTransitionToSelf = true;
    };
    struct Event {
        float normalizedTime = 0;
        std::string name;
    };
    struct StateEntry {
        AnimatorState state;
        std::int32_t nameHash = 0;
        std::int32_t tagHash = 0;
        int speedParameter = -1;
        std::vector<Transition> transitions;
        std::vector<Event> events;  // sorted by time
    };

    bool BuildTransition(std::string_view what, int to, std::vector<AnimatorCondition> conditions, Transition& out) const;
    void Error(std::string_view text) const;

    std::vector<AnimatorParameter> parameters_;
    std::vector<StateEntry> states_;
    std::vector<Transition> anyState_;
    int defaultState_ = -1;
};

}  // namespace engine
