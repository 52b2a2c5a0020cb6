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
    delete current_;  // its Shutdown runs while Current() still answers with this engine
    current_ = nullptr;
}

Engine::Engine() = default;

Engine::~Engine() { Shutdown(); }

// Frees everything without farewells: objects (and so components) first, then the services.
void Engine::Shutdown() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    pendingStart_.clear();
    deferredAwake_.clear();
    fixedUpdaters_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    objects_.clear();
    systems_.clear();
    systemIndex_.clear();
}

// One frame.
void Engine::Tick(double realDtSec) {
    ++clock_.frameCount;

    // 1. Work posted from other threads (SDK notifications).
    dispatcher_.Drain();

    // 2. Start of every component that has not started yet.
    RunPendingStarts();

    // 3. This frame's input: what the host feeds (devices, a script, a bot) meets a started scene.
    input_.Advance(inputSource_ ? inputSource_->Sample() : InputState{});

    // 4. Clocks.
    realDtSec = std::max(realDtSec, 0.0);
    clock_.unscaledDeltaTime = static_cast<float>(realDtSec);
    clock_.realtime += realDtSec;
    clock_.deltaTime = static_cast<float>(std::min(realDtSec, static_cast<double>(clock_.maximumDeltaTime))) *
                       clock_.timeScale;
    clock_.time += clock_.deltaTime;

    // 5. Fixed steps while the accumulator allows: FixedUpdate, then the services (physics).
    clock_.fixedAccumulator += clock_.deltaTime;
    constexpr double kStep = Clock::kFixedDeltaTime;
    while (clock_.fixedAccumulator + 1e-7 >= kStep) {
        clock_.fixedAccumulator -= kStep;
        clock_.inFixedStep = true;
        RunFrameHook(fixedUpdaters_, Component::kFixedUpdateHook, &Component::FixedUpdate);
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(Clock::kFixedDeltaTime);
        clock_.inFixedStep = false;
    }

    // 6. Pointer dispatch, Update, routines whose wait is over, then the services (tweens, animators, audio).
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeUpdate();
    RunFrameHook(updaters_, Component::kUpdateHook, &Component::Update);
    ResumeRoutines();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterUpdate(clock_.deltaTime);

    // 7. LateUpdate; end of frame: deferred destroys, then a requested scene load.
    RunFrameHook(lateUpdaters_, Component::kLateUpdateHook, &Component::LateUpdate);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterLateUpdate();
    FlushDestroys();
    if (pendingScene_ >= 0) {
        int index = std::exchange(pendingScene_, -1);
        PerformSceneLoad(index);
    }
}

void Engine::RunFrameHook(std::vector<Component*>& runners, std::uint8_t hookBit, void (Component::*hook)()) {
    // Components started during the walk wait for the next frame; destroyed ones keep their memory
    // until the end of the frame and are skipped.
    bool foundEmpty = false;
    for (size_t i = 0, n = runners.size(); i < n; ++i) {
        Component* c = runners[i];
        if (!c->enabled_ || c->beingDestroyed() || !c->owner_->activeInHierarchy_) continue;
        (c->*hook)();
        foundEmpty = foundEmpty || (c->emptyFrameHooks_ & hookBit);
    }
    if (foundEmpty) std::erase_if(runners, [hookBit](const Component* c) { return (c->emptyFrameHooks_ & hookBit) != 0; });
}

void Engine::RunPendingStarts() {
    // Nothing that lets a component start has happened since the last look: none can.
    if (!startsMayBeDue_) return;
    startsMayBeDue_ = false;
    // Compacted in place: the started leave, the rest keep their order. Components created by a
    // Start are appended behind `n` and wait for the next frame.
    size_t n = pendingStart_.size(), kept = 0;
    bool startedAny = false;
    for (size_t i = 0; i < n; ++i) {
        Component* c = pendingStart_[i];
        if (c->destroyed_) continue;
        if (!c->awoken_ || !c->enabled_ || c->beingDestroyed() || !c->owner_->activeInHierarchy_) {
            pendingStart_[kept++] = c;  // a pending destroy may still be undone by moving out of its parent
            continue;
        }
        c->started_ = true;
        for (auto* runners : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) runners->push_back(c);
        startedAny = true;
        c->Start();
    }
    pendingStart_.erase(pendingStart_.begin() + static_cast<long>(kept), pendingStart_.begin() + static_cast<long>(n));
    // A component that waited for its object to become active starts after younger ones.
    if (!startedAny) return;
    auto byCreation = [](const Component* a, const Component* b) { return a->creationSerial_ < b->creationSerial_; };
    for (auto* runners : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) std::sort(runners->begin(), runners->end(), byCreation);
}

GameObject* Engine::CreateGameObject(std::string name, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject* go = objects_.back().get();
    if (parent) go->transform_.SetParent(parent, false);
    return go;
}

void Engine::OnComponentAttached(Component* c) {
    c->creationSerial_ = nextComponentSerial_++;
    pendingStart_.push_back(c);
    NoteStartsMayBeDue();
    if (batchDepth_ > 0) {
        c->awakeDeferred_ = true;
        deferredAwake_.push_back(c);
        return;
    }
    if (c->owner_->activeInHierarchy_) WakeComponent(c);
}

void Engine::WakeComponent(Component* c) {
    NoteStartsMayBeDue();
    if (c->beingDestroyed()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Awake may have destroyed or deactivated the object.
    if (c->enabled_ && !c->enabledCalled_ && c->owner_->activeInHierarchy_ && !c->beingDestroyed()) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

void Engine::EndBatch() {
    if (batchDepth_ == 0) return;  // unbalanced: nothing was begun
    if (--batchDepth_ > 0) return;
    std::vector<Component*> batch;
    batch.swap(deferredAwake_);
    for (Component* c : batch) c->awakeDeferred_ = false;
    for (Component* c : batch)
        if (c->owner_->activeInHierarchy_) WakeComponent(c);
}

void Engine::DestroyObject(GameObject* object, float delaySec) {
    if (!object || !object->alive() || object->tornDown_) return;
    if (delaySec <= 0) {
        object->destroyRequested_ = true;
        object->RefreshDestroyPending();
    }
    scheduledDestroys_.push_back({object, clock_.time + std::max(delaySec, 0.0f)});
}

void Engine::DestroyComponent(Component* component) {
    if (!component || !component->alive() || component->destroyPending_ || component->destroyed_) return;
    component->destroyPending_ = true;
    componentDestroys_.push_back(component);
}

void Engine::MarkDontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = &object->transform_.root()->gameObject();
    root->dontDestroyOnLoad_ = true;
}

void Engine::DestroyObjectImmediate(GameObject* object) {
    if (!object || !object->alive() || object->tornDown_) return;
    TearDown(object);
    SweepDeadObjects();
}

/// The object and its descendants, depth first, parents before children.
static void CollectTree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* child : go.transform().children()) CollectTree(child->gameObject(), out);
}

void Engine::TearDown(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(*root, tree);
    for (GameObject* go : tree) {
        go->tornDown_ = true;
        go->destroyPending_ = true;
    }
    // Farewells: OnDisable of the whole tree before any OnDestroy.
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
            if (!c->destroyed_) {
                c->destroyed_ = true;
                if (c->awoken_) c->OnDestroy();
            }
        }
    // Routines of the tree, including any a farewell started, are never resumed.
    for (RoutineEntry& r : routines_)
        if (!r.stopped && r.owner->owner_->tornDown_) r.stopped = true;
    for (size_t s = 0; s < systems_.size(); ++s)
        for (GameObject* go : tree) systems_[s]->OnObjectDestroyed(*go);
    root->transform_.DetachFromParent();
    for (GameObject* go : tree) {
        go->MarkDead();
        go->transform_.MarkDead();
        for (auto& c : go->components_) c->MarkDead();
    }
    objectsToSweep_ = true;
    graveyardDirty_ = true;
}

void Engine::SweepDeadObjects() {
    if (!objectsToSweep_) return;  // a frame in which nothing died costs no pass over the scene
    objectsToSweep_ = false;
    size_t kept = 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]->alive())
            graveyard_.push_back(std::move(objects_[i]));
        else if (kept++ != i)
            objects_[kept - 1] = std::move(objects_[i]);
    }
    objects_.resize(kept);
}

void Engine::EndComponent(Component* c) {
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
    graveyardDirty_ = true;
}

void Engine::FlushDestroys() {
    // Farewells may destroy more: pass after pass until nothing is due, so that everything destroyed
    // this frame reads as null once the frame is over.
    for (;;) {
        dueComponents_.swap(componentDestroys_);  // componentDestroys_ is left empty
        size_t kept = 0;
        for (const ScheduledDestroy& d : scheduledDestroys_) {
            if (!d.object->alive()) continue;  // died with a parent or at once
            if (d.dueTime <= clock_.time + 1e-9)
                dueObjects_.push_back(d.object);
            else
                scheduledDestroys_[kept++] = d;
        }
        scheduledDestroys_.resize(kept);
        if (dueComponents_.empty() && dueObjects_.empty()) break;

        // Components first: their objects may live on.
        for (Component* c : dueComponents_)
            if (c->alive() && !c->destroyed_) EndComponent(c);
        for (GameObject* go : dueObjects_)
            if (go->alive() && !go->tornDown_) TearDown(go);
        dueComponents_.clear();
        dueObjects_.clear();
    }
    SweepDeadObjects();
    FreeGraveyard();
}

void Engine::FreeGraveyard() {
    if (!graveyardDirty_) return;
    CompactRoutines();
    auto dead = [](const Object* o) { return !o->alive(); };
    for (auto* runners : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) std::erase_if(*runners, dead);
    std::erase_if(pendingStart_, dead);
    std::erase_if(deferredAwake_, dead);
    std::erase_if(componentDestroys_, dead);
    std::erase_if(scheduledDestroys_, [](const ScheduledDestroy& d) { return !d.object->alive(); });
    componentGraveyard_.clear();
    graveyard_.clear();
    graveyardDirty_ = false;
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
        if (root->alive() && !root->tornDown_) TearDown(root);
    SweepDeadObjects();
    FreeGraveyard();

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
    if (!routine) return 0;
    GameObject& go = *owner.owner_;
    if (owner.destroyed_ || go.tornDown_ || !go.activeInHierarchy_) {
        WriteLog(LogLevel::Warning, "Coroutine couldn't be started because the game object \"" + go.name + "\" is " +
                                        (go.activeInHierarchy_ ? "being destroyed" : "inactive"));
        return 0;  // the routine is freed unstarted
    }
    Routine::Handle h = routine.Release();
    RoutineId id = nextRoutineId_++;
    routines_.push_back(RoutineEntry{id, &owner, h});
    // The first step runs at once, inside this call.
    routines_.back().running = true;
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
        if (owner->beingDestroyed() || !owner->owner_->activeInHierarchy_) {
            entry.stopped = true;
            continue;
        }
        const RoutineWait& wait = entry.handle.promise().wait;
        if (clock_.frameCount <= wait.afterFrame) continue;
        if (clock_.time + 1e-9 < wait.untilTime) continue;
        if (wait.until && !wait.until()) continue;
        Routine::Handle h = entry.handle;
        entry.running = true;
        h.resume();
        RoutineEntry& after = routines_[i];  // re-read: the step may have started routines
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

void Engine::RemoveLogSink(int id) {
    if (logDepth_ > 0)
        removedSinks_.push_back(id);  // the sink may be the one running
    else
        logSinks_.erase(id);
}

void Engine::WriteLog(LogLevel level, std::string_view text) {
    std::string line(text);
    if (logEcho_) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.c_str());
    const int newest = nextSinkId_ - 1;
    ++logDepth_;
    for (auto it = logSinks_.begin(); it != logSinks_.end() && it->first <= newest; ++it)
        if (std::find(removedSinks_.begin(), removedSinks_.end(), it->first) == removedSinks_.end())
            it->second(level, line);
    if (--logDepth_ > 0) return;
    for (int id : removedSinks_) logSinks_.erase(id);
    removedSinks_.clear();
}

}  // namespace engine
