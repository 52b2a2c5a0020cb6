/*
 * Measures colliders from outside by casting rays at them and comparing where they hit. Each shape
 * gets its fields and its object's scale, and is then queried with no physics step between, so the
 * query itself must pick up the latest values.
 */
#include "PhysicsTest.h"

#include <functional>

using namespace engine;
using testing_support::PhysicsTest;

class ColliderGeometryTest : public PhysicsTest {};

TEST_F(ColliderGeometryTest, ShapesAreSizedByTheirFieldsAndTheObjectScale) {
    struct Case {
        const char* name;
        std::function<Collider*(GameObject&)> make;
        Vector3 scale;
        Vector3 rayFrom;  // cast toward the object's origin
        float expectedDistance;
    };
    auto capsule = [](int direction) {
        return [direction](GameObject& go) {
            auto* c = go.AddComponent<CapsuleCollider>();
            c->radius = 0.5f;
            c->height = 4;
            c->direction = direction;
            return c;
        };
    };
    auto sphere = [](GameObject& go) { return go.AddComponent<SphereCollider>(); };
    auto box = [](GameObject& go) {
        auto* b = go.AddComponent<BoxCollider>();
        b->size = {1, 2, 3};
        return b;
    };
    // A ray starts 10 from the centre, so the distance is 10 less the half extent. The capsule's
    // height includes its caps: 4 / 2 gives 8, and doubled along its axis 6. Its radius takes the
    // larger cross scale: 0.5 * 3 gives 8.5.
    const Case cases[] = {
        {"box along x", box, {1, 1, 1}, {10, 0, 0}, 9.5f},
        {"box along z", box, {1, 1, 1}, {0, 0, 10}, 8.5f},
        {"box scaled per axis", box, {2, 1, 1}, {10, 0, 0}, 9.0f},
        {"sphere", sphere, {1, 1, 1}, {0, 10, 0}, 9.5f},
        {"sphere by the largest axis", sphere, {1, 3, 1}, {10, 0, 0}, 8.5f},
        {"capsule along y, end on", capsule(1), {1, 1, 1}, {0, 10, 0}, 8.0f},
        {"capsule along y, side on", capsule(1), {1, 1, 1}, {10, 0, 0}, 9.5f},
        {"capsule along x, end on", capsule(0), {1, 1, 1}, {10, 0, 0}, 8.0f},
        {"capsule along z, end on", capsule(2), {1, 1, 1}, {0, 0, 10}, 8.0f},
        {"capsule height by its own axis", capsule(1), {1, 2, 1}, {0, 10, 0}, 6.0f},
        {"capsule radius by its cross axes", capsule(1), {3, 1, 1}, {10, 0, 0}, 8.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Object(c.name, {0, 0, 0});
        go->transform().set_localScale(c.scale);
        Collider* collider = c.make(*go);
        RaycastHit hit;
        // The direction has length 10, not 1; the distance must still come back in world units,
        // 9.5 and not 0.95.
        ASSERT_TRUE(Physics::Raycast(c.rayFrom, -c.rayFrom, hit));
        EXPECT_EQ(hit.collider, collider);
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
        // A shape left at the origin could stop the next case's ray.
        DestroyImmediate(go);
    }
}

TEST_F(ColliderGeometryTest, ACentreOffsetIsTurnedAndScaledWithTheObject) {
    BoxCollider* box = Box("box", {0, 0, 0});
    box->center = {0, 0, 1};
    box->transform().set_rotation(Quaternion::Euler(0, 90, 0));  // local z points along world x
    box->transform().set_localScale({2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, 3, 1e-3f) << "centre at x = 2, half edge 1";
    // From the other side the ray meets the near face at 2 - 1 = 1; an offset that was not scaled
    // would put it at 0.
    ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, 1, 1e-3f);
}
