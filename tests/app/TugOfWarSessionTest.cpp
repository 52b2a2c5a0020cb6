// The tug of war played through the game's real build list in a game session, as the window and
// the headless runner play it: started by its start script, won by its bot, lost without a tap,
// and left by Next, Retry and the revive button's rewarded video; the camera's move at the end.
#include "AppFixture.h"
#include "support/ResultPageBeat.h"

#include <algorithm>
#include <cmath>

#include "levels/tug_of_war/CameraMov.h"
#include "levels/tug_of_war/Prisoner.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/render/Camera.h"
#include "scenes/BuildList.h"
#include "scenes/PlayerPanelScreen.h"
#include "scenes/tug_of_war/TugOfWarScene.h"

namespace {

using app::LevelResult;

int TugIndex() { return scenes::BuildIndexOf(scenes::tug_of_war::kSceneName); }
/// The level after the tug of war, the first one when it is the last.
int FollowingLevel() { return (TugIndex() + 1) % static_cast<int>(scenes::GameLevels().size()); }
int ActiveScene() { return engine::Engine::Current().activeSceneIndex(); }
engine::GameObject* Panel() {
    engine::Transform* panel = engine::GameObject::Find("Canvas")->transform().Find("PlayerPanel");
    return panel ? &panel->gameObject() : nullptr;
}

struct Played {
    std::unique_ptr<app::GameSession> session;
    LevelResult result = LevelResult::None;
};

/// A session on the tug of war, played by its bot or started by its start script and never tapped.
std::unique_ptr<app::GameSession> OpenTugOfWar(bool autoplay, const std::string& adsPolicy = "") {
    app::SessionOptions options;
    options.level = TugIndex();
    options.autoplay = autoplay;
    options.untilResult = true;
    options.adsPolicy = adsPolicy;
    if (!autoplay) options.input = app::ParseInputScript("0.5 start\n", "no taps.txt");
    auto session = std::make_unique<app::GameSession>(std::move(options), app::GameContent::Game());
    engine::Log::SetEchoToStderr(false);
    return session;
}

/// A session on the tug of war, played until a result page shows (or a minute).
Played PlayToResult(bool autoplay, const std::string& adsPolicy = "") {
    Played played{OpenTugOfWar(autoplay, adsPolicy)};
    for (int frame = 0; frame < 60 * 60 && !played.session->finished(); ++frame) played.session->FixedFrame();
    played.result = played.session->result();
    // The result page comes in before it takes a press.
    for (int i = 0; i < testing_support::kResultPageBeatFrames; ++i) played.session->FixedFrame();
    return played;
}

void Frames(app::GameSession& session, int frames) {
    for (int i = 0; i < frames; ++i) session.FixedFrame();
}

TEST(TugOfWarSessionTest, TheBotWinsAndNextLoadsTheFollowingLevel) {
    Played played = PlayToResult(true);
    ASSERT_EQ(played.result, LevelResult::Win);
    ASSERT_TRUE(engine::UI::ClickButton(scenes::kNextButtonPath));
    Frames(*played.session, 2);
    EXPECT_EQ(ActiveScene(), FollowingLevel());
}

TEST(TugOfWarSessionTest, TheGuideLeavesTheGaugeInView) {
    app::SessionOptions options;
    options.level = TugIndex();
    auto session = std::make_unique<app::GameSession>(std::move(options), app::GameContent::Game());
    engine::Log::SetEchoToStderr(false);
    Frames(*session, 2);
    ASSERT_TRUE(engine::UI::ClickButton(scenes::kGuideButtonPath));
    Frames(*session, 2);
    auto rectAt = [](const std::string& path) {
        engine::Transform* found = engine::GameObject::Find("Canvas")->transform().Find(path);
        return found->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    };
    const engine::Rect guide = rectAt("PlayerPanel/startPanel/Guide");
    ASSERT_TRUE(engine::GameObject::Find("Canvas")->transform().Find("PlayerPanel/startPanel/Guide")->gameObject().activeInHierarchy());
    const engine::Rect gauge = rectAt("Gauge");
    EXPECT_LE(guide.xMax(), gauge.xMin()) << "the guide's card covers the gauge";
}

TEST(TugOfWarSessionTest, WithoutATapTheLevelIsLostAndRetryStartsItAgain) {
    Played played = PlayToResult(false);
    ASSERT_EQ(played.result, LevelResult::Lose);
    engine::Ref<engine::GameObject> panel = Panel();
    ASSERT_TRUE(engine::UI::ClickButton(scenes::kTryAgainButtonPath));
    Frames(*played.session, 2);
    EXPECT_EQ(ActiveScene(), TugIndex());
    ASSERT_FALSE(panel) << "a fresh scene";
    EXPECT_TRUE(engine::GameObject::Find("Canvas")->transform().Find("PlayerPanel/startPanel")->gameObject().activeSelf());
}

TEST(TugOfWarSessionTest, ReviveLoadsTheNextLevelWhenTheVideoGrantsItsRewardAndThisOneOtherwise) {
    struct Case {
        const char* policy;
        bool next;
    };
    for (const Case& c : {Case{"fill,reward,duration=3", true}, Case{"fill,noreward,duration=3", false}}) {
        SCOPED_TRACE(c.policy);
        Played played = PlayToResult(false, c.policy);
        ASSERT_EQ(played.result, LevelResult::Lose);
        engine::Ref<engine::GameObject> panel = Panel();
        ASSERT_TRUE(engine::UI::ClickButton(scenes::kReviveButtonPath));
        Frames(*played.session, 60);
        EXPECT_EQ(engine::Time::timeScale(), 0) << "the video holds the game";
        EXPECT_TRUE(panel);
        Frames(*played.session, 3 * 60);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        ASSERT_FALSE(panel) << "a scene was loaded";
        EXPECT_EQ(ActiveScene(), c.next ? FollowingLevel() : TugIndex());
    }
}

/// The boxes drawn for the scene's fixed geometry: the platforms, their walls and edges, the drop's
/// floor, the blade and its rig.
std::vector<engine::Transform*> FixedBoxes() {
    std::vector<engine::Transform*> boxes;
    for (const char* root : {"Surroundings", "SharpRig"})
        for (engine::Renderer* shape : engine::GameObject::Find(root)->GetComponentsInChildren<engine::Renderer>())
            if (shape->mesh == engine::PrimitiveMesh::Box) boxes.push_back(&shape->transform());
    return boxes;
}

/// How far `point` lies from the box drawn by `box` (a unit cube under its transform); 0 inside.
float DistanceFromBox(const engine::Transform& box, engine::Vector3 point) {
    const engine::Vector3 local = box.InverseTransformPoint(point), scale = box.lossyScale();
    auto outside = [](float l, float s) { return std::max(std::abs(l) - 0.5f, 0.0f) * std::abs(s); };
    const engine::Vector3 d{outside(local.x, scale.x), outside(local.y, scale.y), outside(local.z, scale.z)};
    return d.magnitude();
}

/// The nearest fixed box to `point`, and how far it is.
std::pair<float, std::string> Clearance(const std::vector<engine::Transform*>& boxes, engine::Vector3 point) {
    std::pair<float, std::string> nearest{1e9f, ""};
    for (engine::Transform* box : boxes)
        if (float d = DistanceFromBox(*box, point); d < nearest.first) nearest = {d, box->gameObject().name};
    return nearest;
}

/// Where `world` shows on the screen: inside the view while x and y lie in [0, 1] and z is positive.
engine::Vector3 InView(engine::Vector3 world) {
    engine::Vector3 px = engine::Camera::main()->WorldToScreenPoint(world);
    const auto width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
    return {px.x / width, px.y / height, px.z};
}

bool Visible(engine::Vector3 world) {
    const engine::Vector3 v = InView(world);
    return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

struct EndMove {
    const char* name;
    bool autoplay;  // the bot wins; without a tap the match is lost
    LevelResult result;
    const char* viewpoint;
    const char* losers;  // the team that goes over
};

class TugOfWarEndMoveTest : public ::testing::TestWithParam<EndMove> {
protected:
    void TearDown() override { engine::ResetProcess(); }
};

TEST_P(TugOfWarEndMoveTest, TheCameraGlidesClearOfTheSceneToWatchTheLosersGoOverAndTheBladeFall) {
    const EndMove& c = GetParam();
    std::unique_ptr<app::GameSession> played = OpenTugOfWar(c.autoplay);
    app::GameSession& session = *played;
    auto* mover = engine::GameObject::Find("Main Camera")->GetComponent<TugOfWar::CameraMov>();
    engine::Transform& camera = mover->transform();
    const float nearPlane = engine::Camera::main()->nearClipPlane;
    const std::vector<engine::Transform*> boxes = FixedBoxes();
    ASSERT_GT(boxes.size(), 10u);

    for (int frame = 0; frame < 60 * 60 && mover->Following(); ++frame) session.FixedFrame();
    ASSERT_FALSE(mover->Following()) << "the match is decided";
    // The straight way from where the camera stood when the match was decided to its viewpoint.
    const engine::Vector3 from = camera.position(), to = engine::GameObject::Find(c.viewpoint)->transform().position();
    const int samples = static_cast<int>((to - from).magnitude() / 0.02f) + 1;
    for (int i = 0; i <= samples; ++i) {
        const engine::Vector3 at = engine::Vector3::Lerp(from, to, static_cast<float>(i) / samples);
        const auto [clearance, nearest] = Clearance(boxes, at);
        ASSERT_GT(clearance, nearPlane) << "the straight way passes " << nearest << " at " << i << " of " << samples;
    }

    // Then, frame by frame until the result page: the camera stays clear, and each loser who goes
    // over from now on does so in view.
    engine::Transform& losers = *engine::GameObject::Find("TugOfWar")->transform().Find(c.losers);
    std::vector<TugOfWar::Prisoner*> standing;
    for (engine::Transform* contestant : losers.children())
        standing.push_back(contestant->gameObject().GetComponent<TugOfWar::Prisoner>());
    engine::Transform& blade = engine::GameObject::Find("Sharp")->transform();
    const float bladeY = blade.position().y;
    int seenGoingOver = 0;
    for (int frame = 0; frame < 20 * 60 && session.result() == LevelResult::None; ++frame) {
        session.FixedFrame();
        const auto [clearance, nearest] = Clearance(boxes, camera.position());
        ASSERT_GT(clearance, nearPlane) << "the camera passes " << nearest << " in frame " << frame << " of its move";
        for (auto it = standing.begin(); it != standing.end();) {
            if (!(*it)->HasFalled()) {
                ++it;
                continue;
            }
            EXPECT_TRUE(Visible((*it)->transform().position() + engine::Vector3{0, 1, 0}))
                << (*it)->gameObject().name << " goes over out of view, frame " << frame;
            ++seenGoingOver;
            it = standing.erase(it);
        }
        if (blade.position().y < bladeY) EXPECT_TRUE(Visible(blade.position())) << "the blade falls out of view";
    }
    EXPECT_EQ(session.result(), c.result);
    EXPECT_EQ(seenGoingOver, scenes::tug_of_war::kTeamSize - 1) << "the rest of the team goes over after the first";
    if (c.result == LevelResult::Win)
        EXPECT_LT(blade.position().y, 0) << "the blade has dropped below the platforms' top before the win page";
}

INSTANTIATE_TEST_SUITE_P(Ends, TugOfWarEndMoveTest,
                         ::testing::Values(EndMove{"Won", true, LevelResult::Win, "WinPoint", "team01"},
                                           EndMove{"Lost", false, LevelResult::Lose, "EdgeFocus", "team00"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
