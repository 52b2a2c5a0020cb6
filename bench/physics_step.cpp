// The cost of a physics step through our layer and through Bullet directly, on the same scene:
// 1,000 dynamic spheres resting on a floor, 200 static trigger boxes over them. Once settled the
// spheres sleep; the "Awake" variants wake every body before every step in both worlds (as a change
// of gravity does), so that they are simulated and written back. Also ray casts and sphere overlaps
// per second in that scene, each beside the same query in plain Bullet.
#include <benchmark/benchmark.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProcessReset.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using engine::Vector3;

constexpr int kBodies = 1000;
constexpr int kTriggers = 200;
constexpr int kGrid = 32;          // bodies per row
constexpr float kSpacing = 1.5f;   // world units between bodies
constexpr float kStepSec = 0.02f;
constexpr int kSettleSteps = 250;  // before measuring: bodies have landed and fallen asleep, contacts are steady

Vector3 BodyPosition(int i) {
    // Rows of spheres, every third one dropped from a little higher.
    return {static_cast<float>(i % kGrid) * kSpacing, 0.5f + 0.5f * static_cast<float>(i % 3),
            static_cast<float>(i / kGrid) * kSpacing};
}

Vector3 TriggerPosition(int i) {
    // Spread over the bodies; each covers a few of them.
    return {static_cast<float>((i * 7) % kGrid) * kSpacing, 1, static_cast<float>((i * 13) % kGrid) * kSpacing};
}

constexpr float kTriggerEdge = 3;
constexpr float kFloorEdge = kGrid * kSpacing * 2;

/// The scene through our layer, in a fresh engine.
struct OurScene {
    OurScene() {
        engine::ResetProcess();
        world = &engine::Engine::Current().GetSystem<engine::PhysicsWorld>();
        auto* floor = engine::GameObject::Create("floor")->AddComponent<engine::BoxCollider>();
        floor->transform().set_position({kFloorEdge / 4, -0.5f, kFloorEdge / 4});
        floor->size = {kFloorEdge, 1, kFloorEdge};
        for (int i = 0; i < kBodies; ++i) {
            engine::GameObject* go = engine::GameObject::Create("body");
            go->transform().set_position(BodyPosition(i));
            go->AddComponent<engine::SphereCollider>();
            go->AddComponent<engine::Rigidbody>();
            bodies.push_back(go);
        }
        for (int i = 0; i < kTriggers; ++i) {
            engine::GameObject* go = engine::GameObject::Create("trigger");
            go->transform().set_position(TriggerPosition(i));
            auto* box = go->AddComponent<engine::BoxCollider>();
            box->size = {kTriggerEdge, kTriggerEdge, kTriggerEdge};
            box->isTrigger = true;
            triggers.push_back(go);
        }
        for (int i = 0; i < kSettleSteps; ++i) Step();
    }
    ~OurScene() { engine::ResetProcess(); }
    void Step() { world->FixedStep(kStepSec); }
    /// Wakes every body, as a change of gravity does.
    void WakeAll() { engine::Physics::set_gravity(engine::Physics::gravity()); }

    engine::PhysicsWorld* world = nullptr;
    std::vector<engine::GameObject*> bodies;
    std::vector<engine::GameObject*> triggers;
};

/// The same scene in plain Bullet, set up as our layer sets up its bodies (they sleep alike).
struct RawScene {
    RawScene() : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(kFloorEdge / 2, 0.5f, kFloorEdge / 2)));
        AddStatic(shapes.back().get(), {kFloorEdge / 4, -0.5f, kFloorEdge / 4}, false);
        for (int i = 0; i < kBodies; ++i) {
            shapes.push_back(std::make_unique<btSphereShape>(0.5f));
            btVector3 inertia;
            shapes.back()->calculateLocalInertia(1, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shapes.back().get(), inertia);
            auto body = std::make_unique<btRigidBody>(info);
            Vector3 p = BodyPosition(i);
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            body->setSleepingThresholds(0.05f, 0.1f);
            body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
            world.addRigidBody(body.get());
            bodies.push_back(std::move(body));
        }
        for (int i = 0; i < kTriggers; ++i) {
            float half = kTriggerEdge / 2;
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(half, half, half)));
            AddStatic(shapes.back().get(), TriggerPosition(i), true);
        }
        for (int i = 0; i < kSettleSteps; ++i) Step();
    }
    ~RawScene() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
        for (auto& object : statics) world.removeCollisionObject(object.get());
    }
    void AddStatic(btCollisionShape* shape, Vector3 p, bool trigger) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        int flags = btCollisionObject::CF_STATIC_OBJECT | (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
        object->setCollisionFlags(flags);
        world.addCollisionObject(object.get());
        object->forceActivationState(ISLAND_SLEEPING);
        statics.push_back(std::move(object));
    }
    void Step() { world.stepSimulation(kStepSec, 0, kStepSec); }
    void WakeAll() {
        for (auto& body : bodies) body->activate(true);
        world.setGravity(world.getGravity());
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
};

// Not inlined, so that an instruction count can be taken of the steps alone
// (valgrind --tool=callgrind --toggle-collect='*StepMeasured*').
template <typename Scene>
[[gnu::noinline]] void StepMeasured(Scene& scene, bool awake) {
    if (awake) scene.WakeAll();
    scene.Step();
}

template <typename Scene>
void Steps(benchmark::State& state, bool awake) {
    Scene scene;
    for (auto _ : state) StepMeasured(scene, awake);
}
void BM_StepOurLayer(benchmark::State& state, bool awake) { Steps<OurScene>(state, awake); }
void BM_StepRawBullet(benchmark::State& state, bool awake) { Steps<RawScene>(state, awake); }
BENCHMARK_CAPTURE(BM_StepOurLayer, Asleep, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StepRawBullet, Asleep, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StepOurLayer, Awake, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StepRawBullet, Awake, true)->Unit(benchmark::kMillisecond);

/// Both side by side, step for step, so that the ratio compares the same moments of the scene.
void BM_StepOverheadRatio(benchmark::State& state, bool awake) {
    OurScene ours;
    RawScene raw;
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTotal{}, rawTotal{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        StepMeasured(ours, awake);
        auto t1 = Clock::now();
        StepMeasured(raw, awake);
        auto t2 = Clock::now();
        oursTotal += t1 - t0;
        rawTotal += t2 - t1;
    }
    auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["ours_ms"] = ms(oursTotal);
    state.counters["raw_ms"] = ms(rawTotal);
    state.counters["ratio"] = ms(oursTotal) / ms(rawTotal);
}
BENCHMARK_CAPTURE(BM_StepOverheadRatio, Asleep, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StepOverheadRatio, Awake, true)->Unit(benchmark::kMillisecond);

/// Random points over the scene, the same sequence every run.
class Points {
public:
    Vector3 Next(float y) {
        std::uniform_real_distribution<float> span(0, kGrid * kSpacing);
        return {span(random_), y, span(random_)};
    }

private:
    std::mt19937 random_{12345};
};

void BM_RaycastDown(benchmark::State& state) {
    OurScene scene;
    Points points;
    engine::RaycastHit hit;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Physics::Raycast(points.Next(10), {0, -1, 0}, hit, 20));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastDown);

/// A ray 20 units down from `p` in plain Bullet, cast as our layer casts it.
bool RawRaycastDown(RawScene& scene, Vector3 p) {
    btVector3 from(p.x, p.y, p.z), to(p.x, p.y - 20, p.z);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    callback.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    scene.world.rayTest(from, to, callback);
    return callback.hasHit();
}

void BM_RaycastDownRawBullet(benchmark::State& state) {
    RawScene scene;
    Points points;
    for (auto _ : state) benchmark::DoNotOptimize(RawRaycastDown(scene, points.Next(10)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastDownRawBullet);

/// Code moved a transform before every ray: the ray first syncs the shape written.
void BM_RaycastAfterATransformWrite(benchmark::State& state) {
    OurScene scene;
    Points points;
    engine::RaycastHit hit;
    engine::Transform& moved = scene.triggers.front()->transform();
    float y = 1;
    for (auto _ : state) {
        moved.set_position({0, y = -y, 0});
        benchmark::DoNotOptimize(engine::Physics::Raycast(points.Next(10), {0, -1, 0}, hit, 20));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastAfterATransformWrite);

/// The same in plain Bullet: one static object moved (its bounds updated), then the ray.
void BM_RaycastAfterATransformWriteRawBullet(benchmark::State& state) {
    RawScene scene;
    Points points;
    btCollisionObject& moved = *scene.statics[1];  // the first trigger
    float y = 1;
    for (auto _ : state) {
        moved.getWorldTransform().setOrigin(btVector3(0, y = -y, 0));
        scene.world.updateSingleAabb(&moved);
        benchmark::DoNotOptimize(RawRaycastDown(scene, points.Next(10)));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastAfterATransformWriteRawBullet);

void BM_OverlapSphere(benchmark::State& state) {
    OurScene scene;
    Points points;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Physics::OverlapSphere(points.Next(0.5f), 1.0f).size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapSphere);

/// Into a list the caller keeps: no allocation once it has grown.
void BM_OverlapSphereIntoAList(benchmark::State& state) {
    OurScene scene;
    Points points;
    std::vector<engine::Collider*> found;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Physics::OverlapSphere(points.Next(0.5f), 1.0f, found));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapSphereIntoAList);

/// Every object touching the sphere, as Bullet's contact test finds them.
class RawOverlaps final : public btCollisionWorld::ContactResultCallback {
public:
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() <= 0) ++count;
        return 0;
    }
    int count = 0;
};

void BM_OverlapSphereRawBullet(benchmark::State& state) {
    RawScene scene;
    Points points;
    btSphereShape sphere(1.0f);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    for (auto _ : state) {
        Vector3 p = points.Next(0.5f);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        RawOverlaps overlaps;
        scene.world.contactTest(&probe, overlaps);
        benchmark::DoNotOptimize(overlaps.count);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapSphereRawBullet);

}  // namespace
