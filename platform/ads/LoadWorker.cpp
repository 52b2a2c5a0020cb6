/*
 * One thread sleeps until the earliest job falls due, then posts its completion to the dispatcher.
 * Submit and Cancel edit jobs_ under mutex_ and wake the thread through wake_; the thread reports
 * back to blocked callers through posted_. A job being posted is recorded in inFlight_ instead of
 * jobs_, so waiters check both.
 */
#include "platform/ads/LoadWorker.h"

#include <algorithm>

namespace engine::Ads {

LoadWorker::LoadWorker(MainThreadDispatcher& dispatcher)
    : dispatcher_(dispatcher), thread_([this](std::stop_token stop) { Run(stop); }) {}

LoadWorker::~LoadWorker() {
    thread_.request_stop();  // wakes the worker through its stop token
    thread_.join();
}

LoadWorker::JobId LoadWorker::Submit(const void* owner, float latencySec, std::function<void()> completion) {
    using Clock = std::chrono::steady_clock;
    // A latency past what the clock can count (a policy may say the largest float) waits 30 years.
    constexpr double kLongestWaitSec = 1e9;
    auto wait = std::chrono::duration<double>(std::min<double>(latencySec, kLongestWaitSec));
    auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(wait);
    JobId id;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
        jobs_.push_back(Job{id, owner, due, std::move(completion)});
        // The worker may be asleep until a job due in 5 seconds when one due in 1 second arrives;
        // the changed count ends that sleep.
        ++changes_;
    }
    wake_.notify_all();
    return id;
}

// A job the worker has already taken is out of reach here and still gets posted.
void LoadWorker::Cancel(const void* owner) {
    std::vector<Job> dropped;  // destroyed outside the lock
    {
        std::lock_guard lock(mutex_);
        auto mine =
            std::stable_partition(jobs_.begin(), jobs_.end(), [owner](const Job& j) { return j.owner != owner; });
        dropped.assign(std::make_move_iterator(mine), std::make_move_iterator(jobs_.end()));
        jobs_.erase(mine, jobs_.end());
        ++changes_;
    }
    wake_.notify_all();
    // A cancelled job counts as done for its waiters, which would otherwise sleep on.
    posted_.notify_all();
}

bool LoadWorker::IsWaiting(JobId id) const {
    return inFlight_ == id || std::any_of(jobs_.begin(), jobs_.end(), [id](const Job& j) { return j.id == id; });
}

void LoadWorker::WaitUntilPosted(JobId id) {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [&] { return !IsWaiting(id); });
}

bool LoadWorker::WaitForAll(const std::function<bool()>& givingUp) {
    std::unique_lock lock(mutex_);
    auto allPosted = [&] { return jobs_.empty() && inFlight_ == 0; };
    if (!givingUp) {
        posted_.wait(lock, allPosted);
        return true;
    }
    constexpr auto kLookAgain = std::chrono::milliseconds(20);
    while (!allPosted()) {
        // Called with mutex_ held, so givingUp must not call back into this worker.
        if (givingUp()) return false;
        posted_.wait_for(lock, kLookAgain, allPosted);
    }
    return true;
}

void LoadWorker::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (jobs_.empty()) {
            wake_.wait(lock, stop, [&] { return !jobs_.empty(); });
            continue;
        }
        auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
            return a.due < b.due || (a.due == b.due && a.id < b.id);
        });
        if (std::chrono::steady_clock::now() < next->due) {
            // A new job may be due sooner, or this one may be cancelled: then look again.
            // (A copy of the time: the queue may grow while the lock is released.)
            const auto due = next->due;
            const std::uint64_t seen = changes_;
            wake_.wait_until(lock, stop, due, [&] { return changes_ != seen; });
            continue;
        }
        Job job = std::move(*next);
        jobs_.erase(next);
        // Set under the same lock as the erase, so a waiter cannot find the job in neither place
        // and return before it is posted.
        inFlight_ = job.id;
        // Released so that Submit and Cancel need not wait while the dispatcher takes the job.
        lock.unlock();
        dispatcher_.Post(std::move(job.completion));
        lock.lock();
        inFlight_ = 0;
        posted_.notify_all();
    }
}

}  // namespace engine::Ads
