// Every level's bot played in a real window to its result or for a minute of play, a frame drawn
// ten times a second of game: no drawn frame of any level (the crowd runner's largest crowd, round
// after round of the marbles duel) takes more than 400 draw calls. What a frame draws changes with
// what is on screen, which stays for more than a tenth of a second; drawing every frame under a
// software renderer took minutes a level.
#include "AppFixture.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "VirtualDisplay.h"
#include "app/frontend/FrontEnd.h"
#include "app/render/DrawCallCounter.h"
#include "app/session/CommandLine.h"
#include "scenes/BuildList.h"

namespace {

constexpr int kMostDrawCallsAFrame = 400;
/// Every level's bot but the marbles duel's (about three minutes, its rounds alike) reaches its
/// result sooner.
constexpr long long kFrameLimit = 60 * 60;
constexpr long long kDrawEveryFrames = 6;

class DrawCallBoundTest : public app_testing::VirtualDisplayTest, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(DrawCallBoundTest, NoFrameOfTheBotsRunTakesMoreThanTheBoundsDrawCalls) {
    if (!OnVirtualDisplay()) return RunOnVirtualDisplay();
    app::CommandLine commandLine;
    commandLine.session.level = GetParam();
    commandLine.session.seed = 1;
    commandLine.session.autoplay = true;
    commandLine.session.untilResult = true;
    commandLine.fixedStep = true;
    app::FrontEnd frontEnd(commandLine, app::GameContent::Game());
    engine::Log::SetEchoToStderr(false);
    // The count does not depend on the window's size: a small one draws faster.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 180, 320);

    int most = 0;
    long long mostAtFrame = 0, frames = 0;
    while (!frontEnd.session().finished() && frames < kFrameLimit) {
        frontEnd.ReadDevices();
        frontEnd.StepGame(app::kFixedFrameSec);
        ++frames;
        if (frames % kDrawEveryFrames != 0) continue;
        frontEnd.Draw();
        if (app::DrawCallCounter::lastFrame() > most) {
            most = app::DrawCallCounter::lastFrame();
            mostAtFrame = frames;
        }
    }
    EXPECT_GT(most, 0) << "nothing was counted";
    EXPECT_LE(most, kMostDrawCallsAFrame) << "at frame " << mostAtFrame;
    std::cout << "level " << GetParam() << ": at most " << most << " draw calls a frame (frame " << mostAtFrame
              << " of " << frames << ")\n";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, DrawCallBoundTest,
                         ::testing::Range(0, static_cast<int>(scenes::GameLevels().size())));
