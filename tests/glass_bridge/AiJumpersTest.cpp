// The computer contestants on the real scene: ten take part, released 5 s apart, and each takes a
// remembered pane, the only whole pane of a row, or a random one; across, they walk to a winning
// spot. Also the group's choice with fewer contestants than it wants, on a scene of its own.
#include <set>

#include "levels/glass_bridge/HumanController2.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Time.h"
#include "tests/glass_bridge/GlassBridgeLevel.h"

namespace glass_bridge_test {
namespace {

class AiJumpersTest : public GlassBridgeLevel {
protected:
    /// Loads the level and lets the computer contestants start, with a clock that will not run out.
    void LoadWithoutTimeLimit(std::uint32_t seed = 1) {
        Load(seed);
        Step();  // the contestants' jumpers, added when the group starts, start now
        Clock().cutDownTime = 1000;
    }
    static GameObject& ObjectOf(JumpAI* ai) { return ai->gameObject(); }
    // Dead and Celebrating read the animator's current state, so they turn true once that state
    // has been entered.
    static bool Dead(JumpAI* ai) { return AnimatorOf(ObjectOf(ai)).currentStateTag() == "Die"; }
    static bool Celebrating(JumpAI* ai) { return AnimatorOf(ObjectOf(ai)).currentStateTag() == "Win"; }
    // World positions, because they are compared with the contestants' world positions.
    static std::vector<Vector3> WinningSpots() {
        std::vector<Vector3> spots;
        for (engine::Transform* spot : GameObject::Find("WinPos")->transform().children()) spots.push_back(spot->position());
        return spots;
    }
};

// The seed changes which contestants are drawn, but the number taking part has to be ten for each
// of them.
class AiJumpersSeedTest : public AiJumpersTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(AiJumpersSeedTest, ExactlyTenOfTheFourteenTakePartAndTheOthersAreHidden) {
    Load(GetParam());
    std::vector<GameObject*> humans = Humans();
    ASSERT_EQ(static_cast<int>(humans.size()), layout::kComputerJumpers);
    int shown = 0;
    for (GameObject* human : humans) {
        // Hidden contestants carry a JumpAI as well, so only the active flag tells who takes part.
        EXPECT_NE(human->GetComponent<JumpAI>(), nullptr) << human->name;
        shown += human->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AiJumpersSeedTest, ::testing::Values(1u, 2u, 3u, 77u, 4096u));

TEST_F(AiJumpersTest, TheyAreReleasedOneAtATimeFiveSecondsApartInChildOrder) {
    LoadWithoutTimeLimit();
    StartPlay();
    std::vector<float> releasedAt;
    float playFrom = engine::Time::time();
    std::vector<JumpAI*> ten = TakingPart();
    // Ten releases have nine gaps of 5 s, so the last comes about 45 s in. The limit of 50 * 60
    // frames is 50 s at 60 frames a second.
    for (int frame = 0; frame < 50 * 60 && releasedAt.size() < 10; ++frame) {
        int released = Released();
        while (static_cast<int>(releasedAt.size()) < released) releasedAt.push_back(engine::Time::time() - playFrom);
        // With three released, for example, entries 0 to 2 must have isMine set and 3 to 9 must
        // not. Checking on each frame catches a release out of order even if later ones would hide
        // it.
        for (int i = 0; i < 10; ++i) ASSERT_EQ(ten[static_cast<size_t>(i)]->isMine, i < released) << "in child order";
        Step();
    }
    ASSERT_EQ(releasedAt.size(), 10u);
    EXPECT_LT(releasedAt[0], 0.1f);
    // Releases can happen only on a frame, so the gap may be off slightly; 0.05 s is three frames
    // at 60 a second.
    for (size_t i = 1; i < releasedAt.size(); ++i) EXPECT_NEAR(releasedAt[i] - releasedAt[i - 1], 5.0f, 0.05f) << i;
}

TEST_F(AiJumpersTest, WithEverySafePaneRememberedAllTenCrossAndReachAWinningSpot) {
    LoadWithoutTimeLimit();
    // Filled before play starts, so that even the first contestant has no row left to guess.
    RememberEverySafePane();
    StartPlay();
    std::vector<JumpAI*> ten = TakingPart();
    // The last contestant is released about 45 s after the start, so the limit of 90 leaves it
    // about as long again to cross.
    ASSERT_TRUE(StepUntil([&ten] {
        for (JumpAI* ai : ten)
            if (!Celebrating(ai)) return false;
        return true;
    }, 90));
    std::vector<Vector3> spots = WinningSpots();
    for (JumpAI* ai : ten) {
        Vector3 at = ObjectOf(ai).transform().position();
        bool onASpot = false;
        // Being near any one spot is enough; two contestants at the same spot would also pass.
        for (Vector3 spot : spots) onASpot = onASpot || Vector3::Distance(at, spot) < 0.2f;
        EXPECT_TRUE(onASpot) << ObjectOf(ai).name;
        EXPECT_TRUE(AnimatorOf(ObjectOf(ai)).GetBool("isWin")) << ObjectOf(ai).name;
    }
    // With every choice taken from memory, nobody may have stepped on a breaking pane.
    for (int row = 0; row < layout::kRows; ++row) EXPECT_FALSE(Pane(row, 0)._broken || Pane(row, 1)._broken);
}

TEST_F(AiJumpersTest, AContestantTakesTheOtherPaneWhenOneOfItsRowIsBroken) {
    LoadWithoutTimeLimit();
    // 1 - SafePane(row) is the other side of the row. Nothing is remembered yet, so the first
    // contestant can go only by which pane is broken.
    for (int row = 0; row < layout::kRows; ++row) Pane(row, 1 - SafePane(row)).Break();
    StartPlay();
    JumpAI* first = TakingPart().front();
    // Waiting for either outcome ends the wait at once if the contestant dies, and the next check
    // then reports it.
    ASSERT_TRUE(StepUntil([first] { return Celebrating(first) || Dead(first); }, 40));
    EXPECT_TRUE(Celebrating(first));
    // It landed on every row's whole pane, in row order.
    const auto& remembered = Main::Instance().AiChoice();
    ASSERT_EQ(static_cast<int>(remembered.size()), layout::kRows);
    for (int row = 0; row < layout::kRows; ++row)
        EXPECT_EQ(remembered[static_cast<size_t>(row)].get(), &PaneObject(row, SafePane(row)).transform()) << row;
}

TEST_F(AiJumpersTest, WithBothPanesOfARowBrokenAContestantFallsAndNeverJumpsAgain) {
    LoadWithoutTimeLimit();
    Pane(0, 0).Break();
    Pane(0, 1).Break();
    StartPlay();
    JumpAI* first = TakingPart().front();
    GameObject& body = ObjectOf(first);
    ASSERT_TRUE(StepUntil([&body] { return body.transform().localPosition().y < JumpAI::kFallenBelowLocalY; }, 10));
    EXPECT_TRUE(Dead(first));
    // It went for pane 0, on the left, and fell through.
    EXPECT_LT(body.transform().position().x, 0);
    // Down on the chasm's floor it stays down: no jump's upward push of 6 units per second.
    auto* rigidbody = body.GetComponent<engine::Rigidbody>();
    // The limit of 1 lies between a body at rest and a jump's push of 6. It is checked on every
    // frame because a whole jump could fit between samples taken further apart.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Step();
        ASSERT_LT(rigidbody->velocity().y, 1.0f) << "frame " << frame;
        ASSERT_TRUE(Dead(first)) << "frame " << frame;
    }
    EXPECT_TRUE(Dead(first));
}

TEST_F(AiJumpersTest, ThePlayersOwnLandingsAreNotRemembered) {
    Load();
    StartAndReachTheStart();
    JumpTo(0, SafePane(0));
    // Confirms that the player got no further than row 0. The list is read straight afterwards,
    // before a computer contestant has landed and added its own pane.
    ASSERT_LT(Player().transform().position().z, PaneObject(0, 0).transform().position().z + 0.7f);
    EXPECT_TRUE(Main::Instance().AiChoice().empty());

    // The first computer contestant's landing on row 0 is.
    JumpAI* first = TakingPart().front();
    ASSERT_TRUE(StepUntil([] { return !Main::Instance().AiChoice().empty(); }, 10));
    engine::Transform* remembered = Main::Instance().AiChoice().front().get();
    EXPECT_TRUE(remembered == &PaneObject(0, SafePane(0)).transform());
    // The contestant must still be close to the remembered pane, which ties the entry to its
    // landing and not to the player's.
    EXPECT_LT(Vector3::Distance(ObjectOf(first).transform().position(), remembered->position()), 0.7f);
}

TEST_F(AiJumpersTest, TheTargetOfARowFollowsItsBrokenPanesAndTheRememberedOne) {
    LoadWithoutTimeLimit();
    JumpAI* ai = TakingPart().front();
    // A row past the first, so that the list needs entries for rows 0 to 2 before the one under
    // test.
    constexpr int kRow = 3;
    engine::Transform* pane0 = &PaneObject(kRow, 0).transform();
    engine::Transform* pane1 = &PaneObject(kRow, 1).transform();
    engine::Transform* endPos = &GameObject::Find("EndPos")->transform();
    auto& remembered = Main::Instance().AiChoice();

    struct Case {
        const char* what;
        bool broken0, broken1, rememberRow;
        engine::Transform* expected;  // null: either pane
    };
    // In the last case pane 1 is remembered, yet pane 0 is expected: broken panes are considered
    // before memory, and a row with nothing whole falls back to pane 0.
    const Case cases[] = {
        {"whole row, remembered pane 1", false, false, true, pane1},
        {"whole row, nothing remembered", false, false, false, nullptr},
        {"pane 0 broken", true, false, true, pane1},
        {"pane 1 broken", false, true, false, pane0},
        {"both broken", true, true, true, pane0},
    };
    for (const Case& c : cases) {
        // The flag is set directly instead of calling Break, so the next case can make the same
        // pane whole again.
        Pane(kRow, 0)._broken = c.broken0;
        Pane(kRow, 1)._broken = c.broken1;
        remembered.clear();
        if (c.rememberRow) {
            // Memory is indexed by row: three fillers put pane1 at index 3. Without them it would
            // count as row 0's pane. When the row is not remembered the list stays empty, and
            // index 3 lies past its end.
            for (int row = 0; row < kRow; ++row) remembered.push_back(&PaneObject(row, 0).transform());
            remembered.push_back(pane1);
        }
        engine::Transform* target = ai->TargetTrans(kRow);
        if (c.expected) {
            EXPECT_EQ(target, c.expected) << c.what;
        } else {
            // With nothing to go on the choice is random, so either pane is right, but nothing
            // outside the row is.
            EXPECT_TRUE(target == pane0 || target == pane1) << c.what;
        }
    }
    // Rows run from 0 to kRows - 1, so kRows is the first step beyond the bridge; it and anything
    // higher lead to EndPos.
    EXPECT_EQ(ai->TargetTrans(layout::kRows), endPos);
    EXPECT_EQ(ai->TargetTrans(layout::kRows + 1), endPos);
}

/// A group of `count` contestants under HumanController2, and nothing else.
void BuildGroupScene(int count) {
    GameObject* group = GameObject::Create("Humans");
    for (int i = 0; i < count; ++i) GameObject::Create("Human (" + std::to_string(i + 1) + ")", &group->transform());
    // Added last, so the group already has all its children whenever the component looks at them.
    group->AddComponent<HumanController2>();
}

// The pair holds the number of children and how many of them should take part.
class HumanGroupTest : public testing_support::HeadlessTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HumanGroupTest, TheGroupTakesTenOrEveryoneWhenItHasFewer) {
    auto [children, takingPart] = GetParam();
    // The count is a structured binding, and naming one in a lambda capture needs C++20.
    LoadBuildList({{"group", [children] { BuildGroupScene(children); }}});
    Step();
    int shown = 0;
    // Hidden children are visited too, so the loop checks each one for its JumpAI and counts only
    // the active ones. With no children it does not run and shown stays 0.
    for (engine::Transform* child : GameObject::Find("Humans")->transform().children()) {
        EXPECT_NE(child->gameObject().GetComponent<JumpAI>(), nullptr);
        shown += child->gameObject().activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, takingPart);
}

// The second number is the smaller of the group's size and 10. Sizes 9 and 10 sit on either side
// of the point where choosing begins to matter, and 0 checks an empty group.
INSTANTIATE_TEST_SUITE_P(Sizes, HumanGroupTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 1}, std::pair{6, 6}, std::pair{9, 9},
                                           std::pair{10, 10}, std::pair{14, 10}, std::pair{40, 10}));

}  // namespace
}  // namespace glass_bridge_test
