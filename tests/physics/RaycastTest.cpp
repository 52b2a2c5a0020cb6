/*
 * Checks ray queries against two unit cubes that stand one behind the other on the z axis. Rays
 * start mostly at the origin and look along +z, so whichever cube is hit tells whether the front
 * one was masked, disabled, moved or skipped. The later tests add scaled, nested and body-owned
 * shapes, placed clear of the cubes or in front of them. No test runs a physics step, so every
 * change must be visible to the next query at once.
 */
#include "PhysicsTest.h"

using namespace engine;
using testing_support::PhysicsTest;

class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Unit cubes: the near one spans z = 4.5 to 5.5 and the far one 9.5 to 10.5, which gives
        // the distances used below.
        near = Box("near", {0, 0, 5});
        far = Box("far", {0, 0, 10});
    }
    BoxCollider* near = nullptr;
    BoxCollider* far = nullptr;
};

TEST_F(RaycastTest, ReportsTheNearestHitWithItsPointNormalAndDistance) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    // With no body attached, the hit names the collider's own transform.
    EXPECT_EQ(hit.transform(), &near->transform());
}

TEST_F(RaycastTest, LayerMaskLetsTheRayPassShapesOfOtherLayers) {
    near->gameObject().layer = LayerMask::NameToLayer("Glass");
    far->gameObject().layer = LayerMask::NameToLayer("Player");
    struct Case {
        LayerMask mask;
        const char* expected;  // nullptr: no hit
    };
    const Case cases[] = {
        {LayerMask::Everything(), "near"},
        {LayerMask::GetMask({"Glass"}), "near"},
        {LayerMask::GetMask({"Player"}), "far"},
        {LayerMask::GetMask({"Glass", "Player"}), "near"},
        {LayerMask::GetMask({"Enemy"}), nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The distance is spelled out as unlimited only so that the mask can follow it.
        bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, c.mask);
        SCOPED_TRACE(c.mask.value);
        // A null name means the mask must reject both cubes; the hit is not read in that case.
        if (!c.expected) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.collider->gameObject().name, c.expected);
    }
}

TEST_F(RaycastTest, MaxDistanceStopsTheRayShortOfFartherShapes) {
    RaycastHit hit;
    // The near face is at 4.5, so the limits 4.4 and 4.6 fall just short of it and just past it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.4f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.6f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 0.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "a zero direction hits nothing";
}

TEST_F(RaycastTest, SeesTriggersButNeitherDisabledShapesNorInactiveObjects) {
    // Stays set for the whole test, so the last check again finds a trigger.
    near->isTrigger = true;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, near) << "queries see triggers";

    near->set_enabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, far);

    near->set_enabled(true);
    near->gameObject().SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, far);

    near->gameObject().SetActive(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, near);
}

TEST_F(RaycastTest, SeesTransformsMovedByCodeWithoutWaitingForAStep) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Off the ray's line by 5 in x, so the ray passes on to the far cube.
    near->transform().set_position({5, 0, 5});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, far);

    // Through a moved parent.
    GameObject* holder = Object("holder", {0, 3, 0});
    near->transform().SetParent(&holder->transform(), false);
    // Puts the cube at (0, 3, 5) in the world, whatever the reparenting did to its local position.
    near->transform().set_localPosition({0, 0, 5});
    EXPECT_TRUE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, near);
    // Only the parent moves here; the child's world position changes to (0, -3, 5) without a call
    // on the child.
    holder->transform().set_position({0, -3, 0});
    ASSERT_TRUE(Physics::Raycast({0, -3, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(RaycastTest, ARayStartingInsideAShapeDoesNotHitThatShape) {
    RaycastHit hit;
    // Starts at the centre of the near cube; the next face along the ray is the far one, 9.5 - 5 =
    // 4.5 away.
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, far);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    // A character's ground test starts inside its own capsule, just above its feet.
    Box("ground", {0, -10.5f, 0}, {4, 1, 4});
    Rigidbody* character = Object("character", {0, -10, 0})->AddComponent<Rigidbody>();
    character->isKinematic = true;
    auto* capsule = character->gameObject().AddComponent<CapsuleCollider>();
    capsule->center = {0, 1, 0};
    // A child of the character, so head and capsule belong to one body. The third case then shows
    // that only the shape containing the start is skipped, not the whole body.
    Sphere("head", {0, -7.5f, 0}, 0.5f, &character->transform());  // sits on the capsule's top at y = -8
    struct Case {
        Vector3 from;
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        {{0, -9.95f, 0}, "ground", 0.05f},
        {{0.1f, -9.95f, 0.1f}, "ground", 0.05f},
        {{0, -7.5f, 0}, "character", 0.5f},  // out of the head, onto the capsule below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.y);
        ASSERT_TRUE(Physics::Raycast(c.from, {0, -1, 0}, hit, 5));
        EXPECT_EQ(hit.collider->gameObject().name, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
}

TEST_F(RaycastTest, SizesFollowTheLossyScaleOfTheHierarchy) {
    GameObject* big = Object("big", {0, 0, 0});
    big->transform().set_localScale({4, 4, 4});
    // The local position is set last and replaces the builder's world position: 0.5 in a parent
    // scaled by 4 is z = 2. The size stays 0.5 and is only scaled when the shape is built.
    Box("scaled", {0, 0, 2}, {0.5f, 0.5f, 0.5f}, &big->transform())->transform().set_localPosition({0, 0, 0.5f});
    // The child sits at z = 2 in the world, its edge of 0.5 scaled to 2: its near face is at z = 1.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "scaled");
    EXPECT_NEAR(hit.point.z, 1.0f, 1e-3f);
}

TEST_F(RaycastTest, AHitOnAShapeOfABodyNamesThatShapeAndTheBodysTransform) {
    Rigidbody* body = Ball("body", {0, 5, 0});
    body->useGravity = false;
    // The arm is centred 2 to the side, so its ray at x = 2 misses the ball of radius 0.5.
    Box("arm", {2, 5, 0}, {1, 1, 1}, &body->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "arm");
    EXPECT_EQ(hit.collider->attachedRigidbody(), body);
    // Differs from the collider's own transform: the arm is hit, but the body is named.
    EXPECT_EQ(hit.transform(), &body->transform());
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "body");
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
}

TEST_F(RaycastTest, TheRayOverloadCastsAlongTheNormalisedDirection) {
    Ray ray({0, 0, 0}, {0, 0, 7});
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-6f);
    // 2 units along (0, 0, 1). Without normalising, the same call would give z = 14.
    EXPECT_EQ(ray.GetPoint(2), Vector3(0, 0, 2));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, LayerMask::Everything()));
    EXPECT_EQ(hit.collider, near);
}
