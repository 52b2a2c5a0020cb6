// Ads::LoadWorker: the simulated ad network, which completes each load after its latency by posting
// the load's outcome to the main-thread dispatcher.
//
// It never touches an advertisement or runs game code: it waits, then hands a prepared piece of
// work to the dispatcher, which runs it on the main thread at the start of a frame. It comes in two
// implementations with the same order of completions (by due time, then by submission), and the
// build picks one: LoadWorker.cpp, a worker thread, on the desktop; LoadWorkerMainLoop.cpp in the
// browser, which has no threads, where a browser timer set for the earliest load due posts the
// loads whose latency has passed. Destroying the worker cancels what is still waiting.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#endif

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
    /// Returns once the job has been posted (or cancelled): the thread is waited for; the page posts
    /// it now, with every job due before it, as the thread would have done by then.
    void WaitUntilPosted(JobId id);
    /// Blocks until every job submitted so far has been posted (or cancelled), in order, or until
    /// `givingUp` says to stop waiting (asked every few milliseconds); false when it gave up. In the
    /// browser the jobs are posted at once: nothing to give up on.
    bool WaitForAll(const std::function<bool()>& givingUp = {});

private:
    struct Job {
        JobId id;
        const void* owner;
        std::chrono::steady_clock::time_point due;
        std::function<void()> completion;
    };

    MainThreadDispatcher& dispatcher_;
#ifdef __EMSCRIPTEN__
    /// Posts, in order, the jobs that come no later than `last` (by due time, then id).
    void PostUpTo(std::chrono::steady_clock::time_point lastDue, JobId lastId);
    /// Sets the browser timer for the earliest job left.
    void Arm();
    static void OnTimer(void* worker);

    std::vector<Job> jobs_;  // not yet posted, in order
    JobId nextId_ = 1;
    long timer_ = 0;  // the browser's timer id; 0 when none is set
#else
    void Run(std::stop_token stop);
    bool IsWaiting(JobId id) const;  // caller holds mutex_

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;    // the worker: a job arrived or the thread must stop
    std::condition_variable_any posted_;  // waiters: a job left the queue
    std::vector<Job> jobs_;               // not yet posted
    JobId inFlight_ = 0;                  // taken from jobs_, being posted
    std::uint64_t changes_ = 0;           // bumped by Submit and Cancel: the worker looks again
    JobId nextId_ = 1;
    std::jthread thread_;                 // last: started when everything above exists
#endif
};

}  // namespace engine::Ads
