// A whole red-light level played headless by its bot, from the start page to the win page:
// simulated seconds per CPU second (target: at least 1500), and the process's peak memory.
#include "autoplay/RedLightBot.h"
#include "bench/support/BotPlaythrough.h"
#include "scenes/red_light/RedLightScene.h"

namespace {

void BM_RedLightPlaythrough(benchmark::State& state) {
    bench_support::RunPlaythroughs<autoplay::RedLightBot>(state, scenes::BuildIndexOf(scenes::red_light::kSceneName));
}
BENCHMARK(BM_RedLightPlaythrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
