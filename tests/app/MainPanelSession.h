// MainPanelSession: a game session on one level of the real build list that is played through
// MainPanel (red light, the glass bridge), with what a player does: the start pages, holds and taps
// on the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "app/session/GameContent.h"
#include "app/session/GameSession.h"
#include "flow/MainPanel.h"
#include "flow/PageShow.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/render/Camera.h"
#include "platform/ui/UI.h"
#include "scenes/BuildList.h"
#include "scenes/MainPanelScreen.h"

namespace app_testing {

class MainPanelSession : public ::testing::Test {
protected:
    void TearDown() override { engine::ResetProcess(); }

    /// A session on the level called `sceneName`, its first frame run.
    void Open(std::string_view sceneName, std::uint32_t seed = 1) {
        session.reset();  // the last session's end must not tear down the new one's scene
        app::SessionOptions options;
        options.level = scenes::BuildIndexOf(sceneName);
        options.seed = seed;
        session = std::make_unique<app::GameSession>(std::move(options), app::GameContent::Game());
        engine::Log::SetEchoToStderr(false);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->FixedFrame();
    }
    /// Plays frames until `done`, or `seconds` pass; whether it came.
    bool FramesUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * app::kFixedFramesPerSec); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    /// The start control, then both tips pages, as a person presses them.
    void StartPlay() {
        for (const char* control : {scenes::kStartButtonPath, scenes::kTipsButtonPath, scenes::kTipsButtonPath}) {
            ASSERT_TRUE(engine::UI::ClickButton(control)) << control;
            Frames(1);
        }
        ASSERT_TRUE(Panel().startGame);
    }
    /// The finger on the screen at `px` (pixels, y up), or lifted.
    void Hold(bool held, engine::Vector2 px = {540, 400}) {
        session->input().state.pointerHeld = held;
        session->input().state.pointerPosition = px;
    }
    /// Down on one frame, up on the next, at `px`.
    void Tap(engine::Vector2 px) {
        Hold(true, px);
        Frames(1);
        Hold(false, px);
        Frames(1);
    }
    /// A tap where `world` shows on the screen.
    void TapAt(engine::Vector3 world) {
        engine::Vector3 px = engine::Camera::main()->WorldToScreenPoint(world);
        Tap({px.x, px.y});
    }

    static MainPanel& Panel() { return *MainPanel::Find(); }
    static bool WinShows() { return Showing(Panel()._win); }
    static bool LoseShows() { return Showing(Panel()._lose); }

    std::unique_ptr<app::GameSession> session;
};

}  // namespace app_testing
