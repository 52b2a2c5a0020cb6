// The player's pile and the hands on the real scene: the starting layout, the anchor searches,
// picking, the fists coming in, the open hand's layout and the flights after a call.
#include "levels/marbles/MableTool.h"
#include "tests/marbles/MarblesLevel.h"

namespace marbles_test {
namespace {

using PileTest = MarblesLevel;
using HandsTest = MarblesLevel;

// Destroys at once so that the anchor already counts as empty in a search on the same frame. The
// anchor must hold a marble.
void RemoveMarbleOn(Transform& anchor) { engine::DestroyImmediate(&anchor.GetChild(0)->gameObject()); }

TEST_F(PileTest, TheDuelStartsWithTenMarblesEachAndThePlayersOnTheFirstTenOfTwentyAnchors) {
    Load();
    ASSERT_EQ(Pile().Anchors().size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Anchor(i).childCount(), i < 10 ? 1 : 0) << "anchor " << i;
    EXPECT_EQ(Duel().mPlayerNumber, 10);
    EXPECT_EQ(Duel().mEnemyNumber, 10);
}

TEST_F(PileTest, AnchorSearchesTakeFreeOrOccupiedAnchorsInListOrder) {
    Load();
    EXPECT_TRUE(Pile().GetNearPos(0).empty());
    // Asking for more than there are is allowed and returns what exists: anchors 10 to 19 here,
    // and further down eight marbles when twenty are asked for.
    auto free = Pile().GetNearPos(100);
    ASSERT_EQ(free.size(), 10u) << "all the empty anchors, no more";
    EXPECT_EQ(free.front().get(), &Anchor(10));
    EXPECT_EQ(free.back().get(), &Anchor(19));

    RemoveMarbleOn(Anchor(2));
    RemoveMarbleOn(Anchor(5));
    // Anchors 2 and 5 are now empty, so the first four marbles sit on 0, 1, 3 and 4. The order is
    // that of the list, not of distance, whatever the method's name suggests.
    auto balls = Pile().GetNearBall(4);
    ASSERT_EQ(balls.size(), 4u);
    EXPECT_EQ(balls[2].get(), &Anchor(3)) << "the empty anchor between is skipped";
    EXPECT_EQ(balls[3].get(), &Anchor(4));
    EXPECT_EQ(Pile().GetNearPos(2)[1].get(), &Anchor(5));
    EXPECT_EQ(Pile().GetNearBall(20).size(), 8u);
}

TEST_F(PileTest, APressedMarbleIsPickedOnceFliesIntoTheFistAndHidesThere) {
    LoadStartingWith(Turn::EnemyTurn);
    RecordEvents();
    GameObject& marble = MarbleOn(0).gameObject();
    Press(marble);
    // Comparing the whole list checks the order as well as the counts: the pick is announced
    // before the event that says one has been made.
    EXPECT_EQ(sent, (std::vector<GameEvent>{GameEvent::PlayerPick, GameEvent::PlayerHasPick}));
    EXPECT_EQ(Duel().mPlayerPick, 1);
    EXPECT_EQ(marble.transform().parent(), &MyHolder()) << "it leaves its anchor at once";
    EXPECT_EQ(GameObject::Find("Canvas")->transform().Find("Hidden")->gameObject().GetComponent<engine::Text>()->text,
              "1 HIDDEN")
        << "the player sees how many are in the fist";

    // The press aims at where the marble is now, not at its old anchor, so it does hit the flying
    // marble.
    Press(marble);  // still on its way, in view
    EXPECT_EQ(sent.size(), 2u) << "a marble is picked once";
    EXPECT_TRUE(StepUntil([&] { return !marble.activeSelf(); }, 2));
    // The limit is a squared distance, so the marble hides within 0.2 units of the fist.
    EXPECT_LE((marble.transform().position() - MyHolder().position()).sqrMagnitude(), 0.04f);
    EXPECT_EQ(Duel().mPlayerPick, 1);
}

TEST_F(PileTest, TheStartPageCoversTheTableUntilPlayStarts) {
    // It has to be the enemy's turn, since presses on the pile do nothing in the player's and the
    // test would pass even with the table uncovered.
    LoadStartingWith(Turn::EnemyTurn, false);  // the duel has begun behind the start page
    RecordEvents();
    Press(MarbleOn(0).gameObject());
    Press(At(layout::kMyOkPath));
    EXPECT_TRUE(sent.empty()) << "the taps stay on the start page";
    ASSERT_TRUE(engine::UI::ClickButton(scenes::kGuideButtonPath));
    Press(MarbleOn(0).gameObject());
    EXPECT_TRUE(sent.empty()) << "and on its guide";
    ASSERT_TRUE(engine::UI::ClickButton(scenes::kPlayerStartButtonPath));
    Press(MarbleOn(0).gameObject());
    EXPECT_EQ(Sent(GameEvent::PlayerPick), 1);
}

TEST_F(PileTest, DuringAPlayersTurnPressesOnThePileDoNothing) {
    LoadStartingWith(Turn::PlayerTurn);
    RecordEvents();
    Press(MarbleOn(0).gameObject());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Anchor(0).childCount(), 1);
}

TEST_F(PileTest, AMarbleOnItsWayToTheEnemyCannotBeHiddenAgainWhenThePileIsUnfrozen) {
    LoadStartingWith(Turn::EnemyTurn);
    RecordEvents();
    Marble& leaving = MarbleOn(0);
    leaving.SetNextGoal(&GameObject::Find("EnemyRecieve")->transform(), false);
    // Three frames leave the marble in flight, which is the moment when unfreezing the whole pile
    // could make it pickable again.
    Step(3);
    Pile().UnFreezAll();  // an enemy's turn begins while it flies
    Press(leaving.gameObject());
    EXPECT_EQ(Sent(GameEvent::PlayerPick), 0);
    EXPECT_EQ(Duel().mPlayerPick, 0);
    Simulate(2);
    EXPECT_EQ(Anchor(0).childCount(), 0) << "it reached the enemy and is gone";
}

TEST_F(PileTest, MarblesWonOrReturnedCannotBePickedUntilTheNextEnemysTurn) {
    LoadStartingWith(Turn::EnemyTurn);
    Press(MarbleOn(0).gameObject());
    Simulate(1);
    // The last argument counts returned and won marbles together: one of the 2 was hidden and one
    // is new. The pile had 9 left, so it ends with 11.
    Hands().MyReleaseMarble(SinglePlay::EnemyMiss, 0, 2);  // the hidden one comes back, one more is won
    Simulate(3);
    ASSERT_EQ(Occupied(), 11);
    EXPECT_TRUE(MarbleOn(0).IsChoosed()) << "the returned marble";
    // Returned and won marbles fill the free anchors in list order, so the hidden one goes back to
    // anchor 0 and the new one lands on 10, the first that was empty from the start.
    EXPECT_TRUE(MarbleOn(10).IsChoosed()) << "the marble won";
    EXPECT_FALSE(MarbleOn(1).IsChoosed()) << "the others stay pickable";
}

TEST_F(HandsTest, TheHidingSidesFistComesInFromFourUnitsAlongZ) {
    LoadStartingWith(Turn::PlayerTurn);
    GameObject& fist = Hand("enemy/enemyfist");
    ASSERT_TRUE(fist.activeSelf());
    EXPECT_FALSE(Hand("myself/myfist").activeSelf());
    const Vector3 firstFrame = fist.transform().position();
    Simulate(2);
    const Vector3 rest = fist.transform().position();
    // It started 4 units away and has made one move of 0.1 of the way; it stops within 0.2.
    EXPECT_NEAR(firstFrame.z - rest.z, 4 * 0.9f, 0.2f);
    EXPECT_NEAR(firstFrame.x, rest.x, 1e-5f);
    Simulate(1);
    // Exact equality is meant: a fist that kept closing a tenth of the remaining gap on each move
    // would still creep during this extra second.
    EXPECT_EQ(fist.transform().position(), rest) << "it has stopped";
}

TEST_F(HandsTest, TheEnemysFistHoldsItsHiddenCountAndTheReleaseLaysItOutInRowsOfFour) {
    LoadStartingWith(Turn::PlayerTurn);
    ASSERT_EQ(EnemyHolder().childCount(), Duel().mEnemyPick);
    for (Transform* marble : EnemyHolder().children()) {
        EXPECT_FALSE(marble->gameObject().activeSelf());
        EXPECT_EQ(marble->localPosition(), Vector3::zero());
    }
    // Tops the fist up to six, for example by 4 when 2 were drawn, so that the layout has a full
    // row and the start of a second.
    Hands().EnemyGrabMarble(6 - Duel().mEnemyPick);
    Hands().EnemyReleaseMarble(SinglePlay::None, 0, 0);
    // Columns are 0.2 apart along x and rows 0.2 apart along negative z. Marble 5 is in column 5 %
    // 4 = 1 of row 5 / 4 = 1, hence 0.2 and -0.2.
    const Vector3 expected[] = {{0, 0, 0}, {0.2f, 0, 0}, {0.4f, 0, 0}, {0.6f, 0, 0}, {0, 0, -0.2f}, {0.2f, 0, -0.2f}};
    ASSERT_EQ(EnemyHolder().childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(EnemyHolder().GetChild(i)->gameObject().activeSelf());
        EXPECT_EQ(EnemyHolder().GetChild(i)->localPosition(), expected[i]) << "marble " << i;
    }
    EXPECT_TRUE(Hand("enemy/enemyrelease").activeSelf());
    EXPECT_FALSE(Hand("enemy/enemyfist").activeSelf());
    EXPECT_TRUE(GameObject::Find("SmokeEnemy"));
    Hands().SmokeOff();
    EXPECT_FALSE(GameObject::Find("SmokeEnemy"));
}

TEST_F(HandsTest, AnEnemysMissReturnsTheHiddenMarblesAndThenBringsTheMarblesWon) {
    LoadStartingWith(Turn::EnemyTurn);
    Press(MarbleOn(0).gameObject());
    Press(MarbleOn(1).gameObject());
    Simulate(1);
    ASSERT_EQ(MyHolder().childCount(), 2);
    Hands().MyReleaseMarble(SinglePlay::EnemyMiss, 0, 4);
    // About 1.06 s after the release. Marbles in flight occupy no anchor, so the pile still shows
    // the 8 that were left after two picks.
    Simulate(0.8 + 2 * 0.08 + 0.1);  // the two are on their way back, the won ones not yet
    EXPECT_EQ(Occupied(), 8);
    Simulate(3);
    EXPECT_EQ(MyHolder().childCount(), 0);
    // Of the 4 sent to the player, 2 are the hidden ones and 2 are won: 8 + 4 = 12.
    EXPECT_EQ(Occupied(), 12);
    for (int i : {0, 1, 10, 11}) EXPECT_EQ(Anchor(i).childCount(), 1) << "the first free anchors, in order: " << i;
}

class PayingTest : public HandsTest, public ::testing::WithParamInterface<int> {};

TEST_P(PayingTest, AWrongCallSendsTheEnemysHiddenMarblesBackAndThePilesFirstMarblesAfterThem) {
    const int paid = GetParam();
    LoadStartingWith(Turn::PlayerTurn);
    Hands().EnemyReleaseMarble(SinglePlay::PlayerMiss, paid, 0);
    Simulate(5);
    EXPECT_EQ(EnemyHolder().childCount(), 0) << "the enemy's own marbles reached its bowl and vanished";
    EXPECT_EQ(Occupied(), 10 - paid);
    // Payment takes the occupied anchors from the front of the list, so paying 3 empties anchors 0
    // to 2 and leaves the others as they were.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Anchor(i).childCount(), i < paid ? 0 : 1) << "anchor " << i;
}

// Paying 0 checks that the enemy's hidden marbles go home even when the pile has nothing to send
// after them.
INSTANTIATE_TEST_SUITE_P(Paid, PayingTest, ::testing::Values(0, 3));

TEST(MableToolTest, GenPosAddsAnAnchorAtEachChildsWorldPosition) {
    // This test has no fixture, so it clears the engine's state before building its objects and
    // again at the end, to keep them out of the tests that follow.
    engine::ResetProcess();
    GameObject* tool = GameObject::Create("Tool");
    // The tool stands away from the origin so that local and world positions differ: a child at
    // world (0, 0, 1) is at local (-1, 0, 1), and copying the wrong one would show.
    tool->transform().set_position({1, 0, 0});
    const Vector3 at[] = {{0, 0, 1}, {0, 2, 0}, {3, 0, 0}};
    for (int i = 0; i < 3; ++i) GameObject::Create("child", &tool->transform())->transform().set_position(at[i]);
    tool->AddComponent<GuessTheNumber::MableTool>()->GenPos();
    // Three children plus one anchor for each. Anchors are added under the same parent, so more
    // than six would mean that new anchors were taken for children too.
    ASSERT_EQ(tool->transform().childCount(), 6);
    for (int i = 0; i < 3; ++i) {
        Transform* anchor = tool->transform().GetChild(3 + i);
        EXPECT_EQ(anchor->gameObject().name, "Pos_" + std::to_string(i + 1));
        EXPECT_EQ(anchor->position(), at[i]);
    }
    engine::ResetProcess();
}

}  // namespace
}  // namespace marbles_test
