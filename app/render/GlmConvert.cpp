#include "app/render/GlmConvert.h"

#include <glm/gtc/matrix_transform.hpp>

namespace app {

glm::mat4 ModelMatrix(const engine::Transform& transform) {
    glm::mat4 model = glm::translate(glm::mat4(1), ToGlm(transform.position()));
    model *= glm::mat4_cast(ToGlm(transform.rotation()));
    return glm::scale(model, ToGlm(transform.lossyScale()));
}

glm::mat4 ViewProjection(glm::vec3 position, glm::quat rotation, float fieldOfViewDeg, float aspect, float nearClip,
                         float farClip) {
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation);
    glm::mat4 view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
    return glm::perspective(glm::radians(fieldOfViewDeg), aspect, nearClip, farClip) * view;
}

}  // namespace app
