// One turn of the window's loop while a level's bot plays (devices, a fixed frame of the game, the
// picture, the swap), in a 540 x 960 window: milliseconds a frame, to hold beside the page's
// (bench/web_frame_cost.py). Needs a display: run under xvfb-run -a.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "app/frontend/FrontEnd.h"
#include "app/render/DrawCallCounter.h"
#include "app/session/CommandLine.h"
#include "app/session/GameContent.h"
#include "platform/core/Log.h"
#include "scenes/BuildList.h"

namespace {

/// A fresh game of `level` whose bot plays it.
std::unique_ptr<app::FrontEnd> OpenLevel(int level) {
    app::CommandLine commandLine;
    commandLine.session.level = level;
    commandLine.session.seed = 1;
    commandLine.session.autoplay = true;
    commandLine.fixedStep = true;
    auto frontEnd = std::make_unique<app::FrontEnd>(commandLine, app::GameContent::Game());
    engine::Log::SetEchoToStderr(false);
    return frontEnd;
}

void BM_WindowFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::unique_ptr<app::FrontEnd> frontEnd = OpenLevel(level);
    int mostDrawCalls = 0;
    for (auto _ : state) {
        frontEnd->ReadDevices();
        frontEnd->StepGame(app::kFixedFrameSec);
        frontEnd->Draw();
        frontEnd->window().Present();
        mostDrawCalls = std::max(mostDrawCalls, app::DrawCallCounter::lastFrame());
        if (frontEnd->session().finished()) {
            state.PauseTiming();
            frontEnd.reset();
            frontEnd = OpenLevel(level);
            state.ResumeTiming();
        }
    }
    state.counters["drawCalls"] = mostDrawCalls;
    state.SetLabel(scenes::GameLevels()[static_cast<size_t>(level)].scene.name);
}
// Ten seconds of each level's play from its start page.
BENCHMARK(BM_WindowFrame)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int level = 0; level < static_cast<int>(scenes::GameLevels().size()); ++level) b->Arg(level);
    })
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
