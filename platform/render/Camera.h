// Camera: a perspective view of the world from its object's pose; projects world points to screen
// pixels and screen points back to rays, with the same projection the front end draws with.
//
// Conventions: the camera looks along its Transform's forward (+z), y up, x right; scale is
// ignored. Screen points are pixels of the whole screen (engine::Screen), x from the left, y up from
// the bottom, as Input::mousePosition. The field of view is vertical; the horizontal one follows
// the screen's aspect.
#pragma once

#include <glm/fwd.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ray.h"
#include "platform/core/Vector3.h"

namespace engine {

/// Extra buffers a camera asks the renderer for; flags that combine.
enum class DepthTextureMode : unsigned { None = 0, Depth = 1, Normals = 2, MotionVectors = 4 };

constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr DepthTextureMode operator&(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr DepthTextureMode& operator|=(DepthTextureMode& a, DepthTextureMode b) { return a = a | b; }
constexpr bool HasFlag(DepthTextureMode mode, DepthTextureMode flag) { return (mode & flag) == flag; }

class Camera : public Component {
public:
    /// Vertical, degrees.
    float fieldOfView = 60;
    /// World units from the camera along its forward.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    /// The first active and enabled camera tagged "MainCamera" (in the order cameras were created),
    /// or nullptr.
    static Camera* main();

    /// The cameras in view now (enabled, on active objects, not being destroyed), in the order
    /// they were created.
    static ComponentRegistry<Camera>& All() { return ComponentRegistry<Camera>::Current(); }

    /// Screen width over height.
    static float aspect();

    /// Pixels, y up; z is the depth in world units along the camera's forward (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The camera's projection as it stands now, read once for many points of one frame: each
    /// point projects to what WorldToScreenPoint gives for it.
    struct ScreenProjection {
        Quaternion toView;  // world to camera rotation
        Vector3 eye;
        float tanHalfFieldOfView;
        Vector2 screenSize;
        Vector3 WorldToScreenPoint(Vector3 world) const;
    };
    ScreenProjection Projection() const;
    /// The ray from the near plane through a pixel (z is ignored); the direction is normalised.
    Ray ScreenPointToRay(Vector3 screen) const;
    /// The world point at a pixel and at depth z along the camera's forward.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // For the front end, OpenGL conventions: clip = projectionMatrix(aspect) * worldToCameraMatrix()
    // * world. The view flips z so that camera space looks down -z (right-handed); what lands on the
    // screen, winding of triangles included, is what WorldToScreenPoint gives.
    glm::mat4 projectionMatrix(float aspectRatio) const;
    glm::mat4 worldToCameraMatrix() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The camera-space direction (z = 1) through a pixel.
    Vector3 ViewDirection(Vector3 screen) const;
};

}  // namespace engine
