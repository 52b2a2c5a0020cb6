// The player's jumper on the real scene: the walk to the start, the taps that choose a pane, the
// reach of a jump, breaking panes, the safe-path flash, the hint, and the finishing platform.
#include <algorithm>
#include <cmath>

#include "levels/glass_bridge/EndClick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/PointerEventData.h"
#include "tests/glass_bridge/GlassBridgeLevel.h"

namespace glass_bridge_test {
namespace {

class PlayerJumperTest : public GlassBridgeLevel {
protected:
    /// Whether tapping `world` starts a jump within a few frames.
    bool TapJumps(Vector3 world) {
        float before = PlayerPosition().y;
        TapAt(world);
        return StepUntil([before] { return PlayerPosition().y > before + 0.3f; }, 0.5);
    }
    /// Like StepUntil, in frames of one physics step (0.02 s) each.
    bool StepUntilOneStepAtATime(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) {
            if (done()) return true;
            Step(1, 0.02);
        }
        return done();
    }
    static Vector3 PaneAt(int row, int pane) { return PaneObject(row, pane).transform().position(); }
    static Vector3 EndPos() { return GameObject::Find("EndPos")->transform().position(); }
};

TEST_F(PlayerJumperTest, TapsDuringTheWalkToTheStartChooseNothing) {
    Load();
    StartPlay();
    Step(10);
    ASSERT_FALSE(Player().IsStartJump());
    EXPECT_FALSE(TapJumps(PaneAt(0, SafePane(0))));
    ASSERT_TRUE(StepUntil([] { return Player().IsStartJump(); }, 10));
    Step(30);
    // Arrived and standing at the start, no target kept from the walk: the first jump is the next tap.
    EXPECT_LT(Vector3::Distance(PlayerPosition(), GameObject::Find("StartPos")->transform().position()), 0.2f);
    EXPECT_FALSE(Player().canJump);
    EXPECT_TRUE(ReadyToChoose());
    EXPECT_TRUE(TapJumps(PaneAt(0, SafePane(0))));
}

TEST_F(PlayerJumperTest, OnlyPanesWithinReachCanBeChosen) {
    struct Case {
        const char* what;
        int standOnRow;  // -1: the start
        int targetRow, targetPane;
        bool jumps;
    };
    // Rows are 1.9 apart and the panes 1.8 apart across: the next row's panes and the other pane
    // of the same row are near; a pane two rows ahead (3.8 away) is not.
    const Case cases[] = {
        {"row 0, pane 0, from the start", -1, 0, 0, true},
        {"row 0, pane 1, from the start", -1, 0, 1, true},
        {"row 1 from the start", -1, 1, 0, false},
        {"row 2 from row 0", 0, 2, 1, false},
        {"the diagonal of the next row", 0, 1, -1, true},
    };
    for (const Case& c : cases) {
        Load();
        StartAndReachTheStart();
        if (c.standOnRow >= 0) JumpTo(c.standOnRow, SafePane(c.standOnRow));
        ASSERT_TRUE(ReadyToChoose()) << c.what;
        int pane = c.targetPane >= 0 ? c.targetPane : 1 - SafePane(c.standOnRow);
        EXPECT_EQ(TapJumps(PaneAt(c.targetRow, pane)), c.jumps) << c.what;
        if (!c.jumps) {
            EXPECT_TRUE(Player().canClick) << c.what << ": a refused tap leaves the choice open";
        }
    }
}

TEST_F(PlayerJumperTest, LandingOnABreakingPaneShowsTheLosePageAtTheMomentOfContact) {
    Load();
    StartAndReachTheStart();
    int breaking = 1 - SafePane(0);
    TapAt(PaneAt(0, breaking));
    // Frames of exactly one physics step: the step whose contact breaks the pane shows the page.
    ASSERT_TRUE(StepUntilOneStepAtATime([breaking] { return Pane(0, breaking)._broken; }, 2));
    EXPECT_TRUE(LosePage().activeSelf());
    EXPECT_GT(PlayerPosition().y, layout::kSurfaceY - 0.05f);  // still at the pane's surface, before any fall
    EXPECT_TRUE(Player().enabled());
    EXPECT_FALSE(ClockFrame().activeSelf());

    Glass& pane = Pane(0, breaking);
    EXPECT_TRUE(pane._broken);
    EXPECT_FALSE(Whole(0, breaking));
    EXPECT_FALSE(PaneObject(0, breaking).GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(pane.transform().GetChild(0)->gameObject().activeSelf());

    // Then it falls through, and the jumper stops for good.
    ASSERT_TRUE(StepUntil([] { return !Player().enabled(); }, 2));
    EXPECT_EQ(AnimatorOf(PlayerObject()).currentStateTag(), "Die");
    EXPECT_EQ(LoseLine(), "The glass gave way under you.");
}

TEST_F(PlayerJumperTest, AContestantFallingThroughABreakingPaneNeverJumpsAgain) {
    Load();
    StartAndReachTheStart();
    int safe = SafePane(0);
    TapAt(PaneAt(0, 1 - safe));
    ASSERT_TRUE(StepUntilOneStepAtATime([safe] { return Pane(0, 1 - safe)._broken; }, 2));
    // The other pane of the row is within reach: taps on it in the frames that follow, and a
    // click through the pane's own handler, must not lift the falling contestant onto it.
    float lowest = PlayerPosition().y;
    for (int i = 0; i < 6; ++i) {
        TapAt(PaneAt(0, safe));
        Pane(0, safe).OnClick();
        EXPECT_LE(PlayerPosition().y, lowest + 0.01f) << "tap " << i;
        lowest = std::min(lowest, PlayerPosition().y);
    }
    EXPECT_FALSE(Player().canClick);
    ASSERT_TRUE(StepUntil([] { return !Player().enabled(); }, 2));
    EXPECT_LT(PlayerPosition().y, -0.1f);
    EXPECT_TRUE(LosePage().activeSelf());
}

TEST_F(PlayerJumperTest, TheSafePathFlashesRowByRowAndIsRestored) {
    Load();
    StartPlay();
    ASSERT_TRUE(StepUntil([] { return Player().IsStartJump(); }, 10));
    const engine::Material normal = Player().normalColor.front();
    const engine::Material tip = Player().tipColor.front();
    auto look = [](int row, int pane) { return PaneObject(row, pane).GetComponent<engine::Renderer>()->material(); };

    std::vector<int> firstLitFrame(layout::kRows, -1);
    for (int frame = 0; frame < 150; ++frame) {
        for (int row = 0; row < layout::kRows; ++row) {
            EXPECT_EQ(look(row, 1 - SafePane(row)), normal) << "the breaking pane of row " << row << " stays unlit";
            if (look(row, SafePane(row)) == tip && firstLitFrame[static_cast<size_t>(row)] < 0)
                firstLitFrame[static_cast<size_t>(row)] = frame;
        }
        Step();
    }
    for (int row = 0; row < layout::kRows; ++row) {
        ASSERT_GE(firstLitFrame[static_cast<size_t>(row)], 0) << "row " << row;
        if (row > 0) {
            EXPECT_GT(firstLitFrame[static_cast<size_t>(row)], firstLitFrame[static_cast<size_t>(row - 1)]);
        }
        EXPECT_EQ(look(row, SafePane(row)), normal) << "row " << row << " is restored";
    }
}

TEST_F(PlayerJumperTest, TheHintLiesOnBothPanesOfTheFirstRowUntilTheFirstChoice) {
    Load();
    GameObject* group = GameObject::Find("Tips");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->transform().childCount(), 2);
    // Each pane of the first row carries its own hint alike ("tap a pane of the next row"), laid
    // flat on the pane's top, in a colour that is not the safe-path flash's.
    std::vector<GameObject*> hints;
    for (int pane = 0; pane < 2; ++pane) {
        GameObject& hint = group->transform().GetChild(pane)->gameObject();
        hints.push_back(&hint);
        for (engine::Renderer* mark : hint.GetComponentsInChildren<engine::Renderer>()) {
            Vector3 at = mark->transform().position();
            EXPECT_LT(std::abs(at.x - PaneAt(0, pane).x), layout::kPaneWidth / 2) << "pane " << pane;
            EXPECT_LT(std::abs(at.z - PaneAt(0, pane).z), layout::kPaneWidth / 2) << "pane " << pane;
            EXPECT_GT(at.y, layout::kSurfaceY);
            EXPECT_LT(at.y, layout::kSurfaceY + 0.05f) << "on the pane, not floating over it";
            EXPECT_NE(mark->material().color, Player().tipColor.front().color);
        }
    }
    auto shown = [&hints] { return hints[0]->activeSelf() && hints[1]->activeSelf(); };
    StartPlay();
    Step(10);
    TapAt(PaneAt(0, SafePane(0)));  // during the walk to the start: no choice yet
    ASSERT_TRUE(StepUntil([] { return Player().IsStartJump() && ReadyToChoose(); }, 10));
    EXPECT_TRUE(shown());
    TapAt(PaneAt(0, SafePane(0)));
    EXPECT_FALSE(hints[0]->activeSelf() || hints[1]->activeSelf());
    StepUntil([] { return ReadyToChoose(); }, 3);
    EXPECT_FALSE(hints[0]->activeSelf() || hints[1]->activeSelf()) << "hidden for good";
}

TEST_F(PlayerJumperTest, APanesHintGoesWithThePaneWhenItBreaks) {
    Load();
    StartAndReachTheStart();
    const int breaking = 1 - SafePane(0);
    Pane(0, breaking).Break();  // under a computer contestant
    Step();
    GameObject& group = *GameObject::Find("Tips");
    EXPECT_FALSE(group.transform().GetChild(breaking)->gameObject().activeSelf());
    EXPECT_TRUE(group.transform().GetChild(1 - breaking)->gameObject().activeSelf());
}

TEST_F(PlayerJumperTest, ThePlatformWinsOnlyFromTheLastRowAndOnlyOnce) {
    Load();
    int winShown = 0;
    engine::Ref<GameObject> win = &WinPage();
    E().observers().activeChanged.push_back([&winShown, win](GameObject& go, bool active) {
        if (active && win == &go) ++winShown;
    });
    StartAndReachTheStart();
    TapAt(EndPos());  // from the start: far out of reach
    EXPECT_FALSE(WinPage().activeSelf());

    for (int row = 0; row < layout::kRows; ++row) JumpTo(row, SafePane(row));
    ASSERT_TRUE(ReadyToChoose());
    ASSERT_GT(PlayerPosition().z, PaneAt(layout::kRows - 1, 0).z - 0.5f);  // on the last row
    TapAt(EndPos() + Vector3{0, 0, 0.8f});
    EXPECT_TRUE(WinPage().activeSelf());  // at the tap, before the jump lands
    EXPECT_FALSE(ClockFrame().activeSelf());

    // The win page covers the screen; a click on the platform itself does nothing more.
    engine::PointerEventData click{};
    GameObject::Find("EndPlatform")->GetComponent<EndClick>()->OnPointerClick(click);
    Step(90);
    EXPECT_EQ(winShown, 1);
    EXPECT_LT(Vector3::Distance(PlayerPosition(), EndPos()), 0.3f);
    EXPECT_FALSE(LosePage().activeSelf());
}

TEST_F(PlayerJumperTest, OnceTheWinPageShowsATapOnItNoLongerJumpsBackOntoTheBridge) {
    Load();
    StartAndReachTheStart();
    for (int row = 0; row < layout::kRows; ++row) JumpTo(row, SafePane(row));
    TapAt(EndPos() + Vector3{0, 0, 0.8f});
    ASSERT_TRUE(StepUntil([] { return ReadyToChoose(); }, 3));
    // On the platform, the breaking pane of the last row is within reach, behind the win page.
    const int last = layout::kRows - 1;
    ASSERT_LT(Vector3::Distance(PlayerPosition(), PaneAt(last, 1 - SafePane(last))), JumpGlassController::kReach);
    TapAt(PaneAt(last, 1 - SafePane(last)));
    Step(120);
    EXPECT_LT(Vector3::Distance(PlayerPosition(), EndPos()), 0.3f);
    EXPECT_TRUE(WinPage().activeSelf());
    EXPECT_FALSE(LosePage().activeSelf());
}

TEST_F(PlayerJumperTest, TheFinishingJumpStartsOnlyStandingOnAPaneOfTheLastRow) {
    Load();
    StartAndReachTheStart();
    for (int row = 0; row < layout::kRows - 1; ++row) JumpTo(row, SafePane(row));
    ASSERT_TRUE(ReadyToChoose());
    const int last = layout::kRows - 1;
    TapAt(PaneAt(last, SafePane(last)));
    // In the air toward the last row, already within reach of the landing spot: the platform
    // does not take the tap.
    ASSERT_TRUE(StepUntil([this] { return !Standing() && Vector3::Distance(PlayerPosition(), EndPos()) < 2.9f; }, 2));
    TapAt(EndPos() + Vector3{0, 0, 0.8f});
    EXPECT_FALSE(WinPage().activeSelf());
    ASSERT_TRUE(StepUntil([] { return ReadyToChoose(); }, 3));
    ASSERT_FALSE(WinPage().activeSelf()) << "no finishing jump was kept from the air";
    EXPECT_TRUE(Player().StandsOnLastRow());
    TapAt(EndPos() + Vector3{0, 0, 0.8f});
    EXPECT_TRUE(WinPage().activeSelf());
}

TEST_F(PlayerJumperTest, ComputerContestantsWalkThroughThePlayerWithoutMovingIt) {
    Load();
    StartAndReachTheStart();
    Vector3 standing = PlayerPosition();
    // The first three contestants come to the start and jump from it, through the player.
    ASSERT_TRUE(StepUntil([] { return Released() >= 3; }, 12));
    Step(4 * 60);
    Vector3 now = PlayerPosition();
    EXPECT_NEAR(now.x, standing.x, 0.02f);
    EXPECT_NEAR(now.z, standing.z, 0.02f);
    EXPECT_TRUE(ReadyToChoose());
}

}  // namespace
}  // namespace glass_bridge_test
