/*
 * Checks which colliders a sphere query returns, by comparing the names of their objects with an
 * expected list. Each test places shapes with the fixture's builders and queries directly; only
 * the last one runs a physics step first, to show that later moves count without another. Results
 * with several names are sorted before the comparison, so the tests do not depend on the order in
 * which the query reports them.
 */
#include "PhysicsTest.h"

using namespace engine;
using testing_support::PhysicsTest;

class OverlapSphereTest : public PhysicsTest {
protected:
    // A cube with an edge of 0.1, so its faces lie 0.05 from the given centre.
    BoxCollider* Piece(const std::string& name, Vector3 position, const char* layer) {
        BoxCollider* piece = Box(name, position, {0.1f, 0.1f, 0.1f});
        piece->gameObject().layer = LayerMask::NameToLayer(layer);
        return piece;
    }
};

TEST_F(OverlapSphereTest, ReturnsEveryShapeOnTheMaskThatTheSphereOverlaps) {
    Piece("out-near", {0.1f, 0, 0}, "SugarOut");
    Piece("out-touching", {0, 0.5f, 0}, "SugarOut");  // its bottom face at 0.45, inside a sphere of 0.46
    Piece("out-far", {2, 0, 0}, "SugarOut");
    Piece("disc-near", {-0.1f, 0, 0}, "Sugar");
    std::vector<std::string> out = Names(Physics::OverlapSphere({0, 0, 0}, 0.46f, LayerMask::GetMask({"SugarOut"})));
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, (std::vector<std::string>{"out-near", "out-touching"}));

    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.46f, LayerMask::GetMask({"Sugar"}))),
              std::vector<std::string>{"disc-near"});
    // The two near SugarOut pieces and the Sugar one; out-far stays out by distance, not by layer.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.46f).size(), 3u) << "every layer by default";
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.46f, LayerMask::GetMask({"Enemy"})).empty());
}

TEST_F(OverlapSphereTest, ReportsEachShapeOnceAndSeesTriggersAndShapesOfBodies) {
    Rigidbody* giant = Ball("giant", {0, 0, 0});
    giant->useGravity = false;
    Box("left-arm", {-1, 0, 0}, {1, 1, 1}, &giant->transform());
    BoxCollider* zone = Box("zone", {0, 0, 1}, {3, 3, 1});
    zone->isTrigger = true;
    // The sphere reaches all three: its centre lies inside the left arm's face plane at x = -0.5,
    // 0.5 from the giant's centre and 0.5 from the zone's near face at z = 0.5. The arm and the
    // giant share a body but are listed separately.
    std::vector<std::string> found = Names(Physics::OverlapSphere({-0.5f, 0, 0}, 1.0f));
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"giant", "left-arm", "zone"}));
}

TEST_F(OverlapSphereTest, ASphereOfNoRadiusFindsTheShapesAroundAPoint) {
    Box("crate", {0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(Names(Physics::OverlapSphere({0.5f, 0.5f, 0.5f}, 0)), std::vector<std::string>{"crate"});
    EXPECT_TRUE(Physics::OverlapSphere({3, 0, 0}, 0).empty());
    // The centre is inside the crate, so only the sign of the radius can make this empty.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1).empty()) << "a negative radius finds nothing";
}

TEST_F(OverlapSphereTest, SeesShapesMovedByCodeSinceTheLastStep) {
    BoxCollider* crate = Box("crate", {0, 0, 0});
    Rigidbody* ball = Ball("ball", {10, 0, 0});
    ball->useGravity = false;
    FixedSteps(1);
    // The two trade places around the origin. Exact lists below would expose a shape still found
    // at its old position, for a plain collider and for a body's.
    crate->transform().set_position({5, 0, 0});
    ball->transform().set_position({0, 0, 0});
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.1f)), std::vector<std::string>{"ball"});
    EXPECT_EQ(Names(Physics::OverlapSphere({5, 0, 0}, 0.1f)), std::vector<std::string>{"crate"});
}
