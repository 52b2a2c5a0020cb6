// The glass bridge played through the game's real build list in a game session: once a result
// page shows no pane takes a choice, however the pointer reaches it; a tap on a pane out of reach
// is answered on the screen; the hint lies on the panes of the row to jump to.
#include "MainPanelSession.h"
#include "levels/glass_bridge/Glass.h"
#include "levels/glass_bridge/JumpGlassController.h"
#include "platform/anim/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEventData.h"
#include "scenes/glass_bridge/BridgeCue.h"
#include "scenes/glass_bridge/GlassBridgeScene.h"

namespace {

namespace layout = scenes::glass_bridge;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class GlassBridgeSessionTest : public app_testing::MainPanelSession {
protected:
    void Open(std::uint32_t seed = 1) { MainPanelSession::Open(layout::kSceneName, seed); }

    static GameObject& PlayerObject() { return *GameObject::FindWithTag("Player"); }
    static JumpGlassController& Player() { return *PlayerObject().GetComponent<JumpGlassController>(); }
    static Vector3 PlayerPosition() { return PlayerObject().transform().position(); }
    static bool ReadyToChoose() {
        return PlayerObject().GetComponent<engine::Animator>()->currentStateTag() == "Stand" && Player().canClick;
    }
    static GameObject& PaneObject(int row, int pane) {
        return GameObject::Find("GlassBridge")->transform().GetChild(row)->GetChild(pane)->gameObject();
    }
    static Vector3 PaneAt(int row, int pane) { return PaneObject(row, pane).transform().position(); }
    static int SafePane(int row) { return PaneObject(row, 0).GetComponent<Glass>()->_isBreak ? 1 : 0; }
    static Vector3 EndPos() { return GameObject::Find("EndPos")->transform().position(); }

    static GameObject& CuePlate() { return GameObject::Find("Canvas")->transform().Find("Cue/Plate")->gameObject(); }
    static std::string CueText() {
        return CuePlate().transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text;
    }
    static GameObject& TooFar() { return *GameObject::Find("TooFar"); }
    static GameObject& TooFarCross() { return TooFar().transform().Find("Cross")->gameObject(); }

    /// Starts play and waits for the contestant to stand at the start.
    void ReachTheStart() {
        StartPlay();
        ASSERT_TRUE(FramesUntil([] { return Player().IsStartJump() && ReadyToChoose(); }, 10));
    }
    /// Taps pane `pane` of `row` and waits until the contestant may choose again.
    void JumpTo(int row, int pane) {
        TapAt(PaneAt(row, pane));
        FramesUntil(ReadyToChoose, 3);
    }
    /// Crosses on the safe panes, taps the platform and waits until the contestant stands on it.
    void CrossAndWin() {
        ReachTheStart();
        for (int row = 0; row < layout::kRows; ++row) JumpTo(row, SafePane(row));
        TapAt(EndPos() + Vector3{0, 0, 0.8f});
        ASSERT_TRUE(WinShows());
        ASSERT_TRUE(FramesUntil(ReadyToChoose, 3));
    }
};

TEST_F(GlassBridgeSessionTest, OnceTheWinPageShowsNoPaneTakesAChoiceHoweverThePointerReachesIt) {
    // Standing on the platform, the last row shows under the bottom edge of the view, where a
    // letterboxed window has a band: a pointer there must not cast a ray onto a pane. And a
    // pointer click that reaches a pane anyway must not choose it.
    for (bool inTheBand : {true, false}) {
        SCOPED_TRACE(inTheBand ? "a tap in the band under the view" : "a pointer click delivered to the pane");
        Open();
        CrossAndWin();
        const int last = layout::kRows - 1;
        GameObject& breaking = PaneObject(last, 1 - SafePane(last));
        ASSERT_LT(Vector3::Distance(PlayerPosition(), breaking.transform().position()), JumpGlassController::kReach);
        if (inTheBand) {
            Frames(120);  // the camera has come up behind the contestant on the platform
            // The near edge of the pane's top.
            const Vector3 nearEdge = breaking.transform().position() + Vector3{0, layout::kSurfaceY, -0.55f};
            Vector3 px = engine::Camera::main()->WorldToScreenPoint(nearEdge);
            ASSERT_LT(px.y, 0) << "the pane's near edge is not under the view";
            Tap({px.x, px.y});
        } else {
            engine::PointerEventData click{};
            breaking.GetComponent<Glass>()->OnPointerClick(click);
        }
        Frames(120);
        EXPECT_LT(Vector3::Distance(PlayerPosition(), EndPos()), 0.3f) << "it jumped back onto the bridge";
        EXPECT_TRUE(WinShows());
        EXPECT_FALSE(LoseShows());
        session.reset();
        engine::ResetProcess();
    }
}

TEST_F(GlassBridgeSessionTest, ATapOnAPaneOutOfReachIsAnsweredTooFarOnTheScreenAndOnThePane) {
    using scenes::glass_bridge::BridgeCue;
    struct Case {
        const char* what;
        int standOnRow;  // -1: the start
        int tappedRow;
        const char* lineAfter;  // nullptr: no line
    };
    // Until the first choice the line says which row to tap; it comes back after the cue.
    const Case cases[] = {
        {"row 1 from the start", -1, 1, BridgeCue::kHint},
        {"row 3 from row 1", 1, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        ReachTheStart();
        for (int row = 0; row <= c.standOnRow; ++row) JumpTo(row, SafePane(row));
        ASSERT_TRUE(ReadyToChoose());
        EXPECT_EQ(CuePlate().activeSelf(), c.standOnRow < 0);
        if (c.standOnRow < 0) {
            EXPECT_EQ(CueText(), BridgeCue::kHint);
        }
        const Vector3 standing = PlayerPosition();
        const int pane = SafePane(c.tappedRow);
        TapAt(PaneAt(c.tappedRow, pane));
        ASSERT_TRUE(CuePlate().activeSelf());
        EXPECT_EQ(CueText(), BridgeCue::kTooFar);
        ASSERT_TRUE(TooFarCross().activeSelf());
        EXPECT_LT(Vector3::Distance(TooFar().transform().position(), PaneAt(c.tappedRow, pane)), 0.01f);
        EXPECT_GT(TooFarCross().transform().position().y, layout::kSurfaceY) << "on the pane's top";
        EXPECT_TRUE(ReadyToChoose()) << "a refused tap leaves the choice open";

        Frames(static_cast<int>(BridgeCue::kTooFarSec * 60) + 2);
        EXPECT_FALSE(TooFarCross().activeSelf());
        EXPECT_EQ(CuePlate().activeSelf(), c.lineAfter != nullptr);
        if (c.lineAfter) {
            EXPECT_EQ(CueText(), c.lineAfter);
        }
        EXPECT_NEAR(PlayerPosition().z, standing.z, 0.3f) << "it did not jump";
        session.reset();
        engine::ResetProcess();
    }
}

TEST_F(GlassBridgeSessionTest, NoComputerContestantHidesThePlayerWhileTheyGatherAtTheStart) {
    // The player's figure, head and body, and a drawn figure nearer the camera in front of it.
    auto hides = [](const engine::Camera& camera, const Vector3& near, const Vector3& far) {
        const Vector3 eye = camera.transform().position();
        if (Vector3::Distance(eye, near) >= Vector3::Distance(eye, far)) return false;
        const Vector3 nearChest = camera.WorldToScreenPoint(near + Vector3{0, 1.2f, 0});
        const Vector3 farChest = camera.WorldToScreenPoint(far + Vector3{0, 1.2f, 0});
        return std::abs(nearChest.x - farChest.x) < 20 && std::abs(nearChest.y - farChest.y) < 60;
    };
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Open(seed);
        StartPlay();
        for (int frame = 0; frame < 4 * 60; ++frame) {
            Frames(1);
            const engine::Camera& camera = *engine::Camera::main();
            for (engine::Transform* human : GameObject::Find("Humans")->transform().children()) {
                const auto* renderer = human->Find("Body")->gameObject().GetComponentInChildren<engine::Renderer>(true);
                ASSERT_NE(renderer, nullptr) << human->gameObject().name;
                const bool drawn = renderer->isActiveAndEnabled();
                if (drawn) EXPECT_FALSE(hides(camera, human->position(), PlayerPosition())) << human->gameObject().name;
            }
        }
    }
}

}  // namespace
