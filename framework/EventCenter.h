// EventCenter: the typed event hub; for each GameEventType a multicast listener of one CallBack type.
//
// The callback type of an operation is given by its template arguments, as in
//   EventCenter::AddListener(GameEventType::StartCountTime, CallBack<>(this, &TimeUI::StartCountTime));
//   EventCenter::AddListener<CallBack<>, CallBack<>>(GameEventType::ShowRewardAd, {this, &AdManager::ShowRewardAd});
//   EventCenter::Broadcast<CallBack<>, CallBack<>>(GameEventType::ShowRewardAd, onRewarded, onNotRewarded);
// Without template arguments an operation is the parameterless one. Mixing callback types on one event
// raises EventCenterError and leaves the table as it was. Main thread only; listeners run inside
// Broadcast, in the order they were added, and may broadcast further events.
#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "framework/CallBack.h"
#include "framework/GameEventType.h"

/// A misuse of the event center; what() is the formatted message.
class EventCenterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EventCenter {
public:
    /// Appends `callBack` to the event's listeners.
    template <typename... Args>
    static void AddListener(GameEventType eventType, std::type_identity_t<CallBack<Args...>> callBack) {
        if (callBack.empty()) throw EmptyCallBackError("AddListener", eventType);
        Listeners& entry = OnListenerAdding(eventType, callBack);
        const CallBack<Args...>* stored = entry.As<Args...>();
        entry.Set(stored ? *stored + callBack : callBack);
    }

    /// Takes the last occurrence of `callBack` out of the event's listeners.
    template <typename... Args>
    static void RemoveListener(GameEventType eventType, std::type_identity_t<CallBack<Args...>> callBack) {
        OnListenerRemoving(eventType, callBack);
        Listeners& entry = ExistingEntry(eventType);
        entry.Set(*entry.As<Args...>() - callBack);
        OnListenerRemoved(eventType);
    }

    /// Calls every listener of the event with the arguments; silent when the event has no entry.
    template <typename... Args>
    static void Broadcast(GameEventType eventType, std::type_identity_t<Args>... args) {
        auto it = mEventTable.find(eventType);
        if (it == mEventTable.end()) return;
        const CallBack<Args...>* stored = it->second.As<Args...>();
        if (!stored) throw BroadcastTypeError(eventType);
        CallBack<Args...> listeners = *stored;  // listeners may add to or clear the table
        listeners(args...);
    }

    static void ClearAllListener();

private:
    /// One entry of the table: a callback value of any CallBack type, or nothing.
    class Listeners {
    public:
        bool HoldsNothing() const { return !value_.has_value(); }
        template <typename... Args>
        const CallBack<Args...>* As() const { return std::any_cast<CallBack<Args...>>(&value_); }
        template <typename... Args>
        void Set(CallBack<Args...> callBack) {
            if (callBack.empty()) {
                value_.reset();
                typeName_ = nullptr;
            } else {
                value_ = std::move(callBack);
                typeName_ = &CallBack<Args...>::TypeName;
            }
        }
        std::string TypeName() const { return typeName_ ? typeName_() : std::string(); }

    private:
        std::any value_;
        std::string (*typeName_)() = nullptr;
    };

    template <typename... Args>
    static Listeners& OnListenerAdding(GameEventType eventType, const CallBack<Args...>& callBack) {
        Listeners& entry = mEventTable[eventType];
        if (!entry.HoldsNothing() && !entry.As<Args...>())
            throw AddingTypeError(eventType, entry.TypeName(), callBack.TypeName());
        return entry;
    }

    template <typename... Args>
    static void OnListenerRemoving(GameEventType eventType, const CallBack<Args...>& callBack) {
        auto it = mEventTable.find(eventType);
        if (it == mEventTable.end()) return;
        if (it->second.HoldsNothing()) throw RemovingNothingError(eventType);
        if (!it->second.As<Args...>()) throw RemovingTypeError(eventType, it->second.TypeName(), callBack.TypeName());
    }

    static void OnListenerRemoved(GameEventType eventType);
    static Listeners& ExistingEntry(GameEventType eventType);

    static EventCenterError AddingTypeError(GameEventType eventType, const std::string& stored, const std::string& added);
    static EventCenterError RemovingNothingError(GameEventType eventType);
    static EventCenterError RemovingTypeError(GameEventType eventType, const std::string& stored,
                                              const std::string& removed);
    static EventCenterError BroadcastTypeError(GameEventType eventType);
    static EventCenterError EmptyCallBackError(const char* operation, GameEventType eventType);

    // Process-lived: scene loads never touch it; ClearAllListener and engine::ResetProcess empty it.
    static std::map<GameEventType, Listeners> mEventTable;
};
