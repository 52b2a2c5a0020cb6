// The "YOU" tag over the player's contestant, on both levels that carry it, played through the
// game's real build list in a game session: it shows while play runs, points at the contestant's
// head, stays inside the screen, and gives way to the result pages.
#include "MainPanelSession.h"
#include "flow/Timer.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PlayerTag.h"
#include "scenes/glass_bridge/GlassBridgeScene.h"
#include "scenes/red_light/RedLightScene.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class PlayerTagSessionTest : public app_testing::MainPanelSession,
                             public ::testing::WithParamInterface<const char*> {
protected:
    static GameObject& Tag() { return GameObject::Find("Canvas")->transform().Find("PlayerTag/Tag")->gameObject(); }
    static scenes::PlayerTag& Tagger() {
        return *GameObject::Find("Canvas")->transform().Find("PlayerTag")->gameObject().GetComponent<scenes::PlayerTag>();
    }
    static GameObject& PlayerObject() { return *GameObject::FindWithTag("Player"); }
    static engine::Rect TagOnScreen() { return Tag().GetComponent<engine::RectTransform>()->ScreenRect(); }
    static bool InsideTheScreen(const engine::Rect& r) {
        return r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= engine::Screen::width() + 0.5f &&
               r.yMax() <= engine::Screen::height() + 0.5f;
    }
};

TEST_P(PlayerTagSessionTest, TheTagPointsAtThePlayersContestantWhilePlayRunsAndStaysOnTheScreen) {
    Open(GetParam());
    EXPECT_FALSE(Tag().activeInHierarchy()) << "not on the start page";
    StartPlay();
    Frames(30);
    ASSERT_TRUE(Tag().activeInHierarchy());
    // Its arrow's tip, the middle of its lower edge, is where the point over the head shows.
    const Vector3 head = engine::Camera::main()->WorldToScreenPoint(PlayerObject().transform().position() +
                                                                   Tagger().overHead);
    const engine::Rect tag = TagOnScreen();
    EXPECT_NEAR(tag.center().x, head.x, 2);
    EXPECT_NEAR(tag.yMin(), head.y, 2);
    EXPECT_GT(tag.yMin(), 0);

    // Carried far to one side, out of the view: the tag stays whole at the screen's edge.
    PlayerObject().transform().set_position(PlayerObject().transform().position() + Vector3{60, 0, 0});
    Frames(1);
    EXPECT_TRUE(Tag().activeInHierarchy());
    EXPECT_TRUE(InsideTheScreen(TagOnScreen()));
    EXPECT_NEAR(TagOnScreen().xMax(), engine::Screen::width(), 1);

    GameObject::Find("Canvas")->transform().Find("TimeFrame/Time")->gameObject().GetComponent<Timer>()->cutDownTime = 0;
    ASSERT_TRUE(FramesUntil(LoseShows, 0.1));
    Frames(1);
    EXPECT_FALSE(Tag().activeInHierarchy()) << "not over the lose page";
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayerTagSessionTest,
                         ::testing::Values(scenes::red_light::kSceneName, scenes::glass_bridge::kSceneName),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
