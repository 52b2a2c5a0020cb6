// Routine: a timed routine as a C++20 coroutine; it waits for a frame or for seconds of game time.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

/// What a suspended routine waits for before it is resumed.
struct RoutineWait {
    std::int64_t afterFrame = -1;  // resume only in a frame after this one
    double untilTime = 0;          // and once game time has reached this
    std::function<bool()> until;   // and once this holds (when set)
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
std::int64_t CurrentFrame();
double CurrentTime();
}  // namespace detail

/// Waits until the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = RoutineWait{detail::CurrentFrame(), 0, {}};
    }
    void await_resume() const noexcept {}
};

/// Waits for a number of seconds of game time (it stands still while the game speed is 0); at least
/// until the next frame, so WaitForSeconds(0) waits one frame.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = RoutineWait{detail::CurrentFrame(), detail::CurrentTime() + seconds, {}};
    }
    void await_resume() const noexcept {}
};

/// Waits until a condition holds, checked once per frame.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = RoutineWait{detail::CurrentFrame(), 0, condition};
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
