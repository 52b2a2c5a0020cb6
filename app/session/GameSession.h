// GameSession: one run of the game, shared by the window and the headless runner — it starts a
// fresh engine on the chosen level, feeds it scripted and bot input, traces it and says when the
// run is over. It owns the process's engine from construction to destruction.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/session/GameContent.h"
#include "app/session/InputScript.h"
#include "app/session/Monkey.h"
#include "app/session/ScriptPlayer.h"
#include "app/session/ScriptRecorder.h"
#include "app/session/Trace.h"
#include "platform/core/Input.h"

namespace app {

/// The frame of a run that repeats: headless runs, and the window under --fixed-step.
inline constexpr int kFixedFramesPerSec = 60;
inline constexpr double kFixedFrameSec = 1.0 / kFixedFramesPerSec;
/// The longest a monkey stays on one level before it loads the next in build order.
inline constexpr double kMonkeyVisitSec = 120;

struct SessionOptions {
    int level = 0;
    std::uint32_t seed = 1;
    bool autoplay = false;
    std::optional<InputScript> input;
    std::string tracePath;     // empty: no trace
    std::string recordPath;    // the input the frames sample is written here as an input script; empty: not
    std::string adsPolicy;                         // --ads: items over the settings' policy; empty: none
    std::optional<AdSettings> settings;            // --settings; empty: the built-in settings
    /// --monkey: random input over every level from this seed (Monkey.h); empty: none.
    std::optional<std::uint32_t> monkeySeed;
    bool untilResult = false;
    double secondsLimit = 0;  // run time (the sum of frame times) after which the run ends; 0: never
};

/// A session that cannot start as asked (a level not in the build list, a trace that cannot be
/// written, a setting the game rejects); the message says why.
class SessionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The run's output could not be written (the trace, the recording); the message names the file.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GameSession {
public:
    GameSession(SessionOptions options, GameContent content);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// The input the engine samples; the window writes its devices into it too.
    engine::ManualInput& input() { return *input_; }

    /// One frame of `realDtSec`: the engine's frame, in which the scripted input due now and the
    /// bot are applied once the frame's Start calls have run; then the result.
    void Frame(double realDtSec);
    /// A frame of exactly kFixedFrameSec, after which every advertisement load in flight has
    /// finished: a load of any latency lands before the next frame, so a run of these frames is the
    /// same on any machine, however long its frames take.
    void FixedFrame();

    /// The run is over: a result page shows under --until-result, the time bound is reached, or a
    /// stop signal came (StopSignal.h).
    bool finished() const;
    LevelResult result() const { return result_; }
    /// Sum of the frame times so far (game time runs slower when the game speed is below 1). Fixed
    /// frames are counted, not summed, so a bound of T seconds is exactly T x 60 of them.
    double runTimeSec() const;

    /// Ends the run's output: closes the trace and the recording. Throws OutputError when any of it
    /// could not be written.
    void Finish();

    /// The line printed on exit: level, result, game time, frames, wall-clock milliseconds, seed,
    /// and "interrupted" with the signal's name when a stop signal ended the run.
    std::string SummaryJson(double wallMs) const;
    /// What the monkey did (Monkey::SummaryJson); empty without one.
    std::string MonkeySummaryJson() const;

private:
    class HostInput;

    void Step(double realDtSec);
    /// Scripted input due at the frame's start, then the level's bot and the monkey: the engine
    /// samples the session's input after the frame's Start calls, so they meet a scene that has started.
    void ApplyScriptAndBot();
    void Warn(const std::string& message);

    SessionOptions options_;
    GameContent content_;
    std::shared_ptr<engine::ManualInput> input_;
    std::unique_ptr<Trace> trace_;
    std::unique_ptr<ScriptRecorder> recorder_;
    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<autoplay::Bot> bot_;
    std::unique_ptr<Monkey> monkey_;
    bool botStale_ = true;  // a scene was loaded: its level's bot takes over
    bool botLetGo_ = false;  // the level shows its result: the pointer is the player's until the next load
    LevelResult result_ = LevelResult::None;
    long long fixedFrames_ = 0;
    double measuredFramesSec_ = 0;  // the frames of Frame(realDtSec)
};

}  // namespace app
