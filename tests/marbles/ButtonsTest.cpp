// The duel's 3D buttons and prompts on the real scene: the press lock, the press animation, the
// confirm button and what each turn shows.
#include "levels/marbles/ButtonPress.h"
#include "tests/marbles/MarblesLevel.h"

namespace marbles_test {
namespace {

using ButtonsTest = MarblesLevel;

// Must match the logged text letter for letter. The test that uses it expects a count of zero, so
// with a stale text it would pass without checking anything.
constexpr const char* kAddWarning = "Add error!!The event is already in the GameEventBag!!";

TEST_F(ButtonsTest, OddThenEvenInOnePlayersTurnAnimatesAndCallsOnlyOdd) {
    LoadStartingWith(Turn::PlayerTurn);
    RecordEvents();
    Press(At(layout::kMyOddPath));
    // The second press comes while the first one's animation still holds the lock. The two
    // simulated seconds below outlast the delay before a call, so a call from the even button
    // would have been recorded.
    Press(At(layout::kMyEvenPath));
    EXPECT_TRUE(GuessTheNumber::AbButton::PressLocked());
    Simulate(2);
    EXPECT_EQ(Sent(GameEvent::PlayerGuessOdd), 1);
    EXPECT_EQ(Sent(GameEvent::PlayerGuessEven), 0);
    Vector3 hand = Hand("myself/mybeat").transform().position(), odd = At(layout::kMyOddPath).transform().position();
    EXPECT_LT(Vector3::Distance(hand, odd), 0.2f) << "the hand stays on the odd button";
}

TEST_F(ButtonsTest, FromFourUnitsAboveTheHandReachesTheButtonInThirteenFramesAndTheCallFollowsASecondLater) {
    LoadStartingWith(Turn::PlayerTurn);
    RecordEvents();
    GameObject& odd = At(layout::kMyOddPath);
    const Vector3 rest = odd.transform().position();
    // Both points are copied before the press because the button itself sinks during it; measuring
    // against the live transform would shift the target.
    const Vector3 pressPoint = GuessTheNumber::ButtonPress::PressPoint(odd.transform());
    GameObject& hand = Hand("myself/mybeat");
    // Distances are compared squared: 0.014 is a gap of about 0.118 units.
    auto handSqr = [&] { return (hand.transform().position() - pressPoint).sqrMagnitude(); };

    PressDown(odd);
    Step();  // the press: the lock closes
    Release();
    Step();  // a frame later: the hand shows 4 units above and makes its first move
    ASSERT_TRUE(hand.activeSelf());
    Step(11);
    EXPECT_GT(handSqr(), 0.014f) << "after 12 moves";
    Step();
    EXPECT_LE(handSqr(), 0.014f) << "after 13 moves";
    Step();
    EXPECT_NEAR(odd.transform().position().y, rest.y - 0.05f, 1e-5f) << "the button sinks under the hand";
    // One frame has passed since the hand arrived, so this reaches about 0.97 s after arrival,
    // just short of the full second. The 0.1 s further down then crosses it.
    Simulate(0.95);
    EXPECT_EQ(Sent(GameEvent::PlayerGuessOdd), 0);
    EXPECT_NEAR(odd.transform().position().y, rest.y, 1e-5f) << "and rises after 0.2 s";
    Simulate(0.1);
    EXPECT_EQ(Sent(GameEvent::PlayerGuessOdd), 1) << "0.2 s + 0.8 s after the hand arrived";
}

TEST_F(ButtonsTest, AConfirmBeforeAnyPickSendsNothingAndAConfirmAfterOneCallsTheEnemyAFrameLater) {
    LoadStartingWith(Turn::EnemyTurn);
    RecordEvents();
    GameObject& ok = At(layout::kMyOkPath);
    Press(ok);
    Simulate(0.5);
    EXPECT_EQ(Sent(GameEvent::EnemyRandomGuess), 0);
    EXPECT_FALSE(GuessTheNumber::AbButton::PressLocked()) << "every confirm press leaves the lock open";

    Press(MarbleOn(0).gameObject());
    // Only the press is made here, since the test counts frames from it and a full press would
    // also run the frame of the release.
    PressDown(ok);
    Step();
    EXPECT_EQ(Sent(GameEvent::EnemyRandomGuess), 0) << "not on the frame of the press";
    Release();
    Step();
    EXPECT_EQ(Sent(GameEvent::EnemyRandomGuess), 1) << "exactly one frame after it";
}

TEST_F(ButtonsTest, AMarblePickedInAnEarlierEnemysTurnDoesNotCountForTheConfirm) {
    LoadStartingWith(Turn::EnemyTurn);
    Press(MarbleOn(0).gameObject());
    Duel().EnemyTurn();  // a later enemy's turn: the confirm button forgets the pick
    // Recording starts after the second turn has begun, so the events of the earlier pick are not
    // in the list. The first turn is never resolved; calling the turn directly is enough to make
    // the pick stale.
    RecordEvents();
    Press(At(layout::kMyOkPath));
    Step();
    EXPECT_EQ(Sent(GameEvent::EnemyRandomGuess), 0);
}

TEST_F(ButtonsTest, OnlyTheFirstButtonToStartRegistersTheLockHandlers) {
    Load();
    Step();
    // A second registration of the same event would log the warning, so zero warnings together
    // with both events in the bag means that each was added exactly once.
    EXPECT_EQ(CountLog(kAddWarning), 0);
    auto& bag = GameEventSystem::GetGameEventBag();
    EXPECT_TRUE(bag.contains(GameEvent::LockPress));
    EXPECT_TRUE(bag.contains(GameEvent::UnlockPress));
}

TEST_F(ButtonsTest, AReloadedDuelStartsWithTheLockOpenAndItsButtonsWork) {
    LoadStartingWith(Turn::PlayerTurn);
    Press(At(layout::kMyOddPath));
    // The lock is asked of the class and not of one button, so it could outlive the scene. It has
    // to be closed here, or the check after the reload would prove nothing.
    ASSERT_TRUE(GuessTheNumber::AbButton::PressLocked());

    GameEventSystem::ClearAllEvent();  // as the HUD does before it loads a scene
    E().LoadSceneNow(BuildIndex());
    EXPECT_FALSE(GuessTheNumber::AbButton::PressLocked());
    StartPlay();
    StepUntil([] { return Duel().mGameTurn != Turn::None; }, 1);
    // The reload does not search for a seed as LoadStartingWith does, so either side may begin.
    // The player's turn is forced because the odd button is shown only then.
    if (Duel().mGameTurn != Turn::PlayerTurn) Duel().PlayerTurn();
    // Recording wraps the handlers found in the bag, so it has to follow the reload; wrappers made
    // earlier would have been cleared with the rest.
    RecordEvents();
    Press(At(layout::kMyOddPath));
    Simulate(2);
    EXPECT_EQ(Sent(GameEvent::PlayerGuessOdd), 1);
}

// What is in view during one turn. One flag covers both of the enemy's buttons because they show
// and hide together.
struct TurnView {
    Turn turn;
    bool odd, even, ok, enemyButtons, guess, choose;
};

class TurnViewTest : public MarblesLevel, public ::testing::WithParamInterface<TurnView> {};

TEST_P(TurnViewTest, EachTurnShowsItsButtonsAndItsPrompt) {
    const TurnView view = GetParam();
    LoadStartingWith(view.turn);
    EXPECT_EQ(Shown(layout::kMyOddPath), view.odd);
    EXPECT_EQ(Shown(layout::kMyEvenPath), view.even);
    EXPECT_EQ(Shown(layout::kMyOkPath), view.ok);
    EXPECT_EQ(Shown("GameMgr/ButtonMgr/enemy/odd"), view.enemyButtons);
    EXPECT_EQ(Shown("GameMgr/ButtonMgr/enemy/even"), view.enemyButtons);
    EXPECT_EQ(Shown(layout::kGuessPromptPath), view.guess);
    EXPECT_EQ(Shown(layout::kChoosePromptPath), view.choose);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnViewTest,
                         ::testing::Values(TurnView{Turn::PlayerTurn, true, true, false, false, true, false},
                                           TurnView{Turn::EnemyTurn, false, false, true, true, false, true}));

}  // namespace
}  // namespace marbles_test
