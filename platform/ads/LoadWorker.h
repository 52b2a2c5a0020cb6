// Ads::LoadWorker: the simulated ad network, a worker thread that completes each load after its
// latency by posting the load's outcome to the main-thread dispatcher.
//
// The worker never touches an advertisement or runs game code: it waits, then hands a prepared
// piece of work to the dispatcher, which runs it on the main thread at the start of a frame.
// Destroying the worker cancels what is still waiting and joins the thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/core/MainThreadDispatcher.h"

namespace engine::Ads {

class LoadWorker {
public:
    using JobId = std::uint64_t;

    explicit LoadWorker(MainThreadDispatcher& dispatcher);
    ~LoadWorker();
    LoadWorker(const LoadWorker&) = delete;
    LoadWorker& operator=(const LoadWorker&) = delete;

    /// Posts `completion` to the dispatcher once `latencySec` of wall-clock time has passed.
    /// `owner` only identifies the job for Cancel.
    JobId Submit(const void* owner, float latencySec, std::function<void()> completion);
    /// Drops the jobs of `owner` that have not been posted yet.
    void Cancel(const void* owner);
    /// Blocks until the job has been posted (or cancelled).
    void WaitUntilPosted(JobId id);
    /// Blocks until every job submitted so far has been posted (or cancelled), or until
    /// `givingUp` says to stop waiting (asked every few milliseconds); false when it gave up.
    bool WaitForAll(const std::function<bool()>& givingUp = {});

private:
    struct Job {
        JobId id;
        const void* owner;
        std::chrono::steady_clock::time_point due;
        std::function<void()> completion;
    };

    void Run(std::stop_token stop);
    bool IsWaiting(JobId id) const;  // caller holds mutex_

    MainThreadDispatcher& dispatcher_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;    // the worker: a job arrived or the thread must stop
    std::condition_variable_any posted_;  // waiters: a job left the queue
    std::vector<Job> jobs_;               // not yet posted
    JobId inFlight_ = 0;                  // taken from jobs_, being posted
    std::uint64_t changes_ = 0;           // bumped by Submit and Cancel: the worker looks again
    JobId nextId_ = 1;
    std::jthread thread_;                 // last: started when everything above exists
};

}  // namespace engine::Ads
