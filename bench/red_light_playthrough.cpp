// A whole red-light level played headless by its bot, from the start page to the win page:
// simulated seconds per wall-clock second, and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "autoplay/RedLightBot.h"
#include "flow/LevelOutcome.h"
#include "platform/core/Engine.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/Random.h"
#include "scenes/BuildList.h"

namespace {

constexpr double kFrameSec = 1.0 / 60.0;
constexpr int kMaxFrames = 60 * 600;  // a bot that never finishes still ends the run

/// Plays one level with the bot; returns the simulated seconds, and whether it won.
double PlayOnce(std::uint32_t seed, bool& won) {
    engine::ResetProcess();
    engine::Engine& e = engine::Engine::Current();
    e.SetLogEcho(false);
    auto input = std::make_shared<engine::ManualInput>();
    e.SetInputSource(input);
    engine::Random::InitState(seed);
    e.SetBuildList(scenes::GameBuildList());
    e.LoadSceneNow(0);
    autoplay::RedLightBot bot;
    int frames = 0;
    LevelOutcome outcome = LevelOutcome::None;
    while (frames < kMaxFrames && (outcome = CurrentLevelOutcome()) == LevelOutcome::None) {
        bot.Frame(*input);
        e.Tick(kFrameSec);
        ++frames;
    }
    won = outcome == LevelOutcome::Win;
    return frames * kFrameSec;
}

void BM_RedLightPlaythrough(benchmark::State& state) {
    double simulatedSec = 0;
    int plays = 0, wins = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        bool won = false;
        simulatedSec += PlayOnce(seed++, won);
        ++plays;
        wins += won ? 1 : 0;
    }
    engine::ResetProcess();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulatedSec, benchmark::Counter::kIsRate);
    state.counters["simulated_s_per_play"] = simulatedSec / plays;
    state.counters["wins_per_play"] = static_cast<double>(wins) / plays;
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}
BENCHMARK(BM_RedLightPlaythrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
