/*
 * Composes translation, rotation and scale in that order, so a vertex is scaled first and moved
 * last.
 */
#include "app/render/GlmConvert.h"

#include <glm/gtc/matrix_transform.hpp>

namespace app {

glm::mat4 ModelMatrix(const engine::Transform& transform) {
    glm::mat4 model = glm::translate(glm::mat4(1), ToGlm(transform.position()));
    model *= glm::mat4_cast(ToGlm(transform.rotation()));
    return glm::scale(model, ToGlm(transform.lossyScale()));
}

}  // namespace app
