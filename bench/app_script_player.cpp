// Playing an input script made of `start` lines: each plays the level's start script, whose events
// wait beside the script's own lines, so the cost of a script grows with its length, not with its
// square.
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>

#include "app/session/InputScript.h"
#include "app/session/ScriptPlayer.h"
#include "platform/core/Input.h"
#include "platform/core/ProcessReset.h"

namespace {

void BM_ScriptOfStarts(benchmark::State& state) {
    engine::ResetProcess();
    const auto starts = static_cast<int>(state.range(0));
    std::string text;
    for (int i = 0; i < starts; ++i) text += fmt::format("{:.9f} start\n", i / 60.0);
    const app::InputScript script = app::ParseInputScript(text, "starts.txt");

    app::ScriptPlayer::Hooks hooks;
    hooks.clickButton = [](std::string_view) { return true; };
    hooks.activeStartScript = [] { return std::string("0 click Canvas/StartPage/StartButton\n+0.5 tap 540 960\n"); };
    for (auto _ : state) {
        engine::ManualInput input;
        app::ScriptPlayer player(script, input, hooks);
        for (int frame = 0; !player.finished(); ++frame) player.ApplyDue(frame / 60.0);
        benchmark::DoNotOptimize(input.state);
    }
    state.SetComplexityN(starts);
}
BENCHMARK(BM_ScriptOfStarts)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
