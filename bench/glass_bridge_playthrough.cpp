// A whole glass-bridge level played headless by its bot, from the start page to the win page:
// simulated seconds per CPU second (target: at least 1500), and the process's peak memory.
#include "autoplay/GlassBridgeBot.h"
#include "bench/support/BotPlaythrough.h"
#include "scenes/glass_bridge/GlassBridgeScene.h"

namespace {

void BM_GlassBridgePlaythrough(benchmark::State& state) {
    bench_support::RunPlaythroughs<autoplay::GlassBridgeBot>(state, scenes::BuildIndexOf(scenes::glass_bridge::kSceneName));
}
BENCHMARK(BM_GlassBridgePlaythrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
