// A whole crowd-runner level played headless by its bot, from the start page to the win page:
// simulated seconds per CPU second (target: at least 1500), and the process's peak memory.
#include "autoplay/CrowdRunnerBot.h"
#include "bench/support/BotPlaythrough.h"
#include "scenes/crowd_runner/CrowdRunnerScene.h"

namespace {

void BM_CrowdRunnerPlaythrough(benchmark::State& state) {
    bench_support::RunPlaythroughs<autoplay::CrowdRunnerBot>(
        state, scenes::BuildIndexOf(scenes::crowd_runner::kSceneName));
}
BENCHMARK(BM_CrowdRunnerPlaythrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
