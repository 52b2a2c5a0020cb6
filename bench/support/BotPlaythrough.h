// BotPlaythrough: a whole level played headless by its bot, from the start page to a result page,
// as a Google Benchmark: simulated seconds per CPU second of the process (what a busy machine does
// not move) and per wall-clock second, wins, and the peak memory.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "autoplay/PlayToResult.h"
#include "flow/LevelOutcome.h"
#include "platform/core/Engine.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/Random.h"
#include "scenes/BuildList.h"

namespace bench_support {

inline constexpr double kFrameSec = 1.0 / 60.0;
inline constexpr int kMaxFrames = 60 * 600;  // a bot that never finishes still ends the run

/// Plays the level at `buildIndex` once with a fresh `BotT`; returns the simulated seconds and
/// whether it won.
template <typename BotT>
double PlayOnce(int buildIndex, std::uint32_t seed, bool& won) {
    engine::ResetProcess();
    engine::Engine& e = engine::Engine::Current();
    e.SetLogEcho(false);
    auto input = std::make_shared<engine::ManualInput>();
    e.SetInputSource(input);
    engine::Random::InitState(seed);
    e.SetBuildList(scenes::GameBuildList());
    e.LoadSceneNow(buildIndex);
    BotT bot;
    int frames = autoplay::PlayToResult(bot, *input, kMaxFrames, kFrameSec);
    won = CurrentLevelOutcome() == LevelOutcome::Win;
    return frames * kFrameSec;
}

/// The CPU time this process has used, in seconds.
inline double ProcessCpuSec() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// One play per iteration, a new seed each time; the counters cover all of them.
template <typename BotT>
void RunPlaythroughs(benchmark::State& state, int buildIndex) {
    const double cpuStart = ProcessCpuSec();
    const auto wallStart = std::chrono::steady_clock::now();
    double simulatedSec = 0;
    int plays = 0, wins = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        bool won = false;
        simulatedSec += PlayOnce<BotT>(buildIndex, seed++, won);
        ++plays;
        wins += won ? 1 : 0;
    }
    const double cpuSec = ProcessCpuSec() - cpuStart;
    const double wallSec = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    engine::ResetProcess();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["simulated_s_per_cpu_s"] = simulatedSec / cpuSec;
    state.counters["simulated_s_per_wall_s"] = simulatedSec / wallSec;
    state.counters["simulated_s_per_play"] = simulatedSec / plays;
    state.counters["wins_per_play"] = static_cast<double>(wins) / plays;
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

}  // namespace bench_support
