// The giant fight, the screen's pages and bars, and the death effects on the real scene.
#include "platform/core/Time.h"
#include "tests/crowd_runner/CrowdRunnerLevel.h"

namespace crowd_runner_test {
namespace {

class GiantsAndScreenTest : public CrowdRunnerLevel {};

TEST_F(GiantsAndScreenTest, AGiantWithOneHitPointFallsOnTheTenthBlowAndTheOtherDancesInTheSameCall) {
    Load();
    StartPlay();
    for (int blow = 1; blow <= 9; ++blow) {
        // HitBody is called on the giant that strikes and lowers the other one's hit points.
        PlayerGiant().HitBody();
        EXPECT_GT(EnemyGiant().mCurHP, 0) << blow;
    }
    EXPECT_FALSE(AnimatorOf(EnemyGiant()).GetBool("Dead"));
    EXPECT_FLOAT_EQ(Screen().enemyHP->value(), EnemyGiant().mCurHP) << "every blow refreshes the bar";
    EXPECT_FALSE(Won());
    // No frame runs between this blow and the checks, so the fall, the dance and the result page
    // must all come from this one call.
    PlayerGiant().HitBody();
    EXPECT_LE(EnemyGiant().mCurHP, 0);
    EXPECT_TRUE(AnimatorOf(EnemyGiant()).GetBool("Dead"));
    EXPECT_TRUE(AnimatorOf(PlayerGiant()).GetBool("Dance"));
    EXPECT_TRUE(Won());
    EXPECT_FALSE(Failed());
}

TEST_F(GiantsAndScreenTest, OnlyTheFirstDecisionCountsAndFailureWinsWhenBothGiantsFallInOneRefresh) {
    struct Case {
        const char* what;
        // Plain function pointers are enough because the lambdas capture nothing: the fixture's
        // accessors they call are static.
        void (*decide)();
        bool won;
    };
    const Case cases[] = {
        {"complete, then failed", [] { Controller().GameComplete(); Controller().GameFailed(); }, true},
        {"failed, then complete", [] { Controller().GameFailed(); Controller().GameComplete(); }, false},
        {"both at 0 in one refresh",
         [] {
             // Writing both values before a single RefreshHP makes the two defeats visible in the
             // same check; blows would bring the giants down one after the other.
             PlayerGiant().mCurHP = 0;
             EnemyGiant().mCurHP = 0;
             Controller().RefreshHP();
         },
         false},
        {"a blow after the decision",
         [] {
             // Eleven blows follow the win, one more than the ten that fell a giant, and the
             // result still has to stay a win.
             Controller().GameComplete();
             EnemyGiant().HitBody();
             for (int i = 0; i < 10; ++i) EnemyGiant().HitBody();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load();
        StartPlay();
        c.decide();
        Step();
        EXPECT_EQ(Won(), c.won);
        EXPECT_EQ(Failed(), !c.won);
    }
}

TEST_F(GiantsAndScreenTest, TheBarsFloatOverTheGiantsInScreenPixelsConvertedToTheCanvas) {
    Load();
    StartPlay();
    engine::Camera& camera = *engine::Camera::main();
    // On the 1080 x 1920 headless screen the canvas is 1080 x 1920 units: one unit a pixel.
    PlayerGiant().transform().set_position(camera.ScreenToWorldPoint({540, 600, 12}));
    // The depths differ, 12 and 15, but each point projects back to the pixel it was made from, so
    // the expected bar positions depend on x and y alone.
    EnemyGiant().transform().set_position(camera.ScreenToWorldPoint({700, 800, 15}));
    Screen().OpenHP();
    EXPECT_TRUE(Shows(Screen().gamingPanel));
    const Vector2 player = Screen().playerHP->GetComponent<engine::RectTransform>()->anchoredPosition;
    const Vector2 enemy = Screen().enemyHP->GetComponent<engine::RectTransform>()->anchoredPosition;
    // The player's bar ends up 50 to the right of its giant's screen point and 520 above it (540 +
    // 50, 600 + 520). The enemy's is 50 to the left and 550 above (700 - 50, 800 + 550).
    EXPECT_NEAR(player.x, 590, 0.01f);
    EXPECT_NEAR(player.y, 1120, 0.01f);
    EXPECT_NEAR(enemy.x, 650, 0.01f);
    EXPECT_NEAR(enemy.y, 1350, 0.01f);
    EXPECT_EQ(Screen().playerHP->value(), 1);
    EXPECT_EQ(Screen().enemyHP->value(), 1);
}

TEST_F(GiantsAndScreenTest, TheStartControlStartsTheRunHidesTheStartPageAndAsksForBothAds) {
    Load();
    EXPECT_TRUE(Shows(Screen().beginPanel));
    EXPECT_FALSE(Controller().canControl);
    StartPlay();
    EXPECT_FALSE(Shows(Screen().beginPanel));
    EXPECT_TRUE(Controller().canControl);
    Step();  // the loads land at the start of the next frame
    EXPECT_EQ(CountLog("HandleAdLoaded event received"), 1);
    EXPECT_EQ(CountLog("HandleRewardedAdLoaded event received"), 1);
}

TEST_F(GiantsAndScreenTest, ADeathEffectPlaysAtTheDyingOnesEffectPointAndIsRemovedAfterItsLifetime) {
    Load();
    StartPlay();
    LevelTorvikPlayer& member = *Controller().playerList[0];
    member.Dead();
    GameObject* effect = GameObject::Find("BlueEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().position(), member.effectPos->transform().position());
    EXPECT_TRUE(effect->GetComponent<engine::ParticleSystem>()->isPlaying());
    // The reference turns false once the object is destroyed, so it can be tested after the
    // removal, when the raw pointer must no longer be used.
    engine::Ref<GameObject> played = effect;
    const double playedAt = engine::Time::time();
    const float lifetime = LevelTorvikEffectManager::Instance()->particleEffectLifetime;
    while (engine::Time::time() - playedAt + kFrame < lifetime) Step();
    EXPECT_TRUE(played) << "still there a frame before its lifetime";
    // The loop stops when one more frame would reach the lifetime. The first of these steps
    // reaches it and the second goes past it, so the check does not hang on rounding in the summed
    // time.
    Step(2);
    EXPECT_FALSE(played) << "gone once its lifetime has passed";

    // An enemy's death plays a different effect from a member's, so it is looked up under its own
    // name.
    Enemies(0)[0]->Dead();
    EXPECT_NE(GameObject::Find("RedEffect"), nullptr);
}

}  // namespace
}  // namespace crowd_runner_test
