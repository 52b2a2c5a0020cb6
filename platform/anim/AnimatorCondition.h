// AnimatorCondition: one test of an animator parameter that a transition needs to hold.
#pragma once

#include <string>
#include <utility>

namespace engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

enum class AnimatorConditionMode {
    If,        // bool or trigger is set
    IfNot,     // bool is clear
    Greater,   // int or float above the threshold
    Less,      // int or float below the threshold
    Equals,    // int or float equal to the threshold
    NotEqual,  // int or float other than the threshold
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

/// Conditions that read as sentences in scene builders: {When::True("isRun"), When::Equals("setRun", 2)}.
namespace When {
inline AnimatorCondition True(std::string parameter) { return {std::move(parameter), AnimatorConditionMode::If, 0}; }
inline AnimatorCondition False(std::string parameter) { return {std::move(parameter), AnimatorConditionMode::IfNot, 0}; }
/// A trigger is a bool that the transition it fires clears again.
inline AnimatorCondition Trigger(std::string parameter) { return True(std::move(parameter)); }
inline AnimatorCondition Greater(std::string parameter, float threshold) {
    return {std::move(parameter), AnimatorConditionMode::Greater, threshold};
}
inline AnimatorCondition Less(std::string parameter, float threshold) {
    return {std::move(parameter), AnimatorConditionMode::Less, threshold};
}
inline AnimatorCondition Equals(std::string parameter, float value) {
    return {std::move(parameter), AnimatorConditionMode::Equals, value};
}
inline AnimatorCondition NotEqual(std::string parameter, float value) {
    return {std::move(parameter), AnimatorConditionMode::NotEqual, value};
}
}  // namespace When

}  // namespace engine
