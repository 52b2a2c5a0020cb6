#include "platform/core/Engine.h"

#include <algorithm>
#include <cstdio>

namespace engine {

Engine* Engine::current_ = nullptr;

Engine& Engine::Current() {
    if (!current_) current_ = new Engine();
    return *current_;
}

void Engine::Reset() {
    if (!current_) return;
    current_->Shutdown();  // runs while Current() still answers with this engine
    delete current_;
    current_ = nullptr;
}

Engine::Engine() = default;

Engine::~Engine() = default;

void Engine::Shutdown() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    pendingStart_.clear();
    deferredAwake_.clear();
    components_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    objects_.clear();
    systems_.clear();
    systemIndex_.clear();
}

// One frame.
void Engine::Tick(double realDtSec) {
    ++clock_.frameCount;

    // 1. Work posted from other threads (SDK notifications), then this frame's input.
    dispatcher_.Drain();
    input_.Advance(inputSource_ ? inputSource_->Sample() : InputState{});

    // 2. Start of every component that has not started yet.
    RunPendingStarts();

    // 3. Clocks.
    clock_.unscaledDeltaTime = static_cast<float>(realDtSec);
    clock_.realtime += realDtSec;
    clock_.deltaTime = static_cast<float>(std::min(realDtSec, static_cast<double>(clock_.maximumDeltaTime))) *
                       clock_.timeScale;
    clock_.time += clock_.deltaTime;

    // 4. Fixed steps while the accumulator allows: FixedUpdate, then the services (physics).
    clock_.fixedAccumulator += clock_.deltaTime;
    constexpr double kStep = Clock::kFixedDeltaTime;
    while (clock_.fixedAccumulator + 1e-7 >= kStep) {
        clock_.fixedAccumulator -= kStep;
        clock_.inFixedStep = true;
        ForEachRunnable([](Component* c) { c->FixedUpdate(); });
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(Clock::kFixedDeltaTime);
        clock_.inFixedStep = false;
    }

    // 5. Pointer dispatch, Update, routines whose wait is over, then the services (tweens, animators, audio).
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeUpdate();
    ForEachRunnable([](Component* c) { c->Update(); });
    ResumeRoutines();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterUpdate(clock_.deltaTime);

    // 6. LateUpdate; end of frame: deferred destroys, then a requested scene load.
    ForEachRunnable([](Component* c) { c->LateUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterLateUpdate();
    FlushDestroys();
    if (pendingScene_ >= 0) {
        int index = std::exchange(pendingScene_, -1);
        PerformSceneLoad(index);
    }
}

template <typename Fn>
void Engine::ForEachRunnable(Fn&& fn) {
    // Components added during the walk wait for the next frame; destroyed ones leave a null slot.
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enabled_ || c->destroyed_) continue;
        GameObject* go = c->owner_;
        if (!go->activeInHierarchy_ || go->destroyPending_) continue;
        fn(c);
    }
}

void Engine::RunPendingStarts() {
    // Compacted in place, so that a scene with objects that stay inactive allocates nothing here
    // per frame: those still waiting move to the front.
    size_t n = pendingStart_.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        Component* c = pendingStart_[i];
        if (c->destroyed_) continue;
        GameObject* go = c->owner_;
        if (go->destroyPending_) continue;
        if (!c->awoken_ || !c->enabled_ || !go->activeInHierarchy_) {
            pendingStart_[kept++] = c;
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    // Components created by a Start were appended past n: they wait for the next frame.
    pendingStart_.erase(pendingStart_.begin() + static_cast<long>(kept), pendingStart_.begin() + static_cast<long>(n));
}

GameObject* Engine::CreateGameObject(std::string name, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject* go = objects_.back().get();
    if (parent) go->transform_.SetParent(parent, false);
    return go;
}

void Engine::OnComponentAttached(Component* c) {
    components_.push_back(c);
    pendingStart_.push_back(c);
    if (batchDepth_ > 0) {
        c->awakeDeferred_ = true;
        deferredAwake_.push_back(c);
        return;
    }
    if (c->owner_->activeInHierarchy_) WakeComponent(c);
}

void Engine::WakeComponent(Component* c) {
    if (c->destroyed_ || c->owner_->destroyPending_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    if (c->enabled_ && !c->enabledCalled_ && c->owner_->activeInHierarchy_ && !c->destroyed_) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

void Engine::EndBatch() {
    if (--batchDepth_ > 0) return;
    std::vector<Component*> batch;
    batch.swap(deferredAwake_);
    for (Component* c : batch) c->awakeDeferred_ = false;
    for (Component* c : batch)
        if (c->owner_->activeInHierarchy_) WakeComponent(c);
}

void Engine::DestroyObject(GameObject* object, float delaySec) {
    if (!object || !object->alive()) return;
    if (delaySec <= 0) {
        object->destroyPending_ = true;
        object->destroyAt_ = clock_.time;
    } else {
        object->destroyAt_ = clock_.time + delaySec;
    }
    scheduledDestroys_.push_back(object);
}

void Engine::DestroyComponent(Component* component) {
    if (!component || !component->alive()) return;
    componentDestroys_.push_back(component);
}

void Engine::MarkDontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = &object->transform_.root()->gameObject();
    root->dontDestroyOnLoad_ = true;
}

void Engine::DestroyObjectImmediate(GameObject* object) {
    if (!object || !object->alive()) return;
    TearDown(object);
}

void Engine::TearDown(GameObject* root) {
    std::vector<GameObject*> tree;
    std::function<void(GameObject*)> collect = [&](GameObject* go) {
        tree.push_back(go);
        for (Transform* child : go->transform_.children()) collect(&child->gameObject());
    };
    collect(root);
    for (GameObject* go : tree) go->destroyPending_ = true;
    for (GameObject* go : tree)
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    for (GameObject* go : tree)
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            StopRoutinesOf(c);
            if (!c->destroyed_) {
                c->destroyed_ = true;
                if (c->awoken_) c->OnDestroy();
            }
        }
    for (size_t s = 0; s < systems_.size(); ++s)
        for (GameObject* go : tree) systems_[s]->OnObjectDestroyed(*go);
    root->transform_.DetachFromParent();
    for (GameObject* go : tree) {
        go->MarkDead();
        go->transform_.MarkDead();
        for (auto& c : go->components_) c->MarkDead();
        auto it = std::find_if(objects_.begin(), objects_.end(), [go](auto& p) { return p.get() == go; });
        if (it != objects_.end()) {
            graveyard_.push_back(std::move(*it));
            objects_.erase(it);
        }
    }
    componentsDirty_ = true;
}

void Engine::FlushDestroys() {
    // Components first: their objects may still be alive.
    std::vector<Component*> comps;
    comps.swap(componentDestroys_);
    for (Component* c : comps) {
        if (!c->alive() || c->destroyed_) continue;
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        StopRoutinesOf(c);
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
        c->MarkDead();
        auto& list = c->owner_->components_;
        auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
        if (it != list.end()) {
            componentGraveyard_.push_back(std::move(*it));
            list.erase(it);
        }
        componentsDirty_ = true;
    }

    std::vector<GameObject*> due;
    std::vector<GameObject*> later;
    for (GameObject* go : scheduledDestroys_) {
        if (!go->alive()) continue;
        (go->destroyAt_ <= clock_.time + 1e-9 ? due : later).push_back(go);
    }
    scheduledDestroys_.swap(later);
    for (GameObject* go : due)
        if (go->alive()) TearDown(go);
    FreeGraveyard();
}

void Engine::FreeGraveyard() {
    if (!componentsDirty_) return;
    CompactRoutines();
    auto dead = [](Component* c) { return !c->alive(); };
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [&](Component* c) { return !c || dead(c); }),
                      components_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead), pendingStart_.end());
    deferredAwake_.erase(std::remove_if(deferredAwake_.begin(), deferredAwake_.end(), dead), deferredAwake_.end());
    componentGraveyard_.clear();
    graveyard_.clear();
    componentsDirty_ = false;
}

void Engine::LoadSceneNow(int buildIndex) { PerformSceneLoad(buildIndex); }

void Engine::PerformSceneLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        WriteLog(LogLevel::Error, "Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform_.parent() && !o->dontDestroyOnLoad_) roots.push_back(o.get());
    for (GameObject* root : roots)
        if (root->alive()) TearDown(root);
    FreeGraveyard();
    scheduledDestroys_.erase(std::remove_if(scheduledDestroys_.begin(), scheduledDestroys_.end(),
                                            [](GameObject* go) { return !go->alive(); }),
                             scheduledDestroys_.end());

    activeScene_ = buildIndex;
    BeginBatch();
    buildList_[static_cast<size_t>(buildIndex)].build();
    EndBatch();
    for (auto& fn : observers_.sceneLoaded) fn(buildIndex);
}

void Engine::SetTimeScale(float scale) {
    if (scale < 0) scale = 0;
    if (scale == clock_.timeScale) return;
    clock_.timeScale = scale;
    for (auto& fn : observers_.timeScaleChanged) fn(scale);
}

// Routines.

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    RoutineId id = nextRoutineId_++;
    routines_.push_back(RoutineEntry{id, &owner, h});
    // The first step runs at once, inside this call.
    size_t index = routines_.size() - 1;
    routines_[index].running = true;
    h.resume();
    // The vector may have grown while the step ran: find the entry again.
    for (auto& r : routines_)
        if (r.id == id) {
            r.running = false;
            if (h.done()) r.stopped = true;
            break;
        }
    return id;
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id) r.stopped = true;
}

void Engine::StopRoutinesOf(const Component* owner) {
    for (auto& r : routines_)
        if (r.owner == owner) r.stopped = true;
}

void Engine::ResumeRoutines() {
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineEntry& entry = routines_[i];
        if (entry.stopped || entry.running) continue;
        Component* owner = entry.owner;
        if (!owner->alive() || !owner->owner_->activeInHierarchy_) {
            entry.stopped = true;
            continue;
        }
        const RoutineWait& wait = entry.handle.promise().wait;
        if (clock_.frameCount <= wait.afterFrame) continue;
        if (clock_.time + 1e-9 < wait.untilTime) continue;
        if (wait.until && !wait.until()) continue;
        Routine::Handle h = entry.handle;
        RoutineId id = entry.id;
        entry.running = true;
        h.resume();
        RoutineEntry& after = routines_[i];  // re-read: the step may have started routines
        (void)id;
        after.running = false;
        if (h.done()) after.stopped = true;
    }
    CompactRoutines();
}

void Engine::CompactRoutines() {
    auto finished = [](RoutineEntry& r) {
        if (!r.stopped || r.running) return false;
        r.handle.destroy();
        return true;
    };
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), finished), routines_.end());
}

// Log.

int Engine::AddLogSink(LogSink sink) {
    int id = nextSinkId_++;
    logSinks_[id] = std::move(sink);
    return id;
}

void Engine::WriteLog(LogLevel level, std::string_view text) {
    std::string line(text);
    if (logEcho_) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.c_str());
    for (auto& [id, sink] : logSinks_) sink(level, line);
}

}  // namespace engine
