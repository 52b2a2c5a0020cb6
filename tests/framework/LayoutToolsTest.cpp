/*
 * Tests the two layout tools, which fill an object with copies of a prefab, either in a straight
 * row or in a ring. Each test gets a tool from MakeTool, sets template, count and spacing,
 * generates, and compares the children's local positions with a worked list. The tool's object is
 * moved, turned and given old children beforehand, so a layout done in world space, or one that
 * keeps earlier children, would fail.
 */
#include <string>
#include <vector>

#include "framework/tools/ArrayTool.h"
#include "framework/tools/RoundTool.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessTest.h"

using testing_support::HeadlessTest;

namespace {

// The nested cap makes each copy two levels deep. Only direct children are counted and measured,
// so a copy still counts once.
const engine::Prefab kPillar{"Pillar", [](engine::Transform* parent) {
                                 engine::GameObject* pillar = engine::GameObject::Create("Pillar", parent);
                                 engine::GameObject::Create("Cap", &pillar->transform());
                                 return pillar;
                             }};

std::vector<engine::Vector3> ChildPositions(const engine::Transform& t) {
    std::vector<engine::Vector3> out;
    for (engine::Transform* child : t.children()) out.push_back(child->localPosition());
    return out;
}

void ExpectNear(const std::vector<engine::Vector3>& actual, const std::vector<engine::Vector3>& expected) {
    // A failed ASSERT leaves only this helper, which keeps the loop from indexing past the shorter
    // list; the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5) << "copy " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5) << "copy " << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-5) << "copy " << i;
    }
}

class LayoutToolsTest : public HeadlessTest {
protected:
    template <typename T>
    T* MakeTool() {
        engine::GameObject* go = engine::GameObject::Create("Tool");
        go->transform().set_localPosition({5, 0, 5});
        // A quarter turn about y lays the local forward axis along world x, so local and world
        // offsets cannot be mistaken for each other.
        go->transform().set_localEulerAngles({0, 90, 0});
        engine::GameObject::Create("Old copy", &go->transform());
        engine::GameObject::Create("Old copy", &go->transform());
        return go->AddComponent<T>();
    }
};

TEST_F(LayoutToolsTest, AStraightRowGoesAlongTheLocalForwardAxisAndReplacesTheChildren) {
    auto* tool = MakeTool<Tool::ArrayTool>();
    tool->mStraight = kPillar;
    tool->mStraightGap = 1.5f;
    tool->mStraightNum = 3;
    tool->GenerateStraight();
    ExpectNear(ChildPositions(tool->transform()), {{0, 0, 0}, {0, 0, 1.5f}, {0, 0, 3}});
    for (engine::Transform* child : tool->transform().children()) EXPECT_EQ(child->gameObject().name, "Pillar");

    // If the first run's copies stayed, there would now be six children instead of three.
    tool->GenerateStraight();
    ExpectNear(ChildPositions(tool->transform()), {{0, 0, 0}, {0, 0, 1.5f}, {0, 0, 3}});
}

TEST_F(LayoutToolsTest, ARingOfFourWithRadiusTwoSitsOnTheAxes) {
    auto* tool = MakeTool<Tool::RoundTool>();
    tool->mRound = kPillar;
    tool->mRoundRadius = 2;
    tool->mRoundNum = 4;
    tool->GenerateRound();
    // Copy i stands at i * 90 degrees from the forward axis, at (2 sin, 0, 2 cos): copy 1 gives
    // (2, 0, 0) and copy 2 gives (0, 0, -2).
    const std::vector<engine::Vector3> ring = {{0, 0, 2}, {2, 0, 0}, {0, 0, -2}, {-2, 0, 0}};
    ExpectNear(ChildPositions(tool->transform()), ring);
    tool->GenerateRound();
    ExpectNear(ChildPositions(tool->transform()), ring);
}

TEST_F(LayoutToolsTest, ACountOfZeroOrLessOnlyClearsTheChildren) {
    for (int count : {0, -2}) {
        auto* straight = MakeTool<Tool::ArrayTool>();
        straight->mStraight = kPillar;
        straight->mStraightNum = count;
        straight->GenerateStraight();
        EXPECT_EQ(straight->transform().childCount(), 0) << count;

        auto* round = MakeTool<Tool::RoundTool>();
        round->mRound = kPillar;
        round->mRoundNum = count;
        round->GenerateRound();
        EXPECT_EQ(round->transform().childCount(), 0) << count;
    }
}

TEST_F(LayoutToolsTest, AMissingTemplateIsReportedAndPlacesNothing) {
    auto* tool = MakeTool<Tool::ArrayTool>();
    // The template is left unset on purpose. The two old copies still have to go, and the message
    // names the object MakeTool created.
    tool->mStraightNum = 2;
    tool->GenerateStraight();
    EXPECT_EQ(tool->transform().childCount(), 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log[0].text, "The object template to copy under \"Tool\" is not set");
}

}  // namespace
