// Transform: parenting with and without keeping the world pose, directions, moves and paths.
#include "support/HeadlessTest.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Vector3;

// Compares each axis on its own with an absolute tolerance, which absorbs the float rounding of
// rotations.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class TransformTest : public testing_support::HeadlessTest {
protected:
    // Both transforms start without a parent, so the world values set here are their local values
    // too. The parent combines an offset, a quarter turn and a scale of 2, so that leaving out any
    // one of them changes the expected results.
    void SetUp() override {
        HeadlessTest::SetUp();
        parent = &GameObject::Create("parent")->transform();
        parent->set_position({1, 2, 3});
        parent->set_rotation(Quaternion::Euler(0, 90, 0));
        parent->set_localScale({2, 2, 2});
        child = &GameObject::Create("child")->transform();
        child->set_position({5, 0, 0});
        child->set_rotation(Quaternion::Euler(0, 30, 0));
    }
    engine::Transform* parent = nullptr;
    engine::Transform* child = nullptr;
};

// The offset (4,-2,-3) between the two positions turns back to (3,-2,4) and is halved to
// (1.5,-1,2). The world scale of 1 needs a local scale of 1/2 under a parent of scale 2.
TEST_F(TransformTest, SetParentKeepingTheWorldPoseMovesOnlyTheLocalPose) {
    child->SetParent(parent, true);
    ExpectNear(child->position(), {5, 0, 0});
    EXPECT_TRUE(child->rotation() == Quaternion::Euler(0, 30, 0));
    ExpectNear(child->lossyScale(), {1, 1, 1});
    ExpectNear(child->localScale(), {0.5f, 0.5f, 0.5f});
    // (5,0,0) - (1,2,3), turned back by the parent's 90° about y, over its scale 2.
    ExpectNear(child->localPosition(), {1.5f, -1, 2});
    // 30° minus the parent's 90° is -60°, which Euler angles report as 300°.
    ExpectNear(child->localEulerAngles(), {0, 300, 0});
    EXPECT_EQ(parent->GetChild(0), child);
}

TEST_F(TransformTest, SetParentWithoutKeepingTheWorldPoseKeepsTheLocalPose) {
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), {5, 0, 0});
    ExpectNear(child->position(), {1, 2, -7});  // 5 × scale 2, turned from +x to -z
    // Here the local yaw of 30° is kept and the parent's 90° is added to it.
    EXPECT_TRUE(child->rotation() == Quaternion::Euler(0, 120, 0));
    ExpectNear(child->lossyScale(), {2, 2, 2});
    // Leaving the parent with the world pose kept must write the combined pose back as the local
    // one.
    child->SetParent(nullptr, true);
    ExpectNear(child->position(), {1, 2, -7});
}

TEST_F(TransformTest, ParentMovesCarryTheirChildren) {
    child->SetParent(parent, false);
    // Only the parent is written. The child's local (5,0,0) still gives an offset of -10 along z,
    // now from the origin.
    parent->set_position({0, 0, 0});
    ExpectNear(child->position(), {0, 0, -10});
    // A round trip through position, rotation and scale gives the point back only if the inverse
    // undoes them in reverse order.
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, 4, 5})), {3, 4, 5});
}

TEST_F(TransformTest, ForwardRightAndUpFollowTheWorldRotation) {
    child->SetParent(parent, false);  // world yaw 120°
    // At yaw a, forward is (sin a, 0, cos a). For 120° that is about (0.866, 0, -0.5), and right
    // is (-0.5, 0, -0.866).
    float s = std::sin(120 * 3.14159265f / 180), c = std::cos(120 * 3.14159265f / 180);
    ExpectNear(child->forward(), {s, 0, c});
    ExpectNear(child->right(), {c, 0, -s});
    ExpectNear(child->up(), {0, 1, 0});
}

TEST_F(TransformTest, TranslateMovesInWorldOrOwnSpace) {
    parent->Translate({0, 0, 1}, Space::World);
    ExpectNear(parent->position(), {1, 2, 4});
    // With the parent's scale applied, this step would be 2 units long and end at x = 3.
    parent->Translate({0, 0, 1}, Space::Self);  // own forward is world +x, unscaled
    ExpectNear(parent->position(), {2, 2, 4});
}

TEST_F(TransformTest, AParentCannotBecomeItsOwnDescendant) {
    // With the child already below the parent, the next two calls would each close a loop: one
    // through the child, one directly on itself. Both are refused with a log line and leave the
    // existing links as they were.
    child->SetParent(parent);
    parent->SetParent(child);
    parent->SetParent(parent);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(CountLog("Cannot set the parent of \"parent\": \"child\" is itself or below it"), 1);
    EXPECT_EQ(CountLog("Cannot set the parent of \"parent\": \"parent\" is itself or below it"), 1);
}

TEST_F(TransformTest, ChildPathsFindDescendantsByName) {
    GameObject* myself = GameObject::Create("myself", parent);
    GameObject* odd = GameObject::Create("odd", &myself->transform());
    odd->SetActive(false);  // inactive descendants are found too
    // The path is followed one child name at a time from the parent, so "odd" alone finds nothing:
    // it is a grandchild.
    EXPECT_EQ(parent->Find("myself/odd"), &odd->transform());
    EXPECT_EQ(parent->Find("myself/even"), nullptr);
    EXPECT_EQ(parent->Find("odd"), nullptr);
    // The full path starts at the root, unlike the one given to Find, which leaves out the
    // transform it is called on.
    EXPECT_EQ(odd->transform().path(), "parent/myself/odd");
    EXPECT_EQ(GameObject::Find("odd"), nullptr);  // the scene-wide search sees active objects only
    EXPECT_EQ(GameObject::Find("myself"), myself);
}

TEST_F(TransformTest, ActiveInHierarchyFollowsTheParents) {
    child->SetParent(parent);
    parent->gameObject().SetActive(false);
    // The child's own flag is untouched by its parent. That is why leaving the inactive parent is
    // enough to make it active again.
    EXPECT_TRUE(child->gameObject().activeSelf());
    EXPECT_FALSE(child->gameObject().activeInHierarchy());
    child->SetParent(nullptr);
    EXPECT_TRUE(child->gameObject().activeInHierarchy());
}

struct PoseWrite {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*write)(engine::Transform&);
};

// Every way of changing a local pose or a parent stamps the transform, and through it its children.
const PoseWrite kPoseWrites[] = {
    {"set_localPosition", [](engine::Transform& t) { t.set_localPosition({1, 0, 0}); }},
    {"set_localRotation", [](engine::Transform& t) { t.set_localRotation(Quaternion::Euler(0, 10, 0)); }},
    {"set_localScale", [](engine::Transform& t) { t.set_localScale({3, 3, 3}); }},
    {"set_localEulerAngles", [](engine::Transform& t) { t.set_localEulerAngles({0, 10, 0}); }},
    {"set_position", [](engine::Transform& t) { t.set_position({1, 0, 0}); }},
    {"set_rotation", [](engine::Transform& t) { t.set_rotation(Quaternion::Euler(0, 10, 0)); }},
    {"Translate", [](engine::Transform& t) { t.Translate({0, 1, 0}); }},
    {"Rotate in its own space", [](engine::Transform& t) { t.Rotate({0, 10, 0}, Space::Self); }},
    {"Rotate about an axis", [](engine::Transform& t) { t.Rotate({0, 1, 0}, 10, Space::Self); }},
    {"LookAt", [](engine::Transform& t) { t.LookAt({0, 0, 50}); }},
    {"SetParent", [](engine::Transform& t) { t.SetParent(nullptr); }},
};

// Builds the chain above, parent, child, grandchild and writes only to parent. Change has to show
// downward through two levels and never upward.
TEST_F(TransformTest, EveryPoseWriteStampsTheTransformAndItsChildrenButReadsDoNot) {
    engine::Transform* grandchild = &GameObject::Create("grandchild", child)->transform();
    child->SetParent(parent);
    GameObject* above = GameObject::Create("above");
    // The SetParent entry detaches the transform, so it needs a parent to be detached from.
    parent->SetParent(&above->transform());
    for (const PoseWrite& poseWrite : kPoseWrites) {
        SCOPED_TRACE(poseWrite.name);
        // Taken before the reads, so a read that stamped anything would show up in the check
        // below.
        std::uint64_t seen = engine::Transform::LatestPoseStamp();
        (void)grandchild->position(), (void)grandchild->rotation(), (void)grandchild->lossyScale();
        EXPECT_FALSE(grandchild->ChangedSince(seen));
        poseWrite.write(*parent);
        EXPECT_TRUE(parent->ChangedSince(seen));
        EXPECT_TRUE(grandchild->ChangedSince(seen)) << "through its parents";
        EXPECT_FALSE(above->transform().ChangedSince(seen)) << "a parent is not moved by its child";
        // The write must leave the newest stamp on the transform that was written.
        EXPECT_EQ(parent->poseStamp(), engine::Transform::LatestPoseStamp());
        // Restores the link that the SetParent entry cuts. It stamps the transform too, which does
        // no harm because the next round takes a fresh stamp first.
        parent->SetParent(&above->transform());
    }
}

TEST_F(TransformTest, TheWrittenListNamesEachWrittenTransformOnceUntilItsReaderForgetsIt) {
    // A reference to the live list, so later checks see its changes without fetching it again.
    const std::vector<engine::Transform*>& written = engine::Transform::Written();
    auto listed = [&](const engine::Transform* t) { return std::count(written.begin(), written.end(), t); };
    // The set-up has already created and moved both transforms, which would otherwise be listed.
    engine::Transform::ForgetWritten();
    (void)parent->position(), (void)parent->rotation();
    EXPECT_TRUE(written.empty()) << "reads are not writes";
    parent->set_position({0, 1, 0});
    parent->Rotate({0, 10, 0});
    child->SetParent(parent);
    // Three writes give two entries: the parent was written twice, and taking on a child does not
    // list it again.
    EXPECT_EQ(written.size(), 2u);
    EXPECT_EQ(listed(parent), 1);
    EXPECT_EQ(listed(child), 1);

    engine::Transform::ForgetWritten();
    GameObject* doomed = GameObject::Create("doomed");  // a new transform counts as written
    parent->set_position({0, 2, 0});
    EXPECT_EQ(listed(&doomed->transform()), 1);
    engine::DestroyImmediate(doomed);
    // The entry has to be gone after this frame, or the list would hold a pointer to freed memory.
    Step();  // frees it
    EXPECT_EQ(written.size(), 1u) << "a freed transform leaves the list";
    EXPECT_EQ(listed(parent), 1);
    // The parent is still listed from before, as no one has called ForgetWritten, so another write
    // adds nothing.
    parent->set_position({0, 3, 0});
    EXPECT_EQ(written.size(), 1u);
}

}  // namespace
