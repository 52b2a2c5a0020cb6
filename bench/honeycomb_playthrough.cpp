// A whole honeycomb level played headless by its bot, from the begin page to the complete page:
// simulated seconds per CPU second (target: at least 1500), and the process's peak memory.
#include "autoplay/HoneycombBot.h"
#include "bench/support/BotPlaythrough.h"
#include "scenes/honeycomb/HoneycombScene.h"

namespace {

void BM_HoneycombPlaythrough(benchmark::State& state) {
    bench_support::RunPlaythroughs<autoplay::HoneycombBot>(state,
                                                           scenes::BuildIndexOf(scenes::honeycomb::kSceneName));
}
BENCHMARK(BM_HoneycombPlaythrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
