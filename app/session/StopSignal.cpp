#include "app/session/StopSignal.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <initializer_list>

namespace app {

namespace {

volatile std::sig_atomic_t received = 0;
volatile std::sig_atomic_t receivedAtSec = 0;  // the monotonic clock's seconds
/// The end of "sixtrials: SIGNAME while ..." while a wait no frame ends is under way, else null.
std::atomic<const char*> waitingLine{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free, "read in a signal handler");

/// Tools that stop a program may signal both it and its group: a repeat within this many seconds
/// is the same request, a later one a person who wants out now.
constexpr int kSameRequestSec = 2;

void WriteAll(const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        ssize_t written = ::write(STDERR_FILENO, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

/// Says what the wait was and ends the program as the signal would (async-signal-safe).
[[noreturn]] void EndWaiting(int signal, const char* what) {
    WriteAll("sixtrials: ");
    WriteAll(StopSignalName(signal));
    WriteAll(" while ");
    WriteAll(what);
    WriteAll("\n");
    ::_exit(128 + signal);
}

void Received(int signal) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);  // safe in a signal handler
    const auto nowSec = static_cast<std::sig_atomic_t>(now.tv_sec);
    if (received == 0) {
        received = signal;
        receivedAtSec = nowSec;
        if (const char* what = waitingLine.load()) EndWaiting(signal, what);
    } else if (nowSec - receivedAtSec >= kSameRequestSec) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

}  // namespace

void CatchStopSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction now{}, before{};
        if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        now.sa_handler = Received;
        sigemptyset(&now.sa_mask);
        now.sa_flags = SA_RESTART;  // a blocked wait goes on: the run ends between two frames
        sigaction(signal, &now, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

int StopSignalReceived() { return received; }

const char* StopSignalName(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        default: return "a signal";
    }
}

EndAtOnceOnStop::EndAtOnceOnStop(std::string what) : line_(std::move(what)), outerLine_(waitingLine.load()) {
    waitingLine.store(line_.c_str());
    if (int signal = received) EndWaiting(signal, line_.c_str());  // it came before the wait began
}

EndAtOnceOnStop::~EndAtOnceOnStop() { waitingLine.store(outerLine_); }

}  // namespace app
