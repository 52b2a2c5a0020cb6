/*
 * Checks how a Camera maps world points to screen pixels and back, how it builds rays and
 * matrices, and how the main camera is chosen. The tests get their cameras from MakeCamera and
 * compare vectors through ExpectNear. Screen points hold pixels in x and y, with y growing upward,
 * and the depth along the view axis in z. Tests that set no resolution expect a screen of 1080 by
 * 1920, so its centre is (540, 960).
 */
#include <gtest/gtest.h>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "support/HeadlessTest.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

// The tolerance is absolute and applies to x, y and z separately. For a screen point it therefore
// means pixels in x and y but world units in z.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance, const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, tolerance) << what;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << what;
    EXPECT_NEAR(expected.z, actual.z, tolerance) << what;
}

}  // namespace

class CameraTest : public HeadlessTest {
protected:
    // The tag is set before the component is added, and its default makes the camera a candidate
    // for Camera::main().
    Camera* MakeCamera(Vector3 position, Vector3 eulerDeg, const std::string& tag = "MainCamera") {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = tag;
        go->transform().set_position(position);
        go->transform().set_eulerAngles(eulerDeg);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, APointOnTheViewAxisProjectsToTheScreenCentreAtItsDepth) {
    Camera* camera = MakeCamera({0, 10, -10}, {45, 0, 0});  // looking down at the origin
    Vector3 screen = camera->WorldToScreenPoint({0, 0, 0});
    // Depth is measured along the view axis: from (0, 10, -10) to the origin it is sqrt(100 +
    // 100), about 14.14.
    ExpectNear({540, 960, std::sqrt(200.0f)}, screen, 1e-3f, "origin");
}

TEST_F(CameraTest, TheVerticalFieldOfViewSpansTheScreenHeight) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera->fieldOfView = 90;  // at depth 10 the screen spans y -10..10
    ExpectNear({540, 1920, 10}, camera->WorldToScreenPoint({0, 10, 10}), 1e-2f, "top edge");
    ExpectNear({540, 0, 10}, camera->WorldToScreenPoint({0, -10, 10}), 1e-2f, "bottom edge");
    // The field of view is vertical, so the half width is the half height times the aspect: 10 *
    // 1080 / 1920 = 5.625 lands on pixel 1080.
    float halfWidth = 10 * 1080.0f / 1920.0f;
    ExpectNear({1080, 960, 10}, camera->WorldToScreenPoint({halfWidth, 0, 10}), 1e-2f, "right edge");
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0) << "behind the camera";
}

// The two tests above pin the mapping to fixed pixels; this one checks that the two directions
// undo each other, with a rolled camera and both portrait and landscape screens.
TEST_F(CameraTest, WorldToScreenAndBackReturnsThePointOnEveryScreen) {
    const Vector3 points[] = {{0, 0, 0}, {3, -1, 4}, {-2.5f, 2, 20}, {0.1f, 0.1f, 0.5f}};
    const Vector2 screens[] = {{1080, 1920}, {720, 1560}, {1920, 1080}};
    Camera* camera = MakeCamera({1, 6, -8}, {30, 15, 5});
    for (Vector2 size : screens) {
        Screen::SetResolution(int(size.x), int(size.y));
        for (Vector3 p : points) {
            Vector3 screen = camera->WorldToScreenPoint(p);
            ExpectNear(p, camera->ScreenToWorldPoint(screen), 1e-3f, "screen point and back");
            Ray ray = camera->ScreenPointToRay(screen);
            EXPECT_NEAR(1, ray.direction.magnitude(), 1e-5f);
            Vector3 toPoint = p - ray.origin;
            // The dot product with a unit vector equals the length of toPoint only if both point
            // the same way, so this relies on the unit length checked above.
            EXPECT_NEAR(toPoint.magnitude(), Vector3::Dot(toPoint, ray.direction), 1e-3f) << "the ray passes through the point";
        }
    }
}

TEST_F(CameraTest, TheRayStartsOnTheNearPlane) {
    Camera* camera = MakeCamera({0, 1, 0}, {0, 90, 0});  // looking along +x
    Ray ray = camera->ScreenPointToRay({540, 960, 0});
    // A yaw of 90 degrees turns the view from +z to +x, so the camera's default near distance of
    // 0.3 shows up in x.
    ExpectNear({0.3f, 1, 0}, ray.origin, 1e-5f, "origin");
    ExpectNear({1, 0, 0}, ray.direction, 1e-5f, "direction");
}

TEST_F(CameraTest, TheFrontEndsMatricesProjectLikeWorldToScreenPoint) {
    Camera* camera = MakeCamera({1, 6, -8}, {30, 15, 5});
    Screen::SetResolution(720, 1560);
    glm::mat4 clipFromWorld = camera->projectionMatrix(Camera::aspect()) * camera->worldToCameraMatrix();
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{3, -1, 4}, Vector3{-2.5f, 2, 20}}) {
        glm::vec4 clip = clipFromWorld * glm::vec4(p.x, p.y, p.z, 1);
        // Dividing by w gives -1..1, which is scaled to pixels: 0 becomes (0 + 1) * 0.5 * 720 =
        // 360. clip.w is compared with the screen point's z, so the projection must leave the view
        // depth there.
        Vector3 fromMatrices{(clip.x / clip.w + 1) * 0.5f * 720, (clip.y / clip.w + 1) * 0.5f * 1560, clip.w};
        ExpectNear(camera->WorldToScreenPoint(p), fromMatrices, 1e-2f, "projected by the matrices");
        float ndcDepth = clip.z / clip.w;
        EXPECT_TRUE(ndcDepth > -1 && ndcDepth < 1) << "between the clip planes";
    }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstActiveEnabledOneTaggedMainCamera) {
    // Created first, so a lookup that ignored the tag would return this one.
    Camera* other = MakeCamera({}, {}, "Untagged");
    Camera* first = MakeCamera({}, {});
    Camera* second = MakeCamera({}, {});
    EXPECT_EQ(first, Camera::main());
    first->set_enabled(false);
    EXPECT_EQ(second, Camera::main());
    second->gameObject().SetActive(false);
    EXPECT_EQ(nullptr, Camera::main()) << "an untagged camera is never the main one";
    other->gameObject().tag = "MainCamera";
    EXPECT_EQ(other, Camera::main());
    // By now first is disabled and second is inactive, so removing this camera leaves no
    // candidate.
    DestroyImmediate(&other->gameObject());
    EXPECT_EQ(nullptr, Camera::main());
}

TEST_F(CameraTest, AddingTheDepthFlagKeepsTheOthers) {
    Camera* camera = MakeCamera({}, {});
    camera->depthTextureMode = DepthTextureMode::MotionVectors;
    // The operator must merge bits: a plain assignment would drop MotionVectors, and the last
    // check shows that no further flag gets set.
    camera->depthTextureMode |= DepthTextureMode::Depth;
    EXPECT_TRUE(HasFlag(camera->depthTextureMode, DepthTextureMode::Depth));
    EXPECT_TRUE(HasFlag(camera->depthTextureMode, DepthTextureMode::MotionVectors));
    EXPECT_FALSE(HasFlag(camera->depthTextureMode, DepthTextureMode::Normals));
}
