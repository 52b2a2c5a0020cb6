// The per-frame cost of the crowd runner's busiest moment: many animated members, each growing by
// a tween, a few sounds playing, and the desktop mixer's copy of the voices; plus a needle's walk
// along a candy outline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/ProcessReset.h"
#include "platform/spline/SplinePath.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {

std::shared_ptr<AnimatorController> MemberController() {
    auto c = std::make_shared<AnimatorController>("member");
    c->AddParameter("Run", AnimatorParameterType::Bool);
    c->AddState({"Idle", "Stand", 1.0f, true});
    c->AddState({"Run", "Run", 0.6f, true});
    c->AddTransition("Idle", "Run", {When::True("Run")});
    c->AddTransition("Run", "Idle", {When::False("Run")});
    c->AddEvent("Run", 0.5f, "step");
    return c;
}

/// `members` running members with an endless yoyo scale tween each, and `sounds` looping sources.
void BuildCrowd(int members, int sounds) {
    ResetProcess();
    Engine::Current().SetLogEcho(false);
    auto controller = MemberController();
    // The clip and the controller are shared by the whole crowd, so a larger crowd adds per-member
    // state but no further copies of these.
    auto clip = AudioClip::Generate("step", 1.0f, 22050, [](float t) { return std::sin(t * 2000); });
    for (int i = 0; i < members; ++i) {
        GameObject* member = GameObject::Create("member" + std::to_string(i));
        auto* animator = member->AddComponent<Animator>();
        animator->controller = controller;
        animator->SetBool("Run", true);
        // The empty handler keeps the cost of raising the event in the measurement without adding
        // any game work.
        animator->BindEvent("step", [] {});
        Tweens::Scale(member->transform(), {1.2f, 1.2f, 1.2f}, 0.5f).SetLoops(-1, LoopType::Yoyo);
        // Only the first `sounds` members get a source: BM_CrowdFrame asks for 16, so crowds of
        // 50, 200 and 800 carry the same audio load.
        if (i < sounds) {
            auto* source = member->AddComponent<AudioSource>();
            source->clip = clip;
            source->loop = true;
            source->Play();
        }
    }
}

void BM_CrowdFrame(benchmark::State& state) {
    BuildCrowd(static_cast<int>(state.range(0)), 16);
    // Declared outside the loop so that its capacity can be reused from one timed frame to the
    // next.
    std::vector<AudioVoice> voices;
    for (auto _ : state) {
        Engine::Current().Tick(1.0 / 60.0);
        Engine::Current().GetSystem<AudioSystem>().CollectVoices(voices);
        benchmark::DoNotOptimize(voices.data());
    }
    // Items are members, not frames: 60 frames of 200 members count as 12000, which makes the
    // rates of different crowd sizes comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    ResetProcess();
}
BENCHMARK(BM_CrowdFrame)->Arg(50)->Arg(200)->Arg(800);

void BM_NeedleAlongOutline(benchmark::State& state) {
    SplinePath outline;
    outline.closed = false;
    const int points = static_cast<int>(state.range(0));
    for (int i = 0; i < points; ++i) {
        // Dividing by `points` stops one step short of the full turn: 16 points lie 22.5 degrees
        // apart and the last is at 337.5, so the open path never repeats its first point.
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        float r = 1 + 0.3f * std::sin(5 * a);  // a star-like outline
        outline.points.push_back({r * std::cos(a), 0, r * std::sin(a)});
    }
    const float total = outline.length();
    float d = 0;
    for (auto _ : state) {
        // Advances a 600th of the length per pass and returns to 0 rather than step past the end,
        // keeping d between 0 and total.
        d = d + total / 600 > total ? 0 : d + total / 600;
        benchmark::DoNotOptimize(outline.GetPointAtDistance(d));
    }
}
BENCHMARK(BM_NeedleAlongOutline)->Arg(16)->Arg(128);

}  // namespace
