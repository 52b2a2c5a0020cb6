/*
 * Keeps one callback per event in a map and runs it synchronously on request. Init has to come
 * first, since the other operations fetch the map through Bag, which throws while there is none. A
 * duplicate registration, or a send or removal with no entry, changes nothing and ends in a logged
 * warning.
 */
#include "framework/GameEventSystem.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"

std::unique_ptr<GameEventSystem::EventBag> GameEventSystem::GameEventBag;

void GameEventSystem::Init() {
    if (GameEventBag) return;
    GameEventBag = std::make_unique<EventBag>();
    static bool resetHooked = false;
    // The static flag outlives the bag, so an Init after a process reset makes a new bag without
    // adding the hook a second time.
    if (!std::exchange(resetHooked, true)) engine::AddProcessResetHook([] { GameEventBag.reset(); });
}

GameEventSystem::EventBag& GameEventSystem::GetGameEventBag() { return Bag("GetGameEventBag"); }

void GameEventSystem::RegistEvent(GameEvent eventName, CallBack<> eventCb) {
    EventBag& bag = Bag("RegistEvent");
    // An empty callback is refused with an exception, before the duplicate check, so that none
    // enters the bag by this route.
    if (eventCb.empty())
        throw std::invalid_argument("GameEventSystem::RegistEvent: empty callback for event " +
                                    std::to_string(static_cast<int>(eventName)));
    if (bag.contains(eventName)) {
        engine::Debug::LogWarning("Add error!!The event is already in the GameEventBag!!");
        return;
    }
    bag.emplace(eventName, std::move(eventCb));
}

void GameEventSystem::SendEvent(GameEvent eventName) {
    EventBag& bag = Bag("SendEvent");
    auto it = bag.find(eventName);
    if (it == bag.end()) {
        engine::Debug::LogWarning("Send error!!The event is not registed!!");
        return;
    }
    CallBack<> callback = it->second;  // the callback may empty the bag while it runs
    callback();
}

void GameEventSystem::RemoveEvent(GameEvent eventName) {
    if (Bag("RemoveEvent").erase(eventName) == 0) engine::Debug::LogWarning("Remove error!!The event is Null!!");
}

void GameEventSystem::ClearAllEvent() { Bag("ClearAllEvent").clear(); }

GameEventSystem::EventBag& GameEventSystem::Bag(const char* operation) {
    if (!GameEventBag)
        throw std::logic_error(std::string("GameEventSystem::") + operation + " before GameEventSystem::Init");
    return *GameEventBag;
}
