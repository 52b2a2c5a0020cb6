// HeadlessTest: a fixture that drives a fresh engine headless, frame by frame, and records the log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/ProcessReset.h"

namespace testing_support {

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

class HeadlessTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        engine::ResetProcess();
        input = std::make_shared<engine::ManualInput>();
        E().SetInputSource(input);
        E().SetLogEcho(false);
        E().AddLogSink([this](engine::LogLevel level, const std::string& text) { log.push_back({level, text}); });
    }
    void TearDown() override { engine::ResetProcess(); }

    static engine::Engine& E() { return engine::Engine::Current(); }

    void Step(int frames = 1, double dt = kFrame) {
        for (int i = 0; i < frames; ++i) E().Tick(dt);
    }
    /// Steps 1/60 s frames until `seconds` of real frame time have passed.
    void Simulate(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    /// Steps 1/60 s frames until `done` holds or `seconds` have passed; true if it held.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    void LoadBuildList(std::vector<engine::SceneEntry> scenes, int first = 0) {
        E().SetBuildList(std::move(scenes));
        E().LoadSceneNow(first);
    }

    int CountLog(const std::string& text) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](auto& l) { return l.text == text; }));
    }

    void PointerHeld(bool held, engine::Vector2 at = {540, 960}) {
        input->state.pointerHeld = held;
        input->state.pointerPosition = at;
    }

    std::shared_ptr<engine::ManualInput> input;
    std::vector<LogLine> log;
};

}  // namespace testing_support
