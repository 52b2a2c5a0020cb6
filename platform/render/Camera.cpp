/*
 * Maps world points to screen pixels and pixels back to rays or world points, from the transform's
 * pose, the field of view and the current screen size. Both directions pass through a camera space
 * whose z is depth. Enabling and disabling maintain the registry that the main camera lookup
 * searches.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

Vector2 ScreenSize() {
    // At least one pixel each way, so divisions by these sizes never meet zero.
    return {static_cast<float>(std::max(Screen::width(), 1)), static_cast<float>(std::max(Screen::height(), 1))};
}

}  // namespace

Camera* Camera::main() {
    Camera* found = nullptr;
    All().ForEach([&found](Camera& camera) {
        // The null test keeps the first tagged camera, as the walk goes on after a match.
        if (!found && camera.gameObject().CompareTag("MainCamera")) found = &camera;
    });
    return found;
}

float Camera::aspect() {
    Vector2 size = ScreenSize();
    return size.x / size.y;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return Projection().WorldToScreenPoint(world); }

Camera::ScreenProjection Camera::Projection() const {
    const Transform& t = transform();
    return {Quaternion::Inverse(t.rotation()), t.position(), std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f), ScreenSize()};
}

Vector3 Camera::ScreenProjection::WorldToScreenPoint(Vector3 world) const {
    Vector3 view = toView * (world - eye);
    // A point in the camera's own plane has no image; keep the numbers finite.
    constexpr float kMinDepth = 1e-6f;
    // Only the divisor is kept off zero; the returned z is the true depth. At 90 degrees on a 1000
    // x 2000 screen, view (1, 0, 2) gives ndcX 1 / (2 * 0.5) = 1, so pixel (1000, 1000).
    float depth = std::fabs(view.z) < kMinDepth ? (view.z < 0 ? -kMinDepth : kMinDepth) : view.z;
    float ndcX = view.x / (depth * tanHalfFieldOfView * (screenSize.x / screenSize.y));
    float ndcY = view.y / (depth * tanHalfFieldOfView);
    return {(ndcX + 1) * 0.5f * screenSize.x, (ndcY + 1) * 0.5f * screenSize.y, view.z};
}

Vector3 Camera::ViewDirection(Vector3 screen) const {
    Vector2 size = ScreenSize();
    float ndcX = screen.x / size.x * 2 - 1;
    float ndcY = screen.y / size.y * 2 - 1;
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {ndcX * tanHalf * aspect(), ndcY * tanHalf, 1};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Transform& t = transform();
    Vector3 direction = t.rotation() * ViewDirection(screen);
    // The direction still has camera-space z = 1 here, so this start lies on the near plane for
    // off-centre pixels too.
    return Ray(t.position() + direction * nearClipPlane, direction);  // Ray normalises the direction
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * (ViewDirection(screen) * screen.z);
}

glm::mat4 Camera::projectionMatrix(float aspectRatio) const {
    return glm::perspective(glm::radians(fieldOfView), aspectRatio, nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    Vector3 p = t.position();
    Quaternion q = t.rotation();
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1), glm::vec3(p.x, p.y, p.z)) *
                              glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
    // The flip follows the inverse, so it acts in camera space: a point 5 units ahead goes from z
    // = 5 to -5.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

void Camera::OnEnable() { All().Add(this); }

void Camera::OnDisable() { All().Remove(this); }

}  // namespace engine
