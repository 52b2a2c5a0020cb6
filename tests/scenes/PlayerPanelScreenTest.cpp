// The heads-up screen as the tug-of-war and marbles levels build it: every element the panel looks
// up is there, the two presses of the start page, and pages a player can read and press on a
// portrait phone.
#include <string>
#include <vector>

#include "framework/GameEventSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "scenes/LevelScene.h"
#include "scenes/MainPanelScreen.h"
#include "scenes/PlayerPanelScreen.h"
#include "support/HeadlessTest.h"

using engine::GameObject;

namespace {

/// Starts play when the panel fires UIGameStart, as the tug-of-war match does.
struct Match : engine::Component {
    int starts = 0;
    void Start() override { GameEventSystem::RegistEvent(GameEvent::UIGameStart, CallBack<>(this, &Match::Begin)); }
    void Begin() { ++starts; }
};

constexpr scenes::PlayerPanelTexts kTexts{"TUG OF WAR", "Pull the other team off the platform.",
                                          "Tap anywhere to keep the marker in the band.", "They fell first.",
                                          "Your team went over the edge."};

class PlayerPanelScreenTest : public testing_support::HeadlessTest {
protected:
    // Builds a scene of just the canvas, the panel and a match that counts its starts. It can be
    // called again within a test to begin from a fresh screen.
    void SetUp() override {
        HeadlessTest::SetUp();
        LoadBuildList({scenes::LevelScene("hud", [] {
            GameObject* canvas = scenes::BuildCanvas();
            scenes::BuildPlayerPanel(&canvas->transform(), kTexts);
            GameObject::Create("match")->AddComponent<Match>();
        })});
        // Match registers its listener in Start, so a frame has to run before a test presses
        // anything, or the start event would find nobody listening.
        Step();
    }

    // Gives nullptr for a path that does not exist. The helpers below use the result unchecked, so
    // they need the path of an element that is there.
    static GameObject* At(const std::string& pathBelowPanel) {
        engine::Transform* found = GameObject::Find("Canvas")->transform().Find("PlayerPanel/" + pathBelowPanel);
        return found ? &found->gameObject() : nullptr;
    }
    // Asks for the state in the hierarchy, so an element that is switched on inside a hidden page
    // counts as hidden.
    static bool Shown(const std::string& pathBelowPanel) { return At(pathBelowPanel)->activeInHierarchy(); }
    static int MatchStarts() { return GameObject::Find("match")->GetComponent<Match>()->starts; }

    /// The button a finger on the centre of `pathBelowPanel` would press, or nullptr.
    static GameObject* PressedAtCentreOf(const std::string& pathBelowPanel) {
        engine::Rect rect = At(pathBelowPanel)->GetComponent<engine::RectTransform>()->ScreenRect();
        // If something else that takes presses lay over the button, that object would come back
        // here and the comparison with the expected button would fail.
        return engine::UI::PointerTargetAt(rect.center());
    }

    /// Every shown text lies on the 1080 x 1920 screen, and no two of them overlap.
    static void ExpectTextsReadable() {
        std::vector<engine::UI::DrawItem> items;
        engine::UI::CollectDrawList(items);
        std::vector<engine::UI::DrawItem> texts;
        // Each text is compared with those gathered before it, so every pair is checked once.
        // Graphics other than texts are passed over, since a text may well lie on an image.
        for (const auto& item : items) {
            auto* text = dynamic_cast<const engine::Text*>(item.graphic);
            if (!text) continue;
            const engine::Rect& r = item.screenRect;
            EXPECT_TRUE(r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= 1080 && r.yMax() <= 1920) << text->text;
            for (const auto& other : texts) {
                const engine::Rect& o = other.screenRect;
                // Two rectangles are apart when one ends at or before the start of the other on
                // either axis. Texts spanning x from 0 to 500 and from 500 to 900 only touch, and
                // pass.
                bool apart = r.xMax() <= o.xMin() || o.xMax() <= r.xMin() || r.yMax() <= o.yMin() || o.yMax() <= r.yMin();
                EXPECT_TRUE(apart) << text->text << " overlaps "
                                   << dynamic_cast<const engine::Text*>(other.graphic)->text;
            }
            texts.push_back(item);
        }
        // Without this, a screen that draws no text at all would pass.
        EXPECT_FALSE(texts.empty());
    }
};

TEST_F(PlayerPanelScreenTest, ThePanelFindsEveryElementAndOnlyTheStartPageShows) {
    // The log is read first, so it covers the building of the scene and its first frame: no error
    // may have been reported there.
    for (const auto& line : log) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_EQ(At("top/levelTitle/levelValue")->GetComponent<engine::Text>()->text, "LEVEL 1");
    EXPECT_EQ(At("top/coin/cointext")->GetComponent<engine::Text>()->text, "0");
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    for (const char* shown : {"startPanel/Title", "bottom/guideBtn", "top/coin"}) EXPECT_TRUE(Shown(shown)) << shown;
    // The guide and the start control belong to the start page but stay off until the guide button
    // is pressed.
    for (const char* hidden : {"startPanel/Guide", "startPanel/startBtn", "top/levelTitle", "top/fps",
                               "top/winHeadTitle", "top/failHeadTile", "bottom/winConfirmBtn", "bottom/failConfirmBtn"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    ExpectTextsReadable();
}

TEST_F(PlayerPanelScreenTest, TheGuideButtonShowsTheGuideAndTheStartControlWhichStartsTheMatch) {
    ASSERT_TRUE(engine::UI::ClickButton(scenes::kGuideButtonPath));
    EXPECT_FALSE(Shown("bottom/guideBtn"));
    for (const char* shown : {"top/levelTitle", "startPanel/Guide", "startPanel/startBtn"})
        EXPECT_TRUE(Shown(shown)) << shown;
    // The first press only turns the page; the start event must wait for the second.
    EXPECT_EQ(MatchStarts(), 0);
    ExpectTextsReadable();

    ASSERT_TRUE(engine::UI::ClickButton(scenes::kPlayerStartButtonPath));
    // The whole start page goes, while the level title that came with the guide stays on during
    // play.
    EXPECT_FALSE(Shown("startPanel"));
    EXPECT_TRUE(Shown("top/levelTitle"));
    EXPECT_EQ(MatchStarts(), 1);
}

TEST_F(PlayerPanelScreenTest, EachResultPageCanBeReadAndItsButtonsPressed) {
    // A result event and the buttons its page must offer, as paths below the panel.
    struct Case {
        GameEvent result;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {GameEvent::UIGameWin, {"bottom/winConfirmBtn/next"}},
        {GameEvent::UIGameFail, {"bottom/failConfirmBtn/tryAgain", "bottom/failConfirmBtn/watchVideoRevive"}},
    };
    for (const Case& c : cases) {
        // Rebuilds the screen for each case, so the fail page is not laid over the win page left
        // by the case before.
        SetUp();
        ASSERT_TRUE(engine::UI::ClickButton(scenes::kGuideButtonPath));
        ASSERT_TRUE(engine::UI::ClickButton(scenes::kPlayerStartButtonPath));
        // The result is sent directly, without playing a match, after the same two presses a
        // player makes to get into play.
        GameEventSystem::SendEvent(c.result);
        for (const std::string& button : c.buttons) EXPECT_EQ(PressedAtCentreOf(button), At(button)) << button;
        ExpectTextsReadable();
    }
}

}  // namespace
