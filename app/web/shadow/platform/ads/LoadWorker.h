// Ads::LoadWorker in the browser: the simulated ad network without a thread. Each load finishes
// on the page's main loop: a browser timer, set for the earliest load due, posts the loads whose
// latency has passed to the main-thread dispatcher, which runs them at the start of a frame.
//
// It stands in for platform/ads/LoadWorker.h (same interface, same order of completions: by due
// time, then by submission), since the page has no threads. Waiting for a load posts it, and the
// loads due before it, at once: what the thread would have done by then.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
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
    /// Posts the job now (and every job due before it), unless it was posted or cancelled.
    void WaitUntilPosted(JobId id);
    /// Posts every job submitted so far, in order (at once: nothing to give up on); true.
    bool WaitForAll(const std::function<bool()>& givingUp = {});

private:
    struct Job {
        JobId id;
        const void* owner;
        std::chrono::steady_clock::time_point due;
        std::function<void()> completion;
    };

    /// Posts, in order, the jobs that come no later than `last` (by due time, then id).
    void PostUpTo(std::chrono::steady_clock::time_point lastDue, JobId lastId);
    /// Sets the browser timer for the earliest job left.
    void Arm();
    static void OnTimer(void* worker);

    MainThreadDispatcher& dispatcher_;
    std::vector<Job> jobs_;  // not yet posted, in order
    JobId nextId_ = 1;
    long timer_ = 0;  // the browser's timer id; 0 when none is set
};

}  // namespace engine::Ads
