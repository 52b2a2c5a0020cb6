// The doll's turn on a small stage: it completes in single precision, for the scene's watch
// orientation and for any other one a scene sets.
#include "flow/MainPanel.h"
#include "levels/red_light/GhostConrtoller.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class DollTurnTest : public testing_support::HeadlessTest {
protected:
    /// A doll whose head rests at `hide`, with a silent song (no clip), and play already started;
    /// each call replaces the stage of the last.
    GhostConrtoller& MakeDoll(Vector3 hide) {
        E().SetBuildList({{"stage", [] {}}});
        E().LoadSceneNow(0);
        GameObject* panelObject = GameObject::Create("Panel");
        panelObject->tag = "Panel";
        panelObject->AddComponent<MainPanel>()->startGame = true;
        GameObject* doll = GameObject::Create("Doll");
        GameObject* head = GameObject::Create("Head", &doll->transform());
        head->transform().set_localEulerAngles(hide);
        auto* ghost = doll->AddComponent<GhostConrtoller>();
        ghost->_head = head;
        ghost->sound = doll->AddComponent<engine::AudioSource>();
        return *ghost;
    }

    /// Physics steps until the doll watches, or -1 within `maxSteps`.
    int StepsUntilWatching(GhostConrtoller& doll, int maxSteps) {
        for (int i = 1; i <= maxSteps; ++i) {
            E().Tick(0.02);  // one physics step per frame
            if (doll.IsWatch()) return i;
        }
        return -1;
    }
};

struct TurnCase {
    const char* name;
    Vector3 hide;
    Vector3 watch;
};

// Among these, a plain float approach stalls short of (0, 90, 0) and (20, 45, 0) a few units in
// the last place away, where the read-back misses the target.
const TurnCase kTurns[] = {
    {"the scene's head, rolled half a turn, to the default watch", {0, 0, 180}, {180, 0, 0}},
    {"an upright head to the default watch", {0, 0, 0}, {180, 0, 0}},
    {"an upright head to a quarter turn", {0, 0, 0}, {0, 90, 0}},
    {"an upright head to a tilted look", {0, 0, 0}, {20, 45, 0}},
    {"a tilted head to a quarter turn", {10, 20, 30}, {0, 90, 0}},
    {"a tilted head to a tilted look", {10, 20, 30}, {20, 45, 0}},
};

TEST_F(DollTurnTest, TheTurnToWatchCompletesAndReadsBackAsTheWatchOrientation) {
    for (const TurnCase& turn : kTurns) {
        SCOPED_TRACE(turn.name);
        GhostConrtoller& doll = MakeDoll(turn.hide);
        doll.watch = turn.watch;
        int steps = StepsUntilWatching(doll, 200);
        ASSERT_GT(steps, 30);  // still an exponential approach, a quarter of the rest per step
        ASSERT_LT(steps, 80);
        Vector3 readBack = doll._head->transform().localEulerAngles();
        EXPECT_EQ(readBack, Quaternion::Euler(turn.watch).eulerAngles());
    }
}

TEST_F(DollTurnTest, TheDefaultWatchIsHalfATurnAboutXReadBackAsZero180And180) {
    GhostConrtoller& doll = MakeDoll({0, 0, 180});
    EXPECT_EQ(doll.watch, Vector3(180, 0, 0));
    ASSERT_GT(StepsUntilWatching(doll, 200), 0);
    EXPECT_EQ(doll._head->transform().localEulerAngles(), Vector3(0, 180, 180));
}

TEST_F(DollTurnTest, AHeadAFewUnitsInTheLastPlaceShortOfTheTargetStillArrives) {
    GhostConrtoller& doll = MakeDoll({0, 0, 0});
    doll.watch = {0, 90, 0};
    E().Tick(0.02);  // the doll starts and takes its first turning step
    // Where a plain single-precision approach to (0, 90, 0) comes to rest.
    doll._head->transform().set_localRotation(Quaternion(0, 0.707106709f, 0, 0.707106829f));
    EXPECT_GT(StepsUntilWatching(doll, 3), 0);
}

TEST_F(DollTurnTest, WithoutASongTheDollTurnsToWatchAgainRightAfterEachTurnBack) {
    GhostConrtoller& doll = MakeDoll({0, 0, 180});
    doll.minDelay = doll.maxDelay = 0.5f;
    int watches = 0;
    bool wasWatching = false;
    for (int i = 0; i < 50 * 10; ++i) {
        E().Tick(0.02);
        if (doll.IsWatch() && !wasWatching) ++watches;
        wasWatching = doll.IsWatch();
        EXPECT_FALSE(doll.sound->isPlaying());
    }
    // Each cycle: about 1.2 s to turn, 0.5 s watching, 1.2 s back, then at once the next turn.
    EXPECT_GE(watches, 3);
}

}  // namespace
