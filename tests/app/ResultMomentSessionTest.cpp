// The moment a level ends, on the game's real build list, every level read through its screen's
// record of its result pages: the page shows in the frame it always did but stays clear a moment,
// then covers the scene with the same main control in the same place; a win rains confetti; what
// belongs to the play (the shot's flash, the marbles prompts and table buttons) stays under it or
// goes; one marker of the player's contestant is left.
#include "AppFixture.h"

#include "autoplay/MainPanelPages.h"
#include "flow/LevelOutcome.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/BuildList.h"
#include "scenes/Confetti.h"
#include "scenes/PageEntrance.h"
#include "scenes/PlayerTag.h"
#include "scenes/VictoryPose.h"
#include "scenes/glass_bridge/GlassBridgeScene.h"
#include "scenes/marbles/MarblesScene.h"
#include "scenes/red_light/RedLightScene.h"

namespace {

using engine::GameObject;

// Starts a real level, ends it by calling its result page's show directly instead of playing it
// out, then steps fixed frames to chosen moments of the page's entrance and inspects the live
// scene. Apart from the test of the player's marker, which needs no result, the order is Start,
// then show, then Frames. The helpers read the engine's process-wide object list, so they see
// whichever session Start made last. Anything compared with the state before the result has to be
// read between Start and show.
constexpr int kHoldFrames = static_cast<int>(scenes::PageEntrance::kHoldSec * 60) - 2;
// The margins keep the checks off the exact boundaries. The first test steps one frame before
// counting, so with H whole frames of hold it looks after 1 + H - 2 = H - 1 frames, and with B
// frames of beat it looks again after B + 3.
constexpr int kBeatFrames = static_cast<int>(scenes::PageEntrance::kBeatSec * 60) + 2;

LevelOutcome Outcome(bool won) { return won ? LevelOutcome::Win : LevelOutcome::Lose; }

class ResultMomentSessionTest : public ::testing::Test {
protected:
    // The session has to go before the process-wide state is reset; left to the fixture's
    // destructor, it would be destroyed after the reset.
    void TearDown() override {
        session.reset();
        engine::ResetProcess();
    }
    // May be called repeatedly within a test. The old session is released first because the
    // assignment alone would build the new one while the old one was still alive.
    void Start(int level) {
        session.reset();
        app::SessionOptions options;
        options.level = level;
        session = std::make_unique<app::GameSession>(std::move(options), app::GameContent::Game());
        engine::Log::SetEchoToStderr(false);
        Frames(10);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->FixedFrame();
    }
    // Needs a running level with result pages, since the pointer is dereferenced unchecked: call
    // it after Start, and again after each new Start.
    static const ResultPages& Pages() { return *CurrentResultPages(); }
    // Takes the first match in the engine's object order, inactive objects included, and returns
    // null when the level has no such component.
    template <typename T>
    static T* FindComponent() {
        for (auto& object : engine::Engine::Current().objects())
            if (auto* found = object->GetComponent<T>()) return found;
        return nullptr;
    }
    /// Where `object` comes in the draw list, or -1.
    static int DrawIndexOf(const GameObject& object) {
        // Collected anew on each call, so an index describes the present frame only. A smaller
        // index is drawn earlier and lies under a larger one.
        std::vector<engine::UI::DrawItem> items;
        engine::UI::CollectDrawList(items);
        for (size_t i = 0; i < items.size(); ++i)
            if (&items[i].graphic->gameObject() == &object) return static_cast<int>(i);
        return -1;
    }

    std::unique_ptr<app::GameSession> session;
};

TEST_F(ResultMomentSessionTest, EveryPageStaysClearAMomentThenCoversTheSceneWithItsMainControlInOnePlace) {
    // Filled by the first page visited, the win page of level 0. Every later page, win or lose, is
    // compared with it, so a control that moves on one level fails there.
    std::optional<engine::Rect> mainAt;
    std::optional<engine::Color> mainColour;
    for (int level = 0; level < static_cast<int>(scenes::GameLevels().size()); ++level) {
        for (bool won : {true, false}) {
            SCOPED_TRACE(std::string(scenes::SceneName(level)) + (won ? " win page" : " lose page"));
            Start(level);
            Pages().show(Outcome(won));
            Frames(1);
            EXPECT_EQ(CurrentLevelOutcome(), Outcome(won)) << "the page shows in the frame the level ends";
            GameObject* control = Pages().mainControl(Outcome(won));
            ASSERT_NE(control, nullptr);
            Frames(kHoldFrames);
            EXPECT_EQ(engine::CanvasGroup::AlphaAt(*control), 0) << "the scene is the player's to see";
            // The tag is optional because a level need not have one; where it exists, its object
            // must already be off during the hold.
            if (auto* tag = FindComponent<scenes::PlayerTag>()) EXPECT_FALSE(tag->tag->gameObject().activeSelf());
            auto* confetti = FindComponent<scenes::Confetti>();
            ASSERT_NE(confetti, nullptr);
            // The component must be present on lose pages too; only whether it is falling depends
            // on the outcome.
            EXPECT_EQ(confetti->falling(), won);
            Frames(kBeatFrames - kHoldFrames);
            EXPECT_EQ(engine::CanvasGroup::AlphaAt(*control), 1);

            const engine::Rect at = control->GetComponent<engine::RectTransform>()->ScreenRect();
            const engine::Color colour = control->GetComponent<engine::Image>()->color;
            if (!mainAt) mainAt = at, mainColour = colour;
            EXPECT_EQ(at.center(), mainAt->center());
            EXPECT_EQ(at.width, mainAt->width);
            EXPECT_TRUE(colour == *mainColour);
            if (!won) {
                GameObject* ad = Pages().adControl();
                ASSERT_NE(ad, nullptr);
                EXPECT_NE(ad->transform().Find("Badge"), nullptr) << "the ad control is marked as an ad";
                // Screen y grows upwards, so the smaller y is the lower control.
                EXPECT_LT(ad->GetComponent<engine::RectTransform>()->ScreenRect().center().y, at.center().y)
                    << "under the main control";
            }
        }
    }
}

TEST_F(ResultMomentSessionTest, OnlyTheYouTagMarksThePlayersContestant) {
    for (const char* scene : {scenes::red_light::kSceneName, scenes::glass_bridge::kSceneName}) {
        SCOPED_TRACE(scene);
        Start(scenes::BuildIndexOf(scene));
        EXPECT_NE(FindComponent<scenes::PlayerTag>(), nullptr);
        for (auto& object : engine::Engine::Current().objects()) EXPECT_NE(object->name, "Marker");
    }
}

TEST_F(ResultMomentSessionTest, TheShotsFlashLiesUnderTheLosePage) {
    Start(scenes::BuildIndexOf(scenes::red_light::kSceneName));
    GameObject* flash = autoplay::FindPath("Canvas/ShotFlash");
    ASSERT_NE(flash, nullptr);
    // Switched on by hand, so the drawing order can be tested without playing up to a shot.
    flash->SetActive(true);
    Pages().show(LevelOutcome::Lose);
    Frames(kBeatFrames);
    // The page's cover: the main control's parent.
    GameObject& page = Pages().mainControl(LevelOutcome::Lose)->transform().parent()->gameObject();
    EXPECT_LT(DrawIndexOf(*flash), DrawIndexOf(page));
}

TEST_F(ResultMomentSessionTest, TheMarblesPromptsCaptionsAndTableButtonsGoAtTheResult) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Start(scenes::BuildIndexOf(scenes::marbles::kSceneName));
        const std::string referee = scenes::marbles::kGameMgrName;
        GameObject* ok = autoplay::FindPath(referee + "/ButtonMgr/myself/ok");
        ASSERT_NE(ok, nullptr);
        // Checked before the result, so that the disabled renderer found afterwards is a change
        // the result made.
        ASSERT_TRUE(ok->GetComponent<engine::Renderer>()->enabled());
        Pages().show(Outcome(won));
        Frames(kBeatFrames);
        EXPECT_FALSE(ok->GetComponent<engine::Renderer>()->enabled());
        for (const std::string& hud : {referee + "/InfoMgr", std::string("Canvas/Captions")})
            EXPECT_EQ(engine::CanvasGroup::AlphaAt(*autoplay::FindPath(hud)), 0) << hud;
    }
}

TEST_F(ResultMomentSessionTest, TheBridgesWinnerCelebratesInItsFigureOnly) {
    Start(scenes::BuildIndexOf(scenes::glass_bridge::kSceneName));
    GameObject* player = GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    // The hop is read from the child's local position, which leaves out any movement of the
    // contestant itself; that is measured separately against standsAt.
    engine::Transform* figure = player->transform().Find("Body");
    const engine::Vector3 standsAt = player->transform().position();
    Pages().show(LevelOutcome::Win);
    float highest = 0;
    // The peak over 120 frames, two seconds, is kept because a single sample could catch the
    // figure on the ground between hops.
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        highest = std::max(highest, figure->localPosition().y);
    }
    EXPECT_GT(highest, scenes::VictoryPose::kHopHeight / 2) << "the figure hops";
    // The contestant itself only settles on its platform, as it would without the hop.
    EXPECT_LT(engine::Vector3::Distance(player->transform().position(), standsAt), 0.01f);
}

}  // namespace
