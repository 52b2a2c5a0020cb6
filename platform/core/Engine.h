// Engine: owns every object, component, routine and service, and runs one frame per Tick.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"

namespace engine {

/// Clocks of one engine. Process-lived: they run on across scene loads.
struct Clock {
    static constexpr float kFixedDeltaTime = 0.02f;
    double time = 0;          // game time, seconds
    float deltaTime = 0;      // this frame's game-time step
    float unscaledDeltaTime = 0;
    double realtime = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    double fixedAccumulator = 0;
    bool inFixedStep = false;
    long long frameCount = 0;
};

/// A sound that has just started: the clip's name and how it plays.
struct SoundStart {
    const std::string& clip;
    float volume;
    float pitch;
    bool loop;
};

/// Hooks for hosts (the trace, tests) that watch the game without taking part in it.
struct EngineObservers {
    std::vector<std::function<void(const SoundStart& sound)>> soundStarted;
    std::vector<std::function<void(GameObject&, bool active)>> activeChanged;
    std::vector<std::function<void(int buildIndex)>> sceneLoaded;
    std::vector<std::function<void(float timeScale)>> timeScaleChanged;
    /// A button clicked (its listeners are about to run): where a click's sound is hooked.
    std::vector<std::function<void(GameObject& button)>> buttonClicked;
};

class Engine {
public:
    /// The engine of this process, created on first use.
    static Engine& Current();
    /// Discards the current engine and everything it owns; the next Current() starts afresh.
    static void Reset();

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame of `realDtSec` seconds of wall-clock time.
    void Tick(double realDtSec);
    /// For hosts and tests, outside a frame: unload and build the scene at once.
    void LoadSceneNow(int buildIndex);

    // Services.
    RandomGenerator& random() { return random_; }
    const InputFrame& input() const { return input_; }
    void SetInputSource(std::shared_ptr<InputSource> source) { inputSource_ = std::move(source); }
    MainThreadDispatcher& dispatcher() { return dispatcher_; }
    EngineObservers& observers() { return observers_; }
    Clock& clock() { return clock_; }
    void SetTimeScale(float scale);

    /// The engine's service of type S, created on first use.
    template <typename S>
    S& GetSystem() {
        auto it = systemIndex_.find(std::type_index(typeid(S)));
        if (it != systemIndex_.end()) return static_cast<S&>(*systems_[it->second]);
        auto system = std::make_unique<S>();
        S& ref = *system;
        systemIndex_[std::type_index(typeid(S))] = systems_.size();
        systems_.push_back(std::move(system));
        return ref;
    }

    // Objects.
    GameObject* CreateGameObject(std::string name, Transform* parent);
    /// Objects in creation order. An object destroyed at once leaves the list when DestroyImmediate
    /// returns; during farewells the dying are still listed (with destroyPending set).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    /// Components created between Begin and End are woken together when the outermost batch ends.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    /// At the end of the frame once `delaySec` of game time has passed; the earliest request wins.
    void DestroyObject(GameObject* object, float delaySec);
    void DestroyObjectImmediate(GameObject* object);
    void DestroyComponent(Component* component);
    void MarkDontDestroyOnLoad(GameObject* object);

    // Routines.
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);

    // Scenes.
    void SetBuildList(std::vector<SceneEntry> scenes) { buildList_ = std::move(scenes); }
    const std::vector<SceneEntry>& buildList() const { return buildList_; }
    void RequestSceneLoad(int buildIndex) { pendingScene_ = buildIndex; }
    int activeSceneIndex() const { return activeScene_; }

    // Log.
    /// A sink added while a line is delivered hears the lines after it.
    int AddLogSink(LogSink sink);
    void RemoveLogSink(int id);
    void SetLogEcho(bool echo) { logEcho_ = echo; }
    void WriteLog(LogLevel level, std::string_view text);

    // Application and screen, process-lived.
    int targetFrameRate = -1;
    int screenWidth = 1080;
    int screenHeight = 1920;

private:
    friend class GameObject;
    friend class Component;

    void OnComponentAttached(Component* c);
    void WakeComponent(Component* c);
    /// A pending component may have become able to start (added, woken, enabled, its object
    /// activated or no longer to be destroyed): the next frame looks at the pending starts again.
    void NoteStartsMayBeDue() { startsMayBeDue_ = true; }
    void RunPendingStarts();
    /// Calls `hook` on every component of `runners` that may run now; drops those found to have none.
    void RunFrameHook(std::vector<Component*>& runners, std::uint8_t hookBit, void (Component::*hook)());
    void ResumeRoutines();
    void CompactRoutines();
    void FlushDestroys();
    void EndComponent(Component* c);  // farewells of a component destroyed on its own, memory kept
    void TearDown(GameObject* root);  // farewells and bookkeeping for a subtree, memory kept
    void SweepDeadObjects();          // moves torn-down objects from objects_ to the graveyard
    void FreeGraveyard();
    void PerformSceneLoad(int buildIndex);
    void Shutdown();

    struct RoutineEntry {
        RoutineId id;
        Component* owner;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
    };

    Clock clock_;
    RandomGenerator random_;
    InputFrame input_;
    std::shared_ptr<InputSource> inputSource_;
    MainThreadDispatcher dispatcher_;
    EngineObservers observers_;

    struct ScheduledDestroy {
        GameObject* object;
        double dueTime;  // game time, seconds
    };

    // Every raw pointer below stays valid until FreeGraveyard, which first drops the dead ones from
    // every list; a callback may therefore destroy anything while the engine walks these lists.
    std::vector<std::unique_ptr<GameObject>> objects_;    // creation order; the torn down leave at a sweep
    // Started components, in creation order, that may have the hook: a class without one leaves the
    // list after its first call.
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> pendingStart_;
    bool startsMayBeDue_ = false;  // see NoteStartsMayBeDue
    std::vector<Component*> deferredAwake_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;  // torn down, freed at the flush
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<ScheduledDestroy> scheduledDestroys_;
    std::vector<Component*> componentDestroys_;
    std::vector<GameObject*> dueObjects_;       // scratch of FlushDestroys, kept for its memory
    std::vector<Component*> dueComponents_;     // scratch of FlushDestroys, kept for its memory
    int batchDepth_ = 0;
    std::uint64_t nextComponentSerial_ = 1;
    bool objectsToSweep_ = false;  // objects_ holds torn-down objects
    bool graveyardDirty_ = false;  // something died since the last FreeGraveyard

    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutineId_ = 1;

    std::vector<SceneEntry> buildList_;
    int activeScene_ = -1;
    int pendingScene_ = -1;

    std::map<int, LogSink> logSinks_;
    int nextSinkId_ = 1;
    bool logEcho_ = true;
    int logDepth_ = 0;               // lines being delivered (a sink may log)
    std::vector<int> removedSinks_;  // removals asked for while lines were delivered

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::map<std::type_index, size_t> systemIndex_;

    static Engine* current_;
};

}  // namespace engine
