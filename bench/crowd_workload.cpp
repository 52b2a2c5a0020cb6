// A crowd-runner stress scene on our engine (not the level: the same mechanics at scale), so that
// it can be raced against the same workload written for another engine:
// - an anchor runs along +z at 10 units/s, its x = clamp(4.5 sin(2πt/5), -3.5, 3.5);
// - N crowd members, kinematic children of the anchor, each a sphere of radius 0.3 on "Player",
//   in a seeded random square of side 0.3·√N around it; they move only because the anchor moves;
// - 10 gate pairs at z = 30, 60, ... 300: two trigger boxes each (the track's left and right
//   halves, 0.5 deep, 3 high) that see only "Player"; every enter counts, the first applies the pair;
// - 8 squads of 10 enemies at z = 40, 80, ... 320 (±3 in x, ±1.5 in z), kinematic spheres of
//   radius 0.3 on "Enemy";
// - every frame a sphere overlap of radius 7 at the anchor, masked to "Enemy", wakes every squad it
//   hits; a woken enemy chases a random living member at 8 + 5t units/s (t since it woke), picks
//   another when its target is gone, waits while the crowd is empty; on contact (distance < 0.3)
//   the enemy is destroyed and the member goes back to the pool, out of the physics world;
// - 3600 frames of 1/60 s (3000 physics steps), the run going on after the crowd is empty.
// One run per iteration; frame times are each engine frame (physics steps, Update, end of frame).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/ProcessReset.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kFrames = 3600;
constexpr double kFrameSec = 1.0 / 60.0;
constexpr std::uint32_t kSeed = 12345;

constexpr float kTrackHalf = 3.5f;
constexpr float kRunSpeed = 10.0f;
constexpr float kSteerAmplitude = 4.5f;
constexpr float kSteerPeriodSec = 5.0f;
constexpr float kMemberRadius = 0.3f;
constexpr float kSpacing = 0.3f;  // the crowd's square has side kSpacing·√N
constexpr float kQueryRadius = 7.0f;
constexpr float kEnemyRadius = 0.3f;
constexpr float kContactDistance = 0.3f;
constexpr float kEnemySpeed = 8.0f;         // units per second when it wakes
constexpr float kEnemyAcceleration = 5.0f;  // units per second, per second awake

constexpr int kGatePairs = 10;
constexpr float kGateSpacing = 30.0f;
constexpr float kGateDepth = 0.5f;
constexpr float kGateHeight = 3.0f;
constexpr int kSquads = 8;
constexpr int kSquadSize = 10;
constexpr float kSquadSpacing = 40.0f;
constexpr float kSquadHalfX = 3.0f;
constexpr float kSquadHalfZ = 1.5f;

struct Counters {
    int gateEnters = 0;
    int gateApplications = 0;
    int squadsWoken = 0;
    int enemiesKilled = 0;
    long long queryHits = 0;
};

/// One half of a gate pair: counts every enter, and the pair's first enter applies it.
class GateHalf final : public engine::Component {
public:
    Counters* counters = nullptr;
    bool* pairApplied = nullptr;

    void OnTriggerEnter(engine::Collider&) override {
        ++counters->gateEnters;
        if (*pairApplied) return;
        *pairApplied = true;
        ++counters->gateApplications;
    }
};

/// Which squad an enemy belongs to, for the query's hits.
class SquadMember final : public engine::Component {
public:
    int squad = 0;
};

struct Member {
    GameObject* object;
    int crowdSlot;  // index in the living crowd, -1 once pooled
};

struct Chaser {
    GameObject* enemy;
    int target;  // a member, or -1
    float awakeSec;
};

/// The game step, every frame: runs the anchor, wakes squads, moves the chasers.
class CrowdRun final : public engine::Component {
public:
    Counters counters;
    GameObject* anchor = nullptr;
    std::vector<Member> members;
    std::vector<int> crowd;  // living members; a lost one is swapped out
    std::vector<int> pool;   // the lost members, in the order they left
    std::vector<std::vector<GameObject*>> squads;
    std::vector<bool> squadAwake;
    std::array<bool, kGatePairs> gateApplied{};
    std::vector<Chaser> chasers;
    std::mt19937 random{kSeed + 1};
    engine::LayerMask enemyMask;
    double timeSec = 0;

    void Update() override {
        float dt = static_cast<float>(kFrameSec);
        timeSec += kFrameSec;
        float steer = kSteerAmplitude * static_cast<float>(std::sin(2 * std::numbers::pi * timeSec / kSteerPeriodSec));
        Vector3 p = anchor->transform().position();
        p.z += kRunSpeed * dt;
        p.x = std::clamp(steer, -kTrackHalf, kTrackHalf);
        anchor->transform().set_position(p);

        engine::Physics::OverlapSphere(p, kQueryRadius, hits_, enemyMask);
        for (engine::Collider* hit : hits_) {
            ++counters.queryHits;
            auto* enemy = hit->GetComponent<SquadMember>();
            if (enemy && !squadAwake[static_cast<size_t>(enemy->squad)]) Wake(enemy->squad);
        }

        for (size_t i = chasers.size(); i-- > 0;) {
            Chaser& chaser = chasers[i];
            if (chaser.target < 0 || members[static_cast<size_t>(chaser.target)].crowdSlot < 0)
                chaser.target = RandomMember();
            if (chaser.target >= 0) Chase(i, dt);
        }
    }

private:
    std::vector<engine::Collider*> hits_;

    void Wake(int squad) {
        squadAwake[static_cast<size_t>(squad)] = true;
        ++counters.squadsWoken;
        for (GameObject* enemy : squads[static_cast<size_t>(squad)]) chasers.push_back({enemy, RandomMember(), 0});
    }

    int RandomMember() {
        if (crowd.empty()) return -1;
        std::uniform_int_distribution<size_t> pick(0, crowd.size() - 1);
        return crowd[pick(random)];
    }

    void Chase(size_t i, float dt) {
        Chaser& chaser = chasers[i];
        float speed = kEnemySpeed + kEnemyAcceleration * chaser.awakeSec;
        chaser.awakeSec += dt;
        Member& target = members[static_cast<size_t>(chaser.target)];
        Vector3 targetPosition = target.object->transform().position();
        engine::Transform& enemy = chaser.enemy->transform();
        Vector3 position = enemy.position();
        Vector3 toTarget = targetPosition - position;
        float distance = toTarget.magnitude();
        float step = speed * dt;
        position = step >= distance ? targetPosition : position + toTarget * (step / distance);
        enemy.set_position(position);
        if (Vector3::Distance(position, targetPosition) >= kContactDistance) return;
        LoseMember(chaser.target);
        engine::Destroy(chaser.enemy);
        ++counters.enemiesKilled;
        chasers[i] = chasers.back();
        chasers.pop_back();
    }

    void LoseMember(int id) {
        Member& member = members[static_cast<size_t>(id)];
        int last = crowd.back();
        crowd[static_cast<size_t>(member.crowdSlot)] = last;
        members[static_cast<size_t>(last)].crowdSlot = member.crowdSlot;
        crowd.pop_back();
        member.crowdSlot = -1;
        member.object->SetActive(false);  // back to the pool: out of the physics world
        pool.push_back(id);
    }
};

/// Builds the scene in a fresh engine; the returned component runs it.
CrowdRun& BuildScene(int crowdSize) {
    engine::ResetProcess();
    engine::Engine::Current().SetLogEcho(false);
    int player = engine::LayerMask::NameToLayer("Player");
    int enemyLayer = engine::LayerMask::NameToLayer("Enemy");
    int gateLayer = engine::LayerMask::Define("Gate");
    // Gates see only the crowd.
    for (int layer = 0; layer < engine::LayerCollisionMatrix::kLayers; ++layer)
        if (layer != player) engine::Physics::IgnoreLayerCollision(gateLayer, layer);

    std::mt19937 random{kSeed};
    auto uniform = [&random](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };

    auto* run = GameObject::Create("run")->AddComponent<CrowdRun>();
    run->enemyMask = engine::LayerMask(1u << enemyLayer);
    run->anchor = GameObject::Create("anchor");
    float side = kSpacing * std::sqrt(static_cast<float>(crowdSize));
    for (int i = 0; i < crowdSize; ++i) {
        GameObject* member = GameObject::Create("member", &run->anchor->transform());
        member->layer = player;
        member->transform().set_localPosition({uniform(-0.5f, 0.5f) * side, 0, uniform(-0.5f, 0.5f) * side});
        member->AddComponent<engine::SphereCollider>()->radius = kMemberRadius;
        member->AddComponent<engine::Rigidbody>()->isKinematic = true;
        run->members.push_back({member, i});
        run->crowd.push_back(i);
    }

    for (int g = 0; g < kGatePairs; ++g) {
        float z = kGateSpacing * static_cast<float>(g + 1);
        for (float side : {-1.0f, 1.0f}) {
            GameObject* half = GameObject::Create("gate");
            half->layer = gateLayer;
            half->transform().set_position({side * kTrackHalf / 2, 0, z});
            auto* box = half->AddComponent<engine::BoxCollider>();
            box->size = {kTrackHalf, kGateHeight, kGateDepth};
            box->isTrigger = true;
            auto* gate = half->AddComponent<GateHalf>();
            gate->counters = &run->counters;
            gate->pairApplied = &run->gateApplied[static_cast<size_t>(g)];
        }
    }

    GameObject* enemies = GameObject::Create("enemies");
    for (int q = 0; q < kSquads; ++q) {
        float z = kSquadSpacing * static_cast<float>(q + 1);
        run->squads.emplace_back();
        run->squadAwake.push_back(false);
        for (int e = 0; e < kSquadSize; ++e) {
            GameObject* enemy = GameObject::Create("enemy", &enemies->transform());
            enemy->layer = enemyLayer;
            enemy->transform().set_position({uniform(-kSquadHalfX, kSquadHalfX), 0, z + uniform(-kSquadHalfZ, kSquadHalfZ)});
            enemy->AddComponent<engine::SphereCollider>()->radius = kEnemyRadius;
            enemy->AddComponent<engine::Rigidbody>()->isKinematic = true;
            enemy->AddComponent<SquadMember>()->squad = q;
            run->squads.back().push_back(enemy);
        }
    }
    return *run;
}

double Percentile(std::vector<double> sorted, double fraction) {
    return sorted[static_cast<size_t>(std::floor(fraction * static_cast<double>(sorted.size() - 1)))];
}

void BM_CrowdWorkload(benchmark::State& state) {
    int crowdSize = static_cast<int>(state.range(0));
    std::vector<double> frameUs;
    frameUs.reserve(kFrames * 3);
    Counters counters;
    int crowdLeft = 0;
    float anchorZ = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CrowdRun& run = BuildScene(crowdSize);
        engine::Engine& e = engine::Engine::Current();
        state.ResumeTiming();
        using Clock = std::chrono::steady_clock;
        for (int frame = 0; frame < kFrames; ++frame) {
            auto start = Clock::now();
            e.Tick(kFrameSec);
            frameUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        state.PauseTiming();
        counters = run.counters;
        crowdLeft = static_cast<int>(run.crowd.size());
        anchorZ = run.anchor->transform().position().z;
        engine::ResetProcess();
        state.ResumeTiming();
    }
    double mean = 0;
    for (double us : frameUs) mean += us;
    mean /= static_cast<double>(frameUs.size());
    std::sort(frameUs.begin(), frameUs.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frame_us_mean"] = mean;
    state.counters["frame_us_p50"] = Percentile(frameUs, 0.50);
    state.counters["frame_us_p99"] = Percentile(frameUs, 0.99);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    state.counters["crowd_left"] = crowdLeft;
    state.counters["enemies_killed"] = counters.enemiesKilled;
    state.counters["squads_woken"] = counters.squadsWoken;
    state.counters["gate_enters"] = counters.gateEnters;
    state.counters["gate_applications"] = counters.gateApplications;
    state.counters["query_hits"] = static_cast<double>(counters.queryHits);
    state.counters["anchor_z"] = anchorZ;
}
BENCHMARK(BM_CrowdWorkload)->Arg(100)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
