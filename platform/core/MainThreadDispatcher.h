// MainThreadDispatcher: hands work from other threads to the main thread, drained each frame.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MainThreadDispatcher {
public:
    MainThreadDispatcher() : mainThread_(std::this_thread::get_id()) {}

    /// Safe from any thread; the work runs at the start of the next frame, on the main thread.
    void Post(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }

    /// Runs everything posted so far, in order. Main thread only.
    void Drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(queue_);
        }
        for (auto& work : batch) work();
    }

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    std::thread::id mainThread_;
};

}  // namespace engine
