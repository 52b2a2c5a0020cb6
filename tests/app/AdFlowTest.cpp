// The advertising flow of the game as the player runs it: the real build list through a game
// session (and through the command line), the red-light level lost, then Retry or Skip under the
// simulated ad network's policies, read back from the trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "AppFixture.h"
#include "app/SixTrials.h"
#include "scenes/BuildList.h"
#include "scenes/red_light/RedLightScene.h"

using app_testing::ScratchFile;

namespace {

/// One trace line, in short: "scene:0", "log:展示插页广告", "timeScale:0",
/// "active:Canvas/Panel/Lose:true", with its game time.
struct Event {
    std::string what;
    double time;
};

std::vector<Event> ReadTrace(const ScratchFile& trace) {
    static const std::regex type(R"re("type":"(\w+)")re"), time(R"re("time":([-0-9.e]+))re"),
        text(R"re("text":"(.*)"\}$)re"), index(R"re("buildIndex":(\d+))re"), scale(R"re("timeScale":([0-9.]+))re"),
        active(R"re("path":"([^"]*)","active":(true|false))re");
    std::vector<Event> events;
    for (const std::string& line : trace.Lines()) {
        std::smatch t, at, field;
        if (!std::regex_search(line, t, type) || !std::regex_search(line, at, time)) {
            ADD_FAILURE() << "not a trace line: " << line;
            continue;
        }
        std::string what = t[1];
        if (what == "log" && std::regex_search(line, field, text)) what += ":" + field[1].str();
        if (what == "scene" && std::regex_search(line, field, index)) what += ":" + field[1].str();
        if (what == "timeScale" && std::regex_search(line, field, scale)) what += ":" + field[1].str();
        if (what == "active" && std::regex_search(line, field, active))
            what += ":" + field[1].str() + ":" + field[2].str();
        events.push_back({what, std::stod(at[1])});
    }
    return events;
}

/// The index of the first event from `from` on that starts with `prefix`; events.size() if none.
size_t Find(const std::vector<Event>& events, const std::string& prefix, size_t from = 0) {
    for (size_t i = from; i < events.size(); ++i)
        if (events[i].what.rfind(prefix, 0) == 0) return i;
    return events.size();
}

int Count(const std::vector<Event>& events, const std::string& prefix) {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const Event& e) { return e.what.rfind(prefix, 0) == 0; }));
}

std::string Dump(const std::vector<Event>& events) {
    std::ostringstream out;
    for (const Event& e : events)
        if (e.what.rfind("active:", 0) != 0) out << "  " << e.time << " " << e.what << "\n";
    return out.str();
}

const int kRedLight = scenes::BuildIndexOf(scenes::red_light::kSceneName);
const int kAfterRedLight = (kRedLight + 1) % static_cast<int>(scenes::GameLevels().size());

constexpr const char* kLosePage = "Canvas/Panel/Lose";
constexpr const char* kIntervalLine = "log:插页广告间隔未满一分钟，不播放广告 当前时间为：";
constexpr const char* kNoRewarded = "log:没有激励广告展示";
constexpr const char* kShowRewarded = "log:展示激励广告";
constexpr const char* kRewarded = "log:HandleRewardedAdRewarded event received for 10 coins";
constexpr const char* kRewardedClosed = "log:激励广告关闭。。。";
constexpr const char* kShowInterstitial = "log:展示插页广告";
constexpr const char* kInterstitialClosed = "log:插页广告关闭。。。";

/// Start, then run into the doll's first watch: the lose page shows well before 12 s.
std::string LoseThen(const std::string& then) {
    return "0 start\n1 down 540 960\n11 up\n" + then;
}

struct Case {
    const char* name;
    const char* ads;      // --ads
    std::string script;   // --input
    std::vector<std::string> inOrder;  // trace events after the level was lost, in this order
    bool frozenWhileShown;             // game time stands still between speed 0 and speed 1
    int scenesLoaded;                  // scene lines after the first one
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::string Scene(int index) { return "scene:" + std::to_string(index); }

class AdFlowTest : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override { engine::ResetProcess(); }
};

TEST_P(AdFlowTest, TheTraceOfTheRealGameShowsEveryAdvertisementStepAndTheSceneThatFollows) {
    const Case& c = GetParam();
    ScratchFile trace(std::string(c.name) + ".jsonl");
    {
        app::SessionOptions options;
        options.level = kRedLight;
        options.adsPolicy = c.ads;
        options.tracePath = trace.path();
        options.secondsLimit = 80;
        options.input = app::ParseInputScript(c.script, "play.txt");
        app::GameSession session(std::move(options), app::GameContent::Game());
        engine::Log::SetEchoToStderr(false);
        while (!session.finished()) session.FixedFrame();
    }
    std::vector<Event> events = ReadTrace(trace);
    SCOPED_TRACE(Dump(events));

    size_t first = Find(events, "scene:");
    ASSERT_LT(first, events.size());
    EXPECT_EQ(events[first].what, Scene(kRedLight));
    // Play started on the first frame, with a started ad manager: both loads went out.
    EXPECT_EQ(Count(events, "log:HandleAdLoaded event received") + Count(events, "log:HandleFailedToReceiveAd"), 1);
    size_t at = Find(events, std::string("active:") + kLosePage + ":true");
    ASSERT_LT(at, events.size()) << "the level was never lost";

    for (const std::string& step : c.inOrder) {
        size_t next = Find(events, step, at + 1);
        ASSERT_LT(next, events.size()) << "missing, or out of order: " << step;
        at = next;
    }
    EXPECT_EQ(Count(events, "scene:") - 1, c.scenesLoaded);

    size_t paused = Find(events, "timeScale:0");
    if (c.frozenWhileShown) {
        size_t resumed = Find(events, "timeScale:1", paused);
        ASSERT_LT(resumed, events.size());
        EXPECT_EQ(events[paused].time, events[resumed].time) << "game time ran while the advertisement showed";
    } else {
        EXPECT_EQ(paused, events.size()) << "the game was paused";
    }
}

INSTANTIATE_TEST_SUITE_P(
    RedLight, AdFlowTest,
    ::testing::Values(
        Case{"RetryWithinAMinute", "", LoseThen("12 click Canvas/Panel/Lose/Retry\n"),
             {kIntervalLine, Scene(kRedLight)}, false, 1},
        Case{"SkipWithNoFill", "nofill", LoseThen("12 click Canvas/Panel/Lose/Skip\n14 click Canvas/Panel/Lose/Retry\n"),
             // Nothing to show: the lose page stays, and Retry still reloads the level.
             {kNoRewarded, kIntervalLine, Scene(kRedLight)}, false, 1},
        Case{"SkipWatchedToTheReward", "reward", LoseThen("12 click Canvas/Panel/Lose/Skip\n"),
             {kShowRewarded, "timeScale:0", kRewarded, "timeScale:1", kRewardedClosed, Scene(kAfterRedLight)}, true, 1},
        Case{"SkipClosedBeforeTheReward", "noreward", LoseThen("12 click Canvas/Panel/Lose/Skip\n"),
             {kShowRewarded, "timeScale:0", "timeScale:1", kRewardedClosed, Scene(kRedLight)}, true, 1},
        // The level reloads at the end of the frame of Retry, under the interstitial, paused.
        Case{"InterstitialOnRetryAfterAMinute", "", LoseThen("61 click Canvas/Panel/Lose/Retry\n"),
             {kShowInterstitial, "timeScale:0", Scene(kRedLight), "log:HandleAdOpened event received", "timeScale:1",
              kInterstitialClosed},
             true, 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

/// The ad fault matrix: every policy a network may serve, under each way the result pages lead on.
struct Fault {
    const char* name;
    const char* ads;  // --ads
    bool loads;       // the manager has an advertisement to show
    bool shows;       // it reaches the screen
    bool rewards;     // a rewarded video grants its reward before it closes
};

const Fault kFaults[] = {
    {"NoFill", "nofill", false, false, false},
    {"FailToShow", "failshow", true, false, false},
    {"NoReward", "noreward", true, true, false},
    {"RewardEarly", "reward_at=0.5", true, true, true},
    {"VeryLongAd", "duration=120", true, true, true},
    {"HighLatency", "latency=0.3", true, true, true},
};

enum class Button { Retry, Next, Skip };

class AdFaultMatrixTest : public ::testing::TestWithParam<std::tuple<Fault, Button>> {
protected:
    void TearDown() override { engine::ResetProcess(); }
};

TEST_P(AdFaultMatrixTest, GameSpeedReturnsToOneGameTimeStandsStillMeanwhileAndTheButtonLeadsWhereTheFlowSays) {
    const auto& [fault, button] = GetParam();
    ScratchFile trace(std::string(fault.name) + "-matrix.jsonl");
    app::SessionOptions options;
    options.level = kRedLight;
    options.adsPolicy = fault.ads;
    options.tracePath = trace.path();
    options.secondsLimit = 200;  // past the longest advertisement
    // A minute into the level, so that Retry and Next may show an interstitial; the bot wins for Next.
    std::string script = button == Button::Retry  ? LoseThen("61 click Canvas/Panel/Lose/Retry\n")
                         : button == Button::Skip ? LoseThen("12 click Canvas/Panel/Lose/Skip\n")
                                                  : "61 click Canvas/Panel/Win/Next\n";
    options.autoplay = button == Button::Next;
    options.input = app::ParseInputScript(script, "play.txt");
    {
        app::GameSession session(std::move(options), app::GameContent::Game());
        engine::Log::SetEchoToStderr(false);
        while (!session.finished()) session.FixedFrame();
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the game was left paused";
    }
    std::vector<Event> events = ReadTrace(trace);
    SCOPED_TRACE(Dump(events));

    // Every pause ends, at the game time it began.
    int pauses = 0;
    for (size_t paused = Find(events, "timeScale:0"); paused < events.size(); paused = Find(events, "timeScale:0", paused + 1)) {
        ++pauses;
        size_t resumed = Find(events, "timeScale:1", paused);
        ASSERT_LT(resumed, events.size()) << "a pause that never ended";
        EXPECT_EQ(events[paused].time, events[resumed].time) << "game time ran while the game was paused";
    }
    bool rewarded = button == Button::Skip;
    EXPECT_EQ(Count(events, rewarded ? kShowRewarded : kShowInterstitial), fault.loads ? 1 : 0);
    EXPECT_EQ(Count(events, rewarded ? "log:HandleRewardedAdOpening" : "log:HandleAdOpened"), fault.shows ? 1 : 0);
    if (fault.shows) {
        EXPECT_GE(pauses, 1);
    }

    // Retry reloads the level and Next loads the next, whatever the advertisement did; Skip moves on
    // only when the video granted its reward, reloads after one closed without it, and stays on the
    // lose page when none could be shown.
    std::vector<std::string> loads;
    for (size_t i = Find(events, "scene:") + 1; i < events.size(); ++i)
        if (events[i].what.rfind("scene:", 0) == 0) loads.push_back(events[i].what);
    std::vector<std::string> expected;
    if (button == Button::Retry) expected = {Scene(kRedLight)};
    if (button == Button::Next) expected = {Scene(kAfterRedLight)};
    if (button == Button::Skip && fault.shows) expected = {Scene(fault.rewards ? kAfterRedLight : kRedLight)};
    EXPECT_EQ(loads, expected);
}

std::string MatrixCaseName(const ::testing::TestParamInfo<std::tuple<Fault, Button>>& info) {
    constexpr const char* kButtons[] = {"Retry", "Next", "Skip"};
    return std::string(std::get<0>(info.param).name) + kButtons[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    EveryPolicy, AdFaultMatrixTest,
    ::testing::Combine(::testing::ValuesIn(kFaults), ::testing::Values(Button::Retry, Button::Next, Button::Skip)),
    MatrixCaseName);

TEST(AdFlowAtEveryLevelTest, AScriptsStartAtTimeZeroLoadsBothAdvertisementsWhateverLevelTheRunStartsAt) {
    for (int level = 0; level < static_cast<int>(scenes::GameLevels().size()); ++level) {
        SCOPED_TRACE(scenes::SceneName(level));
        ScratchFile trace("level-" + std::to_string(level) + ".jsonl");
        {
            app::SessionOptions options;
            options.level = level;
            options.tracePath = trace.path();
            options.input = app::ParseInputScript("0 start\n", "play.txt");
            app::GameSession session(std::move(options), app::GameContent::Game());
            engine::Log::SetEchoToStderr(false);
            for (int frame = 0; frame < 3; ++frame) session.FixedFrame();
            EXPECT_NE(engine::GameObject::Find("AdManager"), nullptr);
        }
        std::vector<Event> events = ReadTrace(trace);
        EXPECT_EQ(Count(events, "log:HandleAdLoaded event received"), 1) << Dump(events);
        EXPECT_EQ(Count(events, "log:HandleRewardedAdLoaded event received"), 1) << Dump(events);
        engine::ResetProcess();
    }
}

TEST(AdFlowCommandLineTest, AHeadlessRunWithNoFillWritesTheNoVideoLineToTheTrace) {
    ScratchFile input("skip.txt"), trace("skip-trace.jsonl");
    input.Write(LoseThen("12 click Canvas/Panel/Lose/Skip\n"));
    std::string level = std::to_string(kRedLight), tracePath = trace.path(), inputPath = input.path();
    std::vector<const char*> argv = {"sixtrials", "--headless", "--level", level.c_str(), "--input", inputPath.c_str(),
                                     "--ads", "nofill", "--trace", tracePath.c_str(), "--seconds", "15"};
    std::ostringstream out, err;
    EXPECT_EQ(app::RunSixTrials(static_cast<int>(argv.size()), argv.data(), out, err), 0) << err.str();
    engine::ResetProcess();
    std::vector<Event> events = ReadTrace(trace);
    EXPECT_EQ(Count(events, "log:HandleFailedToReceiveAd event received with message: "), 1) << Dump(events);
    EXPECT_EQ(Count(events, "log:HandleRewardedAdFailedToLoad event received with message: "), 1) << Dump(events);
    EXPECT_EQ(Count(events, kNoRewarded), 1) << Dump(events);
    EXPECT_EQ(Count(events, "scene:"), 1) << Dump(events);
    EXPECT_NE(out.str().find("\"result\":\"lose\""), std::string::npos) << out.str();
}

}  // namespace
