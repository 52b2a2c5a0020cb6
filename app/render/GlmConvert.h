// GlmConvert: engine math types as glm ones, and the matrices the renderer builds from them.
//
// The engine's world has x right, y up and z forward; OpenGL's eye space looks down -z. The view
// matrix mirrors z, so the same numbers serve both and no geometry needs converting.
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

/// World to clip space for a camera at `position` turned by `rotation`.
glm::mat4 ViewProjection(glm::vec3 position, glm::quat rotation, float fieldOfViewDeg, float aspect, float nearClip,
                         float farClip);

}  // namespace app
