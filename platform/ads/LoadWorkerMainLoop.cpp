#include "platform/ads/LoadWorker.h"

#include <emscripten/eventloop.h>

#include <algorithm>

namespace engine::Ads {

namespace {
using Clock = std::chrono::steady_clock;
}

LoadWorker::LoadWorker(MainThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {}

LoadWorker::~LoadWorker() {
    if (timer_) emscripten_clear_timeout(timer_);
}

LoadWorker::JobId LoadWorker::Submit(const void* owner, float latencySec, std::function<void()> completion) {
    // A latency past what the clock can count (a policy may say the largest float) waits 30 years.
    constexpr double kLongestWaitSec = 1e9;
    auto wait = std::chrono::duration<double>(std::min<double>(latencySec, kLongestWaitSec));
    auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(wait);
    JobId id = nextId_++;
    // Kept in order: after every job due no later than this one.
    auto at = std::upper_bound(jobs_.begin(), jobs_.end(), due, [](Clock::time_point d, const Job& j) { return d < j.due; });
    jobs_.insert(at, Job{id, owner, due, std::move(completion)});
    Arm();
    return id;
}

void LoadWorker::Cancel(const void* owner) {
    std::erase_if(jobs_, [owner](const Job& j) { return j.owner == owner; });
    Arm();
}

void LoadWorker::WaitUntilPosted(JobId id) {
    auto job = std::find_if(jobs_.begin(), jobs_.end(), [id](const Job& j) { return j.id == id; });
    if (job != jobs_.end()) PostUpTo(job->due, job->id);
}

bool LoadWorker::WaitForAll(const std::function<bool()>&) {
    if (!jobs_.empty()) PostUpTo(jobs_.back().due, nextId_);
    return true;
}

void LoadWorker::PostUpTo(Clock::time_point lastDue, JobId lastId) {
    // jobs_ is ordered by due time, then id (ids grow, and equal due times keep submission order).
    auto end = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) {
        return j.due > lastDue || (j.due == lastDue && j.id > lastId);
    });
    std::vector<Job> posted(std::make_move_iterator(jobs_.begin()), std::make_move_iterator(end));
    jobs_.erase(jobs_.begin(), end);
    for (Job& job : posted) dispatcher_.Post(std::move(job.completion));
    Arm();
}

void LoadWorker::Arm() {
    if (timer_) emscripten_clear_timeout(timer_);
    timer_ = 0;
    if (jobs_.empty()) return;
    double waitMs = std::chrono::duration<double, std::milli>(jobs_.front().due - Clock::now()).count();
    // Browsers fire a timer of more than 2^31 ms at once: a longer wait is done in steps.
    constexpr double kLongestTimerMs = 2.0e9;
    timer_ = emscripten_set_timeout(&LoadWorker::OnTimer, std::clamp(waitMs, 0.0, kLongestTimerMs), this);
}

void LoadWorker::OnTimer(void* worker) {
    auto* self = static_cast<LoadWorker*>(worker);
    self->timer_ = 0;
    self->PostUpTo(Clock::now(), self->nextId_);
}

}  // namespace engine::Ads
