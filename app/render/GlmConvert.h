// GlmConvert: engine math types as glm ones, and an object's model matrix.
//
// The engine's world has x right, y up and z forward; the camera's view matrix mirrors z for
// OpenGL, so world-space numbers need no converting.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace app {

inline glm::vec3 ToGlm(engine::Vector3 v) { return {v.x, v.y, v.z}; }
inline glm::quat ToGlm(engine::Quaternion q) { return glm::quat(q.w, q.x, q.y, q.z); }
inline glm::vec4 ToGlm(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

/// Object to world: the transform's world position, rotation and (lossy) scale.
glm::mat4 ModelMatrix(const engine::Transform& transform);

}  // namespace app
