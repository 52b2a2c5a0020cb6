// A whole tug-of-war level played headless by its bot, from the start page to the win page:
// simulated seconds per CPU second (target: at least 2000), and the process's peak memory.
#include "autoplay/TugOfWarBot.h"
#include "bench/support/BotPlaythrough.h"
#include "scenes/tug_of_war/TugOfWarScene.h"

namespace {

void BM_TugOfWarPlaythrough(benchmark::State& state) {
    bench_support::RunPlaythroughs<autoplay::TugOfWarBot>(state,
                                                          scenes::BuildIndexOf(scenes::tug_of_war::kSceneName));
}
BENCHMARK(BM_TugOfWarPlaythrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
