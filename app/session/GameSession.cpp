#include "app/session/GameSession.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/session/JsonLine.h"
#include "app/session/ReferenceView.h"
#include "app/session/StopSignal.h"
#include "platform/ads/AdService.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Engine.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace app {

/// What the engine samples: the session's script and bot, then the input they and the window write.
class GameSession::HostInput : public engine::InputSource {
public:
    explicit HostInput(GameSession& session) : session_(session) {}
    engine::InputState Sample() override {
        session_.ApplyScriptAndBot();
        return session_.input_->Sample();
    }

private:
    GameSession& session_;
};

GameSession::GameSession(SessionOptions options, GameContent content)
    : options_(std::move(options)), content_(std::move(content)), input_(std::make_shared<engine::ManualInput>()) {
    int sceneCount = static_cast<int>(content_.buildList.size());
    if (options_.level < 0 || options_.level >= sceneCount)
        throw SessionError("level " + std::to_string(options_.level) + " is not in the build list (" +
                           (sceneCount == 1 ? "only level 0" : "levels 0 to " + std::to_string(sceneCount - 1)) +
                           ")");
    try {
        if (!options_.tracePath.empty()) trace_ = std::make_unique<Trace>(options_.tracePath);
        if (!options_.recordPath.empty())
            recorder_ = std::make_unique<ScriptRecorder>(options_.recordPath, options_.seed, options_.level);
    } catch (const std::runtime_error& error) {
        throw SessionError(error.what());
    }

    engine::ResetProcess();
    engine::Engine& engine = engine::Engine::Current();
    if (trace_) trace_->Attach(engine);
    engine.observers().sceneLoaded.push_back([this](int buildIndex) {
        botStale_ = true;
        botLetGo_ = false;
        if (monkey_) monkey_->SceneLoaded(buildIndex);
    });
    engine.SetInputSource(std::make_shared<HostInput>(*this));
    // The game sees the reference view, however large the window or the phone it is shown on.
    engine::Screen::SetResolution(kReferenceWidth, kReferenceHeight);
    engine::Random::InitState(options_.seed);
    if (content_.configure) {
        std::string error = content_.configure(options_.settings ? &*options_.settings : nullptr, options_.adsPolicy);
        if (!error.empty()) throw SessionError(error);
    }

    if (options_.input) {
        ScriptPlayer::Hooks hooks;
        hooks.clickButton = [this](std::string_view path) {
            if (recorder_) recorder_->Click(engine::Engine::Current().clock().time, path);
            return content_.clickButton(path);
        };
        hooks.activeStartScript = [this] {
            return content_.startScript(engine::Engine::Current().activeSceneIndex());
        };
        hooks.warn = [this](const std::string& message) { Warn(message); };
        script_ = std::make_unique<ScriptPlayer>(std::move(*options_.input), *input_, std::move(hooks));
        options_.input.reset();
    }

    if (options_.monkeySeed) {
        // Every level gets its share of a bounded run, and at most two minutes at a time.
        double visitSec = kMonkeyVisitSec;
        if (options_.secondsLimit > 0) visitSec = std::min(visitSec, options_.secondsLimit / sceneCount);
        monkey_ = std::make_unique<Monkey>(*options_.monkeySeed, content_, options_.level, visitSec);
    }

    engine.SetBuildList(content_.buildList);
    engine.LoadSceneNow(options_.level);
}

GameSession::~GameSession() {
    try {
        if (trace_) trace_->Close();
        if (recorder_) recorder_->Close();
    } catch (const std::runtime_error&) {
        // A session that ends without Finish (an exception on its way out) has nobody to tell.
    }
    engine::ResetProcess();  // the engine's observers point into this session
}

void GameSession::Frame(double realDtSec) {
    measuredFramesSec_ += realDtSec;
    Step(realDtSec);
}

void GameSession::FixedFrame() {
    ++fixedFrames_;
    Step(kFixedFrameSec);
    // A stop signal ends the wait too: the run then ends after this frame, its trace whole.
    engine::Ads::MobileAds::service().WaitForPendingLoads([] { return StopSignalReceived() != 0; });
}

void GameSession::Step(double realDtSec) {
    // The engine's frame (it samples HostInput), then what the player sees of the outcome.
    engine::Engine::Current().Tick(realDtSec);
    result_ = content_.result();
    if (monkey_) monkey_->AfterFrame(result_);
}

void GameSession::ApplyScriptAndBot() {
    engine::Engine& engine = engine::Engine::Current();
    if (script_) script_->ApplyDue(engine.clock().time);
    if (options_.autoplay && botStale_) {
        botStale_ = false;
        bot_ = content_.createBot(engine.activeSceneIndex());
        if (!bot_) Warn("level " + std::to_string(engine.activeSceneIndex()) + " has no bot; --autoplay does nothing there");
    }
    // A player cannot touch the game behind an advertisement: the bot waits it out too (the monkey
    // keeps its own hands off the pointer and the buttons meanwhile).
    // A result page is the player's: the bot lets go of the pointer once and keeps its hands off
    // until the next level loads, so a person watching can press Next or Retry.
    if (bot_ && result_ != LevelResult::None) {
        if (!botLetGo_) input_->state.pointerHeld = false;
        botLetGo_ = true;
    } else if (bot_ && !engine::Ads::MobileAds::service().showing()) {
        bot_->Frame(*input_);
    }
    if (monkey_) monkey_->Frame(*input_);
    if (recorder_) recorder_->Frame(engine.clock().time, input_->state);
}

bool GameSession::finished() const {
    if (StopSignalReceived() != 0) return true;
    if (options_.untilResult && result_ != LevelResult::None) return true;
    return options_.secondsLimit > 0 && runTimeSec() + 1e-9 >= options_.secondsLimit;
}

void GameSession::Finish() {
    if (script_) script_->WarnOfTheLeftOut();
    try {
        if (trace_) trace_->Close();
        if (recorder_) recorder_->Close();
    } catch (const std::runtime_error& error) {
        throw OutputError(error.what());
    }
}

double GameSession::runTimeSec() const {
    return static_cast<double>(fixedFrames_) / kFixedFramesPerSec + measuredFramesSec_;
}

std::string GameSession::SummaryJson(double wallMs) const {
    engine::Engine& engine = engine::Engine::Current();
    json::Object line;
    line["level"] = engine.activeSceneIndex();
    line["result"] = LevelResultName(result_);
    line["time"] = json::Number(engine.clock().time);
    line["frames"] = engine.clock().frameCount;
    line["wallMs"] = std::llround(wallMs);
    line["seed"] = options_.seed;
    if (int signal = StopSignalReceived()) line["interrupted"] = StopSignalName(signal);
    return json::Line(line);
}

std::string GameSession::MonkeySummaryJson() const { return monkey_ ? monkey_->SummaryJson() : std::string(); }

void GameSession::Warn(const std::string& message) { std::fprintf(stderr, "sixtrials: %s\n", message.c_str()); }

}  // namespace app
