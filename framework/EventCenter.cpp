/*
 * Holds the event table and the parts of EventCenter that do not depend on a callback type. The
 * templates in the header call these functions around their own typed work. The error functions
 * only build an exception for the templates to throw, whereas ExistingEntry throws its own.
 */
#include "framework/EventCenter.h"

#include <fmt/format.h>

#include "platform/core/ProcessReset.h"

std::map<GameEventType, EventCenter::Listeners> EventCenter::mEventTable;

// The table is created with the program; from then on engine::ResetProcess empties it too.
[[maybe_unused]] static const bool kEventTableResets = [] {
    engine::AddProcessResetHook([] { EventCenter::ClearAllListener(); });
    return true;
}();

// A listener may cause this during a broadcast: Broadcast runs a copy, so the remaining listeners
// are still called.
void EventCenter::ClearAllListener() { mEventTable.clear(); }

// Dropping an emptied entry keeps later broadcasts silent instead of raising a type error, and
// lets the event take another callback type.
void EventCenter::OnListenerRemoved(GameEventType eventType) {
    auto it = mEventTable.find(eventType);
    if (it != mEventTable.end() && it->second.HoldsNothing()) mEventTable.erase(it);
}

// OnListenerRemoving lets an absent event pass, so removing from one ends in this throw.
EventCenter::Listeners& EventCenter::ExistingEntry(GameEventType eventType) {
    auto it = mEventTable.find(eventType);
    if (it == mEventTable.end())
        throw EventCenterError(
            fmt::format("RemoveListener: the event table has no entry for event {0}", GameEventTypeName(eventType)));
    return it->second;
}

EventCenterError EventCenter::AddingTypeError(GameEventType eventType, const std::string& stored,
                                              const std::string& added) {
    // The message gives the event, the stored callback type and the type being added, in that
    // order.
    return EventCenterError(fmt::format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
                                        GameEventTypeName(eventType), stored, added));
}

EventCenterError EventCenter::RemovingNothingError(GameEventType eventType) {
    return EventCenterError(fmt::format("移除监听错误：事件{0}没有对应的委托", GameEventTypeName(eventType)));
}

EventCenterError EventCenter::RemovingTypeError(GameEventType eventType, const std::string& stored,
                                                const std::string& removed) {
    return EventCenterError(
        fmt::format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                    GameEventTypeName(eventType), stored, removed));
}

EventCenterError EventCenter::BroadcastTypeError(GameEventType eventType) {
    return EventCenterError(fmt::format("广播事件错误：事件{0}对应委托具有不同的类型", GameEventTypeName(eventType)));
}

EventCenterError EventCenter::EmptyCallBackError(const char* operation, GameEventType eventType) {
    return EventCenterError(
        fmt::format("{0}: the callback given for event {1} is empty", operation, GameEventTypeName(eventType)));
}
