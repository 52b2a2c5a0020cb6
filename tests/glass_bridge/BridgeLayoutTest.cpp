// The bridge's layout on the real scene: one safe pane per row, recorded in Main in row order and
// drawn afresh on every load; a shattered clone under every pane; and the shattering when the
// level's time runs out.
#include "platform/physics/BoxCollider.h"
#include "support/ResultPageBeat.h"
#include "platform/physics/Rigidbody.h"
#include "tests/glass_bridge/GlassBridgeLevel.h"
#include "platform/physics/Collider.h"
#include "scenes/glass_bridge/PaneShatter.h"

namespace glass_bridge_test {
namespace {

class BridgeLayoutTest : public GlassBridgeLevel {};

class BridgeLayoutSeedTest : public BridgeLayoutTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(BridgeLayoutSeedTest, EachRowHasExactlyOneSafePaneListedInRowOrder) {
    Load(GetParam());
    const auto& safe = Main::Instance().TrueGroups();
    ASSERT_EQ(static_cast<int>(safe.size()), layout::kRows);
    for (int row = 0; row < layout::kRows; ++row) {
        EXPECT_NE(Pane(row, 0)._isBreak, Pane(row, 1)._isBreak) << "row " << row;
        EXPECT_EQ(safe[static_cast<size_t>(row)].get(), &Pane(row, SafePane(row))) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BridgeLayoutSeedTest, ::testing::Values(1u, 2u, 3u, 42u, 1234u));

TEST_F(BridgeLayoutTest, TheSafeSideIsDrawnForEachRowOnItsOwn) {
    // Over a few layouts both sides come up in every row: the rows are not tied to one another.
    std::vector<std::array<int, 2>> sides(layout::kRows, {0, 0});
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Load(seed);
        for (int row = 0; row < layout::kRows; ++row) ++sides[static_cast<size_t>(row)][static_cast<size_t>(SafePane(row))];
    }
    for (int row = 0; row < layout::kRows; ++row) {
        EXPECT_GT(sides[static_cast<size_t>(row)][0], 0) << "row " << row;
        EXPECT_GT(sides[static_cast<size_t>(row)][1], 0) << "row " << row;
    }
}

TEST_F(BridgeLayoutTest, EveryPaneHasItsShatteredCloneHiddenAsChildZero) {
    Load();
    for (int row = 0; row < layout::kRows; ++row)
        for (int pane = 0; pane < 2; ++pane) {
            engine::Transform& glass = PaneObject(row, pane).transform();
            ASSERT_EQ(glass.childCount(), 1);
            GameObject& clone = glass.GetChild(0)->gameObject();
            EXPECT_FALSE(clone.activeSelf());
            EXPECT_EQ(clone.transform().localPosition(), Vector3::zero());
            EXPECT_FALSE(clone.GetComponentsInChildren<engine::Rigidbody>(true).empty());
            EXPECT_TRUE(Whole(row, pane));
        }
}

TEST_F(BridgeLayoutTest, TheShardsOfABrokenPaneFallPastTheChasmFloorAndAreRemoved) {
    Load();
    Glass& pane = Pane(0, 0);
    pane.Break();
    auto pieces = pane.GetComponentsInChildren<engine::Rigidbody>();
    ASSERT_FALSE(pieces.empty());
    engine::Ref<engine::Rigidbody> first = pieces.front();
    Step(60);
    ASSERT_TRUE(first);
    EXPECT_LT(first->transform().position().y, -1.0f);  // falling, not resting on anything
    Step(4 * 60);
    EXPECT_TRUE(pane.GetComponentsInChildren<engine::Rigidbody>().empty());
    EXPECT_TRUE(pane.transform().GetChild(0)->gameObject().activeSelf());  // the clone itself stays
}

// What is seen of a pane that goes: its glints go with it and it bursts into shards that fall
// and tumble, for the eye only.
TEST_F(BridgeLayoutTest, APaneThatBreaksBurstsIntoShardsWithNoBodiesThatFallAway) {
    Load();
    Pane(0, 1).Break();
    Step();
    engine::Transform* found = GameObject::Find("PaneLooks")->transform().Find("Pane0_1");
    ASSERT_NE(found, nullptr);
    GameObject& look = found->gameObject();
    auto* shatter = look.GetComponent<scenes::glass_bridge::PaneShatter>();
    for (const auto& glint : shatter->glints) EXPECT_FALSE(glint->enabled());
    std::vector<engine::Transform*> shards;
    for (engine::Transform* child : look.transform().children())
        if (child->gameObject().name == "Shard") shards.push_back(child);
    EXPECT_GE(shards.size(), 8u);
    EXPECT_LE(shards.size(), 16u);
    for (engine::Transform* shard : shards) {
        EXPECT_EQ(shard->gameObject().GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_EQ(shard->gameObject().GetComponent<engine::Collider>(), nullptr);
    }
    const engine::Quaternion turnedBefore = shards.front()->rotation();
    Step(30);
    EXPECT_LT(shards.front()->position().y, -0.5f);
    EXPECT_GT(engine::Quaternion::Angle(turnedBefore, shards.front()->rotation()), 20.0f) << "it tumbles";
    EXPECT_TRUE(Whole(0, 0)) << "the other pane of the row keeps its glass";
    Step(3 * 60);
    for (engine::Transform* child : look.transform().children()) EXPECT_NE(child->gameObject().name, "Shard");
}

// However a pane is cut, its shards tile it: right-angled triangles inside it whose areas add up
// to the pane's, so nothing shows a gap or a doubled piece as they part.
TEST(PaneShatterCutTest, TheShardsTileThePane) {
    constexpr float kWidth = 1.2f;
    for (bool fine : {true, false})
        for (unsigned key = 1; key <= 40; ++key) {
            const auto shards = scenes::glass_bridge::PaneShatter::Cut(kWidth, key, fine);
            EXPECT_GE(shards.size(), fine ? 8u : 4u);
            EXPECT_LE(shards.size(), fine ? 16u : 8u);
            float area = 0;
            for (const auto& t : shards) {
                const Vector3 a = t.baseFrom - t.apex, b = t.baseTo - t.apex;
                EXPECT_NEAR(a.magnitude(), b.magnitude(), 1e-5f);
                EXPECT_NEAR(Vector3::Dot(a, b), 0, 1e-5f);
                for (Vector3 corner : {t.apex, t.baseFrom, t.baseTo})
                    EXPECT_LE(std::max(std::fabs(corner.x), std::fabs(corner.z)), kWidth / 2 + 1e-5f);
                area += Vector3::Cross(a, b).magnitude() / 2;
            }
            EXPECT_NEAR(area, kWidth * kWidth, 1e-4f) << "key " << key << (fine ? " fine" : " coarse");
        }
}

TEST_F(BridgeLayoutTest, ARetryLeavesOnlyTheNewLayoutInMainsLists) {
    Load();
    StartPlay();
    // Let the first computer contestants land on a few panes, then lose on purpose.
    ASSERT_TRUE(StepUntil([] { return Main::Instance().AiChoice().size() >= 2; }, 20));
    GameObject::FindWithTag("Player")->transform().set_position({0, -5, 0});
    Step();
    ASSERT_TRUE(LosePage().activeSelf());

    Step(testing_support::kResultPageBeatFrames);
    ASSERT_TRUE(engine::UI::ClickButton("Canvas/Panel/Lose/Retry"));
    Step(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().buildIndex, BuildIndex());
    EXPECT_TRUE(Main::Instance().AiChoice().empty());
    const auto& safe = Main::Instance().TrueGroups();
    ASSERT_EQ(static_cast<int>(safe.size()), layout::kRows);
    for (int row = 0; row < layout::kRows; ++row)
        EXPECT_EQ(safe[static_cast<size_t>(row)].get(), &Pane(row, SafePane(row))) << "row " << row;
}

TEST_F(BridgeLayoutTest, TheTimeOutShattersEveryStandingPaneInOneFrameAndThePlayerFalls) {
    Load();
    StartAndReachTheStart();
    JumpTo(0, SafePane(0));
    // A computer contestant breaks a pane first; that one is not shattered again.
    ASSERT_TRUE(StepUntil([] {
        for (int row = 0; row < layout::kRows; ++row)
            if (Pane(row, 0)._broken || Pane(row, 1)._broken) return true;
        return false;
    }, 40));
    Glass* brokenEarlier = nullptr;
    for (int row = 0; row < layout::kRows && !brokenEarlier; ++row)
        for (int pane = 0; pane < 2; ++pane)
            if (Pane(row, pane)._broken) brokenEarlier = &Pane(row, pane);

    ASSERT_TRUE(StepUntil([] { return Clock().cutDownTime <= 0; }, 50));
    int standing = 0;
    for (int row = 0; row < layout::kRows; ++row) standing += Whole(row, 0) + Whole(row, 1);
    ASSERT_GT(standing, 0);

    Step();  // the clock runs out in this frame
    ASSERT_TRUE(Clock().isLose);
    for (int row = 0; row < layout::kRows; ++row)
        for (int pane = 0; pane < 2; ++pane) {
            EXPECT_FALSE(Whole(row, pane)) << row << "/" << pane;
            EXPECT_FALSE(PaneObject(row, pane).GetComponent<engine::BoxCollider>()->enabled()) << row << "/" << pane;
            EXPECT_TRUE(PaneObject(row, pane).transform().GetChild(0)->gameObject().activeSelf()) << row << "/" << pane;
        }
    Step();  // the blast is applied at the next physics step
    auto speedOfPieces = [](Glass& glass) {
        float fastest = 0;
        for (auto* body : glass.GetComponentsInChildren<engine::Rigidbody>())
            fastest = std::max(fastest, body->velocity().magnitude());
        return fastest;
    };
    EXPECT_GT(speedOfPieces(Pane(0, SafePane(0))), 1.0f);  // the pane under the player flies apart
    EXPECT_LT(speedOfPieces(*brokenEarlier), speedOfPieces(Pane(0, SafePane(0))));

    ASSERT_TRUE(StepUntil([] { return !Player().enabled(); }, 2));
    EXPECT_LT(PlayerPosition().y, -0.1f);
    EXPECT_TRUE(LosePage().activeSelf());
    EXPECT_EQ(LoseLine(), "The clock ran out before you crossed.");
    EXPECT_FALSE(ClockFrame().activeSelf());
    EXPECT_EQ(AnimatorOf(PlayerObject()).currentStateTag(), "Die");
}

}  // namespace
}  // namespace glass_bridge_test
