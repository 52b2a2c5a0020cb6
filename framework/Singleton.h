// GameTool::Singleton: the base of a plain (non-component) class with one instance, created on first request.
#pragma once

#include <memory>
#include <mutex>
#include <utility>

#include "platform/core/ProcessReset.h"

namespace GameTool {

template <typename T>
class Singleton {
public:
    /// The one T, made with its parameterless constructor on the first call. Safe from any thread.
    static T& GetInstance() {
        std::lock_guard<std::mutex> guard(mLock);  // released also when the constructor throws
        if (!_singleton) {
            _singleton = std::make_unique<T>();
            static bool resetHooked = false;
            if (!std::exchange(resetHooked, true))
                engine::AddProcessResetHook([] {
                    std::lock_guard<std::mutex> g(mLock);
                    _singleton.reset();
                });
        }
        return *_singleton;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    // Process-lived: created on first request, cleared only by engine::ResetProcess.
    static inline std::unique_ptr<T> _singleton;
    static inline std::mutex mLock;
};

}  // namespace GameTool
