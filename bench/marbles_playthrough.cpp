// Marbles duels played headless by the level's bot, from the start page to the win or fail page, for
// seeds 1 to 200: simulated seconds per CPU second (target: at least 1500), the bot's share
// of duels won (wins_per_play; target: at least 0.70) and the process's peak memory.
#include "autoplay/MarblesBot.h"
#include "bench/support/BotPlaythrough.h"
#include "scenes/marbles/MarblesScene.h"

namespace {

void BM_MarblesPlaythrough(benchmark::State& state) {
    bench_support::RunPlaythroughs<autoplay::MarblesBot>(state, scenes::BuildIndexOf(scenes::marbles::kSceneName));
}
BENCHMARK(BM_MarblesPlaythrough)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

}  // namespace
