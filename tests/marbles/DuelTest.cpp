// The referee on the real scene: the enemy's hidden count, the resolutions and their transfers, the
// decision below two marbles, the hand-over and the strict alternation of turns.
#include <set>

#include "flow/LevelOutcome.h"
#include "tests/marbles/MarblesLevel.h"

namespace marbles_test {
namespace {

using DuelTest = MarblesLevel;

/// Inclusive ranges of the enemy's hidden count per band, for every count it can hold while the duel goes on.
struct PickRow {
    int enemy;
    // Each pair is the lowest and the highest count that can be drawn, both included, unlike the
    // upper bound that EnemyPickBounds returns, which is never drawn.
    int band1[2], band2[2], band3[2];
};

// Rows run from 2 to 18 because the two sides share 20 marbles and the duel ends once either has
// fewer than two. Neighbouring bands can overlap: with 11 marbles, 7 is the top of band 2 and the
// bottom of band 3.
constexpr PickRow kPickTable[] = {
    {2, {1, 1}, {0, 1}, {1, 2}},  // band 1 draws with bounds 1 and 0: the platform gives 1
    {3, {1, 1}, {1, 2}, {2, 3}},   {4, {1, 1}, {1, 2}, {2, 4}},    {5, {1, 1}, {2, 3}, {3, 5}},
    {6, {1, 1}, {2, 4}, {4, 6}},   {7, {1, 1}, {2, 4}, {4, 7}},    {8, {1, 2}, {3, 5}, {5, 8}},
    {9, {1, 2}, {3, 6}, {6, 9}},   {10, {1, 3}, {4, 6}, {7, 10}},  {11, {1, 3}, {4, 7}, {7, 11}},
    {12, {1, 3}, {4, 8}, {8, 12}}, {13, {1, 4}, {5, 9}, {9, 13}},  {14, {1, 4}, {5, 9}, {9, 14}},
    {15, {1, 5}, {6, 10}, {10, 15}}, {16, {1, 5}, {6, 11}, {11, 16}}, {17, {1, 5}, {6, 11}, {11, 17}},
    {18, {1, 6}, {7, 12}, {12, 18}},
};

TEST_F(DuelTest, TheEnemysHiddenCountIsDrawnFromTheBandsRangesInSinglePrecision) {
    for (const PickRow& row : kPickTable) {
        const int* expected[] = {row.band1, row.band2, row.band3};
        // The lowest roll of each band. The checks after the loop take the other edges: 80 still
        // belongs to band 1, 95 to band 2 and 100 to band 3.
        const int bands[] = {1, 81, 96};
        for (int b = 0; b < 3; ++b) {
            const GameMgr::PickBounds bounds = GameMgr::EnemyPickBounds(row.enemy, bands[b]);
            std::set<int> drawn;
            // The widest range holds seven counts, so 400 draws miss one of them with a negligible
            // chance, and the set can stand for the whole range.
            for (int i = 0; i < 400; ++i) drawn.insert(engine::Random::Range(bounds.lower, bounds.upper));
            EXPECT_EQ(*drawn.begin(), expected[b][0]) << "E = " << row.enemy << ", band " << b + 1;
            EXPECT_EQ(*drawn.rbegin(), expected[b][1]) << "E = " << row.enemy << ", band " << b + 1;
            // The set is sorted and free of duplicates, so the right ends plus the right size mean
            // no gaps: 18 marbles in band 3 give 12 to 18, which is 7 counts.
            EXPECT_EQ(drawn.size(), static_cast<size_t>(expected[b][1] - expected[b][0] + 1));
        }
    }
    // The product must not land just beside 7. The lower bound of band 3 rounds down, so 6.9999
    // would give 6 there, and the upper bound of band 2 rounds up, so 7.0001 would give 8 here.
    EXPECT_EQ(GameMgr::EnemyPickBounds(10, 95).upper, 7) << "10 x 0.7 is exactly 7 in single precision";
    EXPECT_EQ(GameMgr::EnemyPickBounds(10, 80).upper, 4);
    EXPECT_EQ(GameMgr::EnemyPickBounds(10, 100).lower, 7);
}

enum class Call { Odd, Even };
enum class Result { None, Win, Lose };

struct Resolution {
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // letters and digits.
    const char* name;
    Turn turn;        // whose turn: the player calls, or the enemy calls
    // The two counts have to add up to 20, since the test checks that total after the call.
    int player, enemy, pick;
    Call call;
    int playerAfter, enemyAfter;
    SinglePlay outcome;
    int toEnemy, toPlayer;  // mPlayerToEnemy, mEnemyToPlayer (-1: unchanged)
    Result result;
};

class ResolutionTest : public MarblesLevel, public ::testing::WithParamInterface<Resolution> {};

TEST_P(ResolutionTest, EachCallMovesTheMarblesItShouldAndDecidesTheDuelBelowTwo) {
    const Resolution r = GetParam();
    LoadStartingWith(r.turn);
    GameMgr& duel = Duel();
    duel.mPlayerNumber = r.player;
    duel.mEnemyNumber = r.enemy;
    // Minus one marks a transfer that was not written. Zero would not do, because a call on a
    // hidden count of 0 writes a transfer of 0.
    duel.mPlayerToEnemy = duel.mEnemyToPlayer = -1;
    if (r.turn == Turn::PlayerTurn) {
        duel.mEnemyPick = r.pick;
        // The player's call is resolved inside the call itself, so no frame has to run before the
        // counts are checked.
        r.call == Call::Odd ? duel.PlayerGuessOdd() : duel.PlayerGuessEven();
    } else {
        duel.mPlayerPick = r.pick;
        r.call == Call::Odd ? duel.EnemyGuessOdd() : duel.EnemyGuessEven();
        // The enemy's call is resolved only after a delay. This waits that out but stays well
        // short of the hand-over, which comes 2.8 s after the resolution.
        Simulate(1.95);
    }
    EXPECT_EQ(duel.mPlayerNumber, r.playerAfter);
    EXPECT_EQ(duel.mEnemyNumber, r.enemyAfter);
    EXPECT_EQ(duel.mPlayerNumber + duel.mEnemyNumber, 20);
    EXPECT_EQ(duel.mSingleResult, r.outcome);
    EXPECT_EQ(duel.mPlayerToEnemy, r.toEnemy);
    EXPECT_EQ(duel.mEnemyToPlayer, r.toPlayer);
    const LevelOutcome shown = r.result == Result::Win    ? LevelOutcome::Win
                               : r.result == Result::Lose ? LevelOutcome::Lose
                                                          : LevelOutcome::None;
    EXPECT_EQ(CurrentLevelOutcome(), shown) << "the HUD shows the result at the moment of resolution";
    EXPECT_EQ(duel.mGameOver, r.result != Result::None);
}

constexpr Turn P = Turn::PlayerTurn, E = Turn::EnemyTurn;

// A side pays no more than it has: a player with 2 who misses a pick of 5 pays 2 and is left with
// 0. When the enemy misses, the marbles sent to the player are the hidden ones plus those paid: a
// pick of 3 gives 3 + 3 = 6, and a pick of 7 against a stock of 5 gives 7 + 5 = 12, while the
// count rises only by the 5. Zero counts as even.
INSTANTIATE_TEST_SUITE_P(
    Calls, ResolutionTest,
    ::testing::Values(
        Resolution{"PlayerHitWinsThePick", P, 10, 10, 3, Call::Odd, 13, 7, SinglePlay::PlayerHit, -1, 3, Result::None},
        Resolution{"PlayerMissPaysThePick", P, 10, 10, 3, Call::Even, 7, 13, SinglePlay::PlayerMiss, 3, -1, Result::None},
        Resolution{"PlayerMissPaysNoMoreThanItHas", P, 2, 18, 5, Call::Even, 0, 20, SinglePlay::PlayerMiss, 2, -1,
                   Result::Lose},
        Resolution{"EvenOnAPickOfNoneIsAHitThatMovesNothing", P, 18, 2, 0, Call::Even, 18, 2, SinglePlay::PlayerHit,
                   -1, 0, Result::None},
        Resolution{"OddOnAPickOfNoneIsAMissThatMovesNothing", P, 18, 2, 0, Call::Odd, 18, 2, SinglePlay::PlayerMiss,
                   0, -1, Result::None},
        Resolution{"AHitLeavingTheEnemyOneWins", P, 17, 3, 2, Call::Even, 19, 1, SinglePlay::PlayerHit, -1, 2,
                   Result::Win},
        Resolution{"AMissLeavingThePlayerOneLoses", P, 3, 17, 2, Call::Odd, 1, 19, SinglePlay::PlayerMiss, 2, -1,
                   Result::Lose},
        Resolution{"AMissLeavingThePlayerTwoGoesOn", P, 4, 16, 2, Call::Odd, 2, 18, SinglePlay::PlayerMiss, 2, -1,
                   Result::None},
        Resolution{"EnemyHitTakesTheHiddenMarbles", E, 10, 10, 4, Call::Even, 6, 14, SinglePlay::EnemyHit, 4, -1,
                   Result::None},
        Resolution{"EnemyHitLeavingThePlayerOneLoses", E, 5, 15, 4, Call::Even, 1, 19, SinglePlay::EnemyHit, 4, -1,
                   Result::Lose},
        Resolution{"EnemyMissPaysThePickAndReturnsIt", E, 10, 10, 3, Call::Even, 13, 7, SinglePlay::EnemyMiss, -1, 6,
                   Result::None},
        Resolution{"EnemyMissWithAPickOfItsWholeStockPaysAll", E, 16, 4, 4, Call::Odd, 20, 0, SinglePlay::EnemyMiss,
                   -1, 8, Result::Win},
        Resolution{"EnemyMissWithAPickAboveItsStockPaysOnlyItsStock", E, 15, 5, 7, Call::Even, 20, 0,
                   SinglePlay::EnemyMiss, -1, 12, Result::Win}),
    [](const auto& info) { return std::string(info.param.name); });

// One call and the exact text shown for it, with the verdict before the line break and the
// transfer after it.
struct Told {
    Turn turn;
    int pick;
    Call call;
    const char* words;
};

class OutcomeLineTest : public MarblesLevel, public ::testing::WithParamInterface<Told> {};

TEST_P(OutcomeLineTest, AResolvedCallIsToldOverThePromptUntilTheNextTurnBegins) {
    const Told told = GetParam();
    LoadStartingWith(told.turn);
    GameObject& line = At("Canvas/Outcome/line");
    // Checked before the call, so that the line seen later can only come from the resolution.
    EXPECT_FALSE(line.activeSelf());
    if (told.turn == Turn::PlayerTurn) {
        Duel().mEnemyPick = told.pick;
        told.call == Call::Odd ? Duel().PlayerGuessOdd() : Duel().PlayerGuessEven();
        Step();
    } else {
        Duel().mPlayerPick = told.pick;
        told.call == Call::Odd ? Duel().EnemyGuessOdd() : Duel().EnemyGuessEven();
        Simulate(1.95);
    }
    ASSERT_TRUE(line.activeSelf());
    EXPECT_EQ(line.transform().Find("text")->gameObject().GetComponent<engine::Text>()->text, told.words);
    // Together with the 0.2 s below this brackets the hand-over at 2.8 s. For the enemy's call the
    // resolution itself falls shortly before the 1.95 s waited above, so its line is still in view
    // here.
    Simulate(2.7);
    EXPECT_TRUE(line.activeSelf());
    Simulate(0.2);
    EXPECT_FALSE(line.activeSelf()) << "the next turn's prompt shows";
}

// The counts cover the three wordings of the transfer: the plural, "1 marble" and "no marble". The
// enemy's rows are told from the player's side, so its wrong call is the player's gain.
INSTANTIATE_TEST_SUITE_P(
    Calls, OutcomeLineTest,
    ::testing::Values(Told{Turn::PlayerTurn, 3, Call::Odd, "RIGHT!\nThe enemy hid 3: you win 3 marbles."},
                      Told{Turn::PlayerTurn, 1, Call::Even, "WRONG!\nThe enemy hid 1: you pay 1 marble."},
                      Told{Turn::PlayerTurn, 0, Call::Even, "RIGHT!\nThe enemy hid 0: no marble changes hands."},
                      Told{Turn::EnemyTurn, 2, Call::Odd, "THE ENEMY CALLED ODD: WRONG\nYou hid 2: you win 2 marbles."},
                      Told{Turn::EnemyTurn, 4, Call::Even, "THE ENEMY CALLED EVEN: RIGHT\nYou hid 4: you pay 4 marbles."}));

TEST_F(DuelTest, AfterADecisionTheReleasePlaysTheSmokeGoesOffAt2_8sAndNoTurnFollows) {
    LoadStartingWith(Turn::PlayerTurn);
    Duel().mPlayerNumber = 17;
    Duel().mEnemyNumber = 3;
    Duel().mEnemyPick = 2;
    // Even on a hidden 2 is a hit, so the counts go from 17 and 3 to 19 and 1, and the enemy's
    // single marble decides the duel.
    Duel().PlayerGuessEven();
    EXPECT_TRUE(Hand("enemy/enemyrelease").activeSelf());
    EXPECT_TRUE(GameObject::Find("SmokeEnemy"));
    // This and the next wait stop at 2.75 s and 2.85 s, either side of the moment the smoke goes
    // off.
    Simulate(2.75);
    EXPECT_TRUE(GameObject::Find("SmokeEnemy"));
    Simulate(0.1);
    EXPECT_FALSE(GameObject::Find("SmokeEnemy"));
    Simulate(4);
    EXPECT_EQ(Duel().mGameTurn, Turn::PlayerTurn) << "no turn begins after the duel is decided";
    EXPECT_TRUE(Shown(layout::kGuessPromptPath));
    EXPECT_TRUE(Shown("Canvas/Outcome/line")) << "the last call stays told over the prompt";
    // The counts were set by hand without moving marbles, so the pile still held its starting ten:
    // 10 + 2 = 12, not the 19 in mPlayerNumber.
    EXPECT_EQ(Occupied(), 12) << "the two marbles won still land in the pile";
}

TEST_F(DuelTest, SwitchTurnBeforeAnyTurnHasBegunDoesNothing) {
    // Load runs a single frame, and the first turn begins on a later one; this leaves the duel in
    // the state without a turn that the test needs.
    Load();
    ASSERT_EQ(Duel().mGameTurn, Turn::None);
    Duel().SwitchTurn();
    EXPECT_EQ(Duel().mGameTurn, Turn::None);
    EXPECT_FALSE(Shown(layout::kGuessPromptPath));
    EXPECT_FALSE(Shown(layout::kChoosePromptPath));
}

TEST_F(DuelTest, AHitDoesNotKeepTheTurnTheNextOneIsTheOtherSides) {
    LoadStartingWith(Turn::PlayerTurn);
    Duel().mEnemyPick = 2;
    Duel().PlayerGuessEven();
    Simulate(2.9);
    EXPECT_EQ(Duel().mGameTurn, Turn::EnemyTurn);
    EXPECT_TRUE(Shown(layout::kChoosePromptPath));
}

TEST_F(DuelTest, AMarbleStillFlyingIntoTheFistWhenTheFistOpensLiesInTheOpenHandAndFliesWithTheOthers) {
    LoadStartingWith(Turn::EnemyTurn);
    Press(MarbleOn(0).gameObject());
    Simulate(1);
    Press(MarbleOn(1).gameObject());
    // A picked marble becomes a child of the fist at once, so the count is 2 although only the
    // first has had time to arrive and hide.
    ASSERT_EQ(MyHolder().childCount(), 2);
    Hands().MyReleaseMarble(SinglePlay::EnemyHit, 2, 0);  // the second is still on its way in
    // The first marble was hidden on arrival and the second was still visible in flight. The open
    // hand has to show both, or one would be sent on unseen.
    for (Transform* marble : MyHolder().children()) EXPECT_TRUE(marble->gameObject().activeSelf());
    Simulate(2.5);
    EXPECT_EQ(MyHolder().childCount(), 0) << "both were sent on";
}

TEST_F(DuelTest, TheEnemyCallsOnceInItsTurnHoweverOftenOkIsPressed) {
    LoadStartingWith(Turn::EnemyTurn);
    RecordEvents();
    Press(MarbleOn(0).gameObject());
    Press(At(layout::kMyOkPath));
    Simulate(0.5);
    Press(At(layout::kMyOkPath));  // during the enemy's call
    Simulate(1.6);
    // About 2.1 s after the first press, so the enemy's call has been resolved and the hand-over
    // is still pending.
    Press(At(layout::kMyOkPath));  // after it is resolved, before the next turn
    Simulate(0.3);
    EXPECT_EQ(Sent(GameEvent::EnemyRandomGuess), 3) << "every press after a pick asks";
    // One marble was hidden, so a single resolution leaves the player with 9 or 11. Resolving it
    // twice would give a difference of 0 or 2.
    EXPECT_EQ(std::abs(Duel().mPlayerNumber - 10), 1) << "one hidden count, resolved once";
    Simulate(2.5);  // the hand-over comes 2.8 s after the resolution
    EXPECT_EQ(Duel().mGameTurn, Turn::PlayerTurn);
    // Long enough for a hand-over started by the last press to arrive: its call would be resolved
    // about 2 s after that press and the turn would change 2.8 s later, giving the enemy the turn
    // again.
    Simulate(3);
    EXPECT_EQ(Duel().mGameTurn, Turn::PlayerTurn) << "no second hand-over";
}

}  // namespace
}  // namespace marbles_test
