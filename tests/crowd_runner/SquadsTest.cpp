// Enemy squads on the real scene: squads against smaller, equal and larger crowds, an empty crowd
// failing at the next enemy's search, retargeting, and the squad's label.
#include "tests/crowd_runner/CrowdRunnerLevel.h"

namespace crowd_runner_test {
namespace {

class SquadsTest : public CrowdRunnerLevel {
protected:
    /// The first squad, left with `enemies`, meets a crowd of `crowd` straight ahead.
    void Meet(int enemies, int crowd) {
        Build();
        TrimSquad(0, enemies);
        Step();
        StartPlay();
        SetCrowd(crowd);
        PlaceCrowd(layout::kSquads[0].z - 8);
    }
    static bool SquadGone() { return !Team(0).AnyEnemyLeft(); }
};

TEST_F(SquadsTest, EveryContactCostsOneEnemyAndOneMember) {
    struct Case {
        int enemies, crowd;
        int crowdLeft, enemiesLeft;
        bool failed;
    };
    const Case cases[] = {
        {3, 10, 7, 0, false},  // the controller runs on with the rest
        {3, 3, 0, 0, false},   // both wiped out: each enemy whose target was taken found another
        {5, 3, 0, 2, true},    // the next enemy that looks for a target finds none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enemies << " enemies against " << c.crowd);
        Meet(c.enemies, c.crowd);
        const size_t pooledBefore = Pool().waiting();
        ASSERT_TRUE(StepUntil([] { return SquadGone() || Failed(); }, 4));
        Step();
        EXPECT_EQ(CrowdSize(), c.crowdLeft);
        EXPECT_EQ(Pool().waiting() - pooledBefore, static_cast<size_t>(c.crowd - c.crowdLeft)) << "the dead wait in the pool";
        int standing = 0;
        for (auto& enemy : Team(0).Enemies()) standing += enemy ? 1 : 0;
        EXPECT_EQ(standing, c.enemiesLeft);
        EXPECT_EQ(Failed(), c.failed);
        if (c.failed) {
            EXPECT_FALSE(Shows(Controller().number)) << "the counter hides on failure";
            for (auto& enemy : Team(0).Enemies())
                if (enemy) {
                    EXPECT_FALSE(enemy->IsWake());
                    EXPECT_FALSE(AnimatorOf(*enemy).GetBool("Run")) << "it stops";
                }
        } else {
            EXPECT_EQ(Controller().mCurControlType, EControlType::ControlMove);
            const float z = Anchor().position().z;
            Step();
            EXPECT_GT(Anchor().position().z, z) << "the crowd runs on, empty or not";
        }
    }
}

TEST_F(SquadsTest, ACrowdEmptiedByAGateRunsOnAndFailsOnlyWhenASquadLooksForATarget) {
    Build();
    Step();
    StartPlay();
    SetCrowd(0);
    PlaceCrowd(layout::kSquads[0].z - 12);
    Simulate(0.3);
    EXPECT_FALSE(Failed());
    ASSERT_TRUE(StepUntil([] { return Failed(); }, 1));
    EXPECT_EQ(Controller().mCurControlType, EControlType::AutoAttack) << "it failed when the squad woke";
    EXPECT_FALSE(Shows(Screen().gamingPanel)) << "the fight page, never shown, stays hidden";
}

TEST_F(SquadsTest, AnEnemyWhoseTargetAGateTookRetargetsInItsNextFrameWithoutLosingSpeed) {
    Meet(1, 10);
    ASSERT_TRUE(StepUntil([] { return Enemies(0)[0]->IsWake(); }, 1));
    LevelTorvikEnemy& enemy = *Enemies(0)[0];
    Step(3);
    LevelTorvikPlayer* target = enemy.TargetPlayer();
    const float speed = enemy.MoveSpeed();
    EXPECT_GT(speed, LevelTorvikEnemy::kStartSpeed) << "it accelerates";
    // A subtracting gate takes that very member off the list.
    auto& crowd = Controller().playerList;
    for (auto it = crowd.begin(); it != crowd.end(); ++it)
        if (it->get() == target) {
            crowd.erase(it);
            break;
        }
    Step();
    EXPECT_NE(enemy.TargetPlayer(), target);
    EXPECT_EQ(enemy.MoveSpeed(), speed) << "the frame it retargets, it does not move";
    Step();
    EXPECT_GT(enemy.MoveSpeed(), speed) << "and its speed is never reset";
}

TEST_F(SquadsTest, TheLabelKeepsTheStartingCountFollowsTheFirstSurvivorAndHidesWithTheCircle) {
    Meet(layout::kSquads[0].enemies, 20);
    const std::string count = std::to_string(layout::kSquads[0].enemies);
    engine::Text& label = *Team(0).mNumber->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(label.text, count);
    const float height = Team(0).mNumber->transform().position().y;
    ASSERT_TRUE(StepUntil([] { return Enemies(0).size() < static_cast<size_t>(layout::kSquads[0].enemies); }, 3));
    EXPECT_EQ(label.text, count) << "the text is never updated";
    // The squad updates before its enemies move: the label stands where the first survivor stood
    // at the end of the last frame (on a frame that survivor lives through).
    bool followed = false;
    for (int frame = 0; frame < 60 && !followed && !Enemies(0).empty(); ++frame) {
        engine::Ref<LevelTorvikEnemy> first = Enemies(0).front();
        const Vector3 stood = first->transform().position();
        Step();
        if (!first) continue;
        EXPECT_EQ(Team(0).mNumber->transform().position(), (Vector3{stood.x, height, stood.z}));
        followed = true;
    }
    EXPECT_TRUE(followed);
    ASSERT_TRUE(StepUntil([] { return SquadGone(); }, 4));
    Step();
    EXPECT_FALSE(Team(0).mNumber->activeSelf());
    EXPECT_FALSE(Team(0).circle->activeSelf());
}

}  // namespace
}  // namespace crowd_runner_test
