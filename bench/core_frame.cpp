// Cost of the engine's frame: empty, with many updated components, and of a scene reload.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/Engine.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/Time.h"

// Every allocation of this program is counted, to show that a steady frame makes none.
static std::atomic<long long> gAllocations{0};

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC cannot see that these replace the global pair above and takes free() for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr double kFrameSec = 1.0 / 60.0;

/// A component with a little work in Update, as game components have.
class Spinner : public engine::Component {
public:
    float angleDeg = 0;
    void Update() override { angleDeg += 90.0f * engine::Time::deltaTime(); }
};

/// Builds `count` active objects with a Spinner each, plus (when there are any) a few sleeping and
/// doomed ones that the frame has to walk past without work.
void Populate(int count) {
    if (count == 0) return;
    for (int i = 0; i < count; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    for (int i = 0; i < 100; ++i) {
        auto* sleeper = engine::GameObject::Create("sleeper");
        sleeper->AddComponent<Spinner>();
        sleeper->SetActive(false);  // waits for its Start every frame
    }
    engine::Destroy(engine::GameObject::Create("doomed"), 1e6f);  // a destroy that is never due
}

void RunFrames(benchmark::State& state, int components) {
    engine::ResetProcess();
    engine::Engine& e = engine::Engine::Current();
    e.SetLogEcho(false);
    Populate(components);
    for (int i = 0; i < 3; ++i) e.Tick(kFrameSec);  // starts done, lists at their size

    long long allocationsBefore = gAllocations.load();
    for (auto _ : state) e.Tick(kFrameSec);
    long long allocations = gAllocations.load() - allocationsBefore;

    const double frames = static_cast<double>(state.iterations());
    state.counters["per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (components > 0)
        state.counters["per_component"] = benchmark::Counter(frames * components,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    engine::ResetProcess();
}

void BM_EmptyFrame(benchmark::State& state) { RunFrames(state, 0); }
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithUpdatedComponents(benchmark::State& state) { RunFrames(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_FrameWithUpdatedComponents)->Arg(10000);

/// Unloading a scene of N objects and building it again: linear in N.
void BM_SceneReload(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::ResetProcess();
    engine::Engine& e = engine::Engine::Current();
    e.SetBuildList({{"spinners", [count] {
                         for (int i = 0; i < count; i += 2) {
                             auto* parent = engine::GameObject::Create("parent");
                             parent->AddComponent<Spinner>();
                             engine::GameObject::Create("child", &parent->transform())->AddComponent<Spinner>();
                         }
                     }}});
    e.LoadSceneNow(0);
    for (auto _ : state) e.LoadSceneNow(0);
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::ResetProcess();
}
BENCHMARK(BM_SceneReload)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
