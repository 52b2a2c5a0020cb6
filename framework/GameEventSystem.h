// GameEventSystem: the game event bag, a process-wide table of one parameterless callback per GameEvent.
//
// All of it is static. Init must run first (the heads-up panel calls it when it is created); using the
// bag before that is a programming error and throws std::logic_error. Failures of registering, sending
// and removing are logged warnings, never exceptions. Main thread only; callbacks run inside SendEvent.
#pragma once

#include <map>
#include <memory>

#include "framework/CallBack.h"
#include "framework/GameEvent.h"
#include "framework/Singleton.h"

class GameEventSystem : public GameTool::Singleton<GameEventSystem> {
public:
    using EventBag = std::map<GameEvent, CallBack<>>;

    /// Creates the empty bag if there is none; keeps the existing one and its entries otherwise.
    static void Init();
    static EventBag& GetGameEventBag();
    /// Stores `eventCb` for the event unless a callback is already stored (that one stays).
    static void RegistEvent(GameEvent eventName, CallBack<> eventCb);
    /// Calls the event's callback before returning.
    static void SendEvent(GameEvent eventName);
    static void RemoveEvent(GameEvent eventName);
    /// Empties the bag; the bag itself stays.
    static void ClearAllEvent();

private:
    static EventBag& Bag(const char* operation);

    // Process-lived: made by the first Init, emptied by ClearAllEvent, discarded only by engine::ResetProcess.
    static std::unique_ptr<EventBag> GameEventBag;
};
