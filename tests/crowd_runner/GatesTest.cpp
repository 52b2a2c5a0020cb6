// The gates and the member pool on the real scene: each kind of gate's arithmetic, the side a pair
// plays, a pair entered by two members at once, the spread of new members, and the pool's order.
#include <cmath>

#include "platform/physics/Collider.h"
#include "tests/crowd_runner/CrowdRunnerLevel.h"

namespace crowd_runner_test {
namespace {

// Fixture for the gate and pool tests; its one helper runs a whole gate from a fresh level to the
// settled crowd, so a table of cases can call it in a loop.
class GatesTest : public CrowdRunnerLevel {
protected:
    /// Plays gate `gate` set to `type` and `coefficient` on a crowd of `crowd`, and waits for its removals.
    int CrowdAfterGate(EBuffType type, int coefficient, int crowd) {
        // A reload on every call is what lets the cases share gate 0 of pair 0: a gate applies
        // once, so one left over from the previous case would do nothing.
        Load();
        StartPlay();
        SetCrowd(crowd);
        LevelTorvikBuff& gate = Gate(0, 0);
        // Overrides whatever kind and coefficient the seed gave this gate, so the result depends
        // on the arguments alone.
        gate.mBuffType = type;
        gate.buffCoefficient = coefficient;
        gate.Play();
        gate.Play();  // a gate applies once
        // Additions show at once, but removals are spread over time, at most two frames each. The
        // longest case here removes seven (10 divided by 3 leaves 3), well within the 60 frames of
        // one second.
        Simulate(1);
        return CrowdSize();
    }
};

TEST_F(GatesTest, EachKindOfGateChangesTheCrowdByItsCoefficientOnce) {
    struct Case {
        EBuffType type;
        int coefficient, crowd, after;
    };
    // Division rounds down, so 10 / 3 leaves 3 and 2 / 3 leaves nobody. Multiplying by 0 leaves
    // the crowd of 10 as it was instead of emptying it, and multiplying an empty crowd by 3 still
    // gives 0.
    const Case cases[] = {
        {EBuffType::Add, 6, 4, 10},  {EBuffType::Add, 50, 50, 100},
        {EBuffType::Sub, 3, 10, 7},  {EBuffType::Sub, 5, 3, 0},     // stops when the crowd is empty
        {EBuffType::Mul, 2, 10, 20}, {EBuffType::Mul, 1, 10, 10},   {EBuffType::Mul, 0, 10, 10},
        {EBuffType::Mul, 3, 0, 0},
        {EBuffType::Div, 3, 10, 3},  {EBuffType::Div, 3, 2, 0},     {EBuffType::Div, 1, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " coefficient " << c.coefficient
                                        << " crowd " << c.crowd);
        EXPECT_EQ(CrowdAfterGate(c.type, c.coefficient, c.crowd), c.after);
        // The counter has to agree with the list once the removals are over, including when it
        // reads 0.
        EXPECT_EQ(Counter(), std::to_string(c.after));
    }
}

TEST_F(GatesTest, ADividingGateWithoutAPositiveCoefficientRemovesNothingAndSaysWhy) {
    for (int coefficient : {0, -2}) {
        EXPECT_EQ(CrowdAfterGate(EBuffType::Div, coefficient, 10), 10);
        // The helper plays the gate twice, so a count of 1 also proves that the second play does
        // not log again. The coefficient is part of the text, which keeps the lines of the two
        // passes apart.
        EXPECT_EQ(CountLog("LevelTorvikBuff \"Left\": a dividing gate needs a coefficient of at least 1, got " +
                           std::to_string(coefficient) + "; it removes nothing"),
                  1);
    }
}

TEST_F(GatesTest, RemovedMembersLeaveOneEveryStepLastJoinedFirstAndWaitInThePool) {
    Load();
    StartPlay();
    SetCrowd(6);
    // Raw pointers in joining order, taken before the gate plays. They stay usable after the
    // members leave the list because a removed member is deactivated and kept in the pool.
    std::vector<LevelTorvikPlayer*> joined;
    for (auto& member : Controller().playerList) joined.push_back(member.get());
    LevelTorvikBuff& gate = Gate(0, 0);
    gate.mBuffType = EBuffType::Sub;
    gate.buffCoefficient = 3;
    gate.Play();
    EXPECT_EQ(CrowdSize(), 5) << "the first leaves at once";
    EXPECT_FALSE(joined[5]->gameObject().activeSelf());
    // One frame is about 0.0167 s, short of the 0.02 s wait; the second brings it to about 0.033 s
    // and lets the next member go.
    Step();
    EXPECT_EQ(CrowdSize(), 5) << "the next after 0.02 s: two frames of 1/60 s";
    Step();
    EXPECT_EQ(CrowdSize(), 4);
    // Thirty frames are far more than the last removal needs, so a count that rests at 3 shows
    // that the gate stops after its coefficient.
    Simulate(0.5);
    EXPECT_EQ(CrowdSize(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Controller().playerList[static_cast<size_t>(i)].get(), joined[static_cast<size_t>(i)]);
    // In the queue in the order they left: the last joined comes out first.
    for (int i = 5; i >= 3; --i) EXPECT_EQ(Pool().GetInstance(), joined[static_cast<size_t>(i)]);
}

TEST_F(GatesTest, APairPlaysTheGateOnTheCrowdsSideOnceWhenTwoMembersEnterItTogether) {
    struct Case {
        float x;
        int side;  // 0 left, 1 right
    };
    // The crowd's x decides the side, and the middle belongs to the left gate: 0 plays side 0,
    // while 0.01 already plays side 1.
    for (Case c : {Case{0, 0}, Case{-1.5f, 0}, Case{0.01f, 1}, Case{2, 1}}) {
        SCOPED_TRACE(c.x);
        Load();
        StartPlay();
        // Both gates are set to add 5, so the size alone cannot tell which one played; mIsUsed
        // does that. What the size does show is a double play, which would add 10.
        for (int side = 0; side < 2; ++side) {
            Gate(0, side).mBuffType = EBuffType::Add;
            Gate(0, side).buffCoefficient = 5;
        }
        // The first members stand in rows of two: the front two reach the trigger in the same step.
        PlaceCrowd(layout::kGateChoices[0].z - 1.2f, c.x);
        ASSERT_TRUE(StepUntil([] { return CrowdSize() != layout::kStartMembers; }, 1));
        // The wait above ends on the first change of size; this extra half second gives a second
        // play time to show up in the count.
        Simulate(0.5);
        EXPECT_EQ(CrowdSize(), layout::kStartMembers + 5);
        EXPECT_TRUE(Gate(0, c.side).mIsUsed);
        EXPECT_FALSE(Gate(0, 1 - c.side).mIsUsed);
        EXPECT_FALSE(Pair(0).GetComponent<engine::Collider>()->enabled()) << "the pair never fires again";
    }
}

TEST_F(GatesTest, NewMembersSpreadOverASquareThatGrowsWithTheCrowdAndGrowToFullSize) {
    Load();
    StartPlay();
    SetCrowd(50);
    // No frame runs between this reading and the checks, so the anchor is still where the members
    // were placed around it.
    const Vector3 centre = Anchor().position();
    LevelTorvikBuff& gate = Gate(0, 0);
    gate.mBuffType = EBuffType::Add;
    gate.buffCoefficient = 50;
    gate.Play();
    float widest = 0;
    for (int k = 0; k < 50; ++k) {
        const LevelTorvikPlayer& member = *Controller().playerList[static_cast<size_t>(50 + k)];
        const Vector3 at = member.transform().position();
        // The half-width follows the size of the crowd at the moment each member joins: 1.5 for
        // the first new one, at 50 members, and 1.99 for the last, at 99.
        const float half = 1 + 0.01f * static_cast<float>(50 + k);
        EXPECT_LE(std::fabs(at.x - centre.x), half + 1e-5f) << k;
        EXPECT_LE(std::fabs(at.z - centre.z), half + 1e-5f) << k;
        EXPECT_EQ(at.y, 0);
        EXPECT_EQ(member.transform().parent(), &Anchor());
        // Members join at scale zero and grow over the following frames, so this holds only before
        // the first step.
        EXPECT_EQ(member.transform().localScale(), Vector3::zero());
        widest = std::max({widest, std::fabs(at.x - centre.x), std::fabs(at.z - centre.z)});
    }
    EXPECT_GT(widest, 1.5f) << "the square has grown past its starting half-width";
    Simulate(0.5);
    EXPECT_EQ(Controller().playerList.back()->transform().localScale(), Vector3::one());
}

TEST_F(GatesTest, MembersJoiningDuringTheRunRunAtOnceWhetherClonedOrTakenFromThePool) {
    Load();
    EXPECT_FALSE(AnimatorOf(*Controller().playerList[0]).GetBool("Run")) << "waiting for the start";
    StartPlay();
    EXPECT_TRUE(AnimatorOf(*Controller().playerList[0]).GetBool("Run"));
    SetCrowd(6);  // two clones
    LevelTorvikPlayer* clone = Controller().playerList.back().get();
    EXPECT_TRUE(AnimatorOf(*clone).GetBool("Run"));
    // Shrinking by one sends the last member, the clone, to the pool, which makes it the one that
    // the next SetCrowd(6) brings back.
    SetCrowd(5);
    // Cleared by hand so that the flag, if it is true at the end, must have been set by rejoining
    // and not kept from before.
    AnimatorOf(*clone).SetBool("Run", false);
    SetCrowd(6);  // the same member, from the pool
    EXPECT_EQ(Controller().playerList.back().get(), clone);
    EXPECT_TRUE(clone->gameObject().activeSelf());
    EXPECT_TRUE(AnimatorOf(*clone).GetBool("Run"));
}

TEST_F(GatesTest, ThePoolHandsOutItsOldestMemberFirstAndClonesOnlyWhenEmpty) {
    Load();
    StartPlay();
    std::vector<LevelTorvikPlayer*> members;
    for (auto& member : Controller().playerList) members.push_back(member.get());
    // Hands the members straight to the pool without taking them off the crowd's list; only the
    // pool's own order is under test here.
    for (LevelTorvikPlayer* member : members) Pool().RecoveryInstance(member);
    for (LevelTorvikPlayer* member : members) {
        EXPECT_FALSE(member->gameObject().activeSelf());
        EXPECT_EQ(member->transform().parent(), &Pool().transform());
    }
    for (LevelTorvikPlayer* member : members) EXPECT_EQ(Pool().GetInstance(), member);
    // The loop above has drained the pool, so this call has to clone. The clone comes out active
    // and with no parent, unlike a waiting member, which is inactive under the pool.
    LevelTorvikPlayer* fresh = Pool().GetInstance();
    ASSERT_NE(fresh, nullptr);
    for (LevelTorvikPlayer* member : members) EXPECT_NE(fresh, member);
    EXPECT_EQ(fresh->transform().parent(), nullptr);
    EXPECT_TRUE(fresh->gameObject().activeSelf());
}

}  // namespace
}  // namespace crowd_runner_test
