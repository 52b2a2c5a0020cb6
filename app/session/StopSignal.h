// StopSignal: SIGINT, SIGTERM and SIGHUP ask a run to end between two frames, so that its trace and
// its recording end on a whole line and its summary line says so; a second signal, two seconds or
// more after the first, ends the program at once. Where the program waits on something that may
// never come (a file that does not open, a FIFO nobody writes), one signal ends it at once.
#pragma once

#include <string>

namespace app {

/// Catches SIGINT, SIGTERM and SIGHUP from now on (the program's entry point does; a signal the
/// process was started ignoring stays ignored), and ignores SIGPIPE: a closed pipe is then a write
/// that fails, told by name, not a silent death.
void CatchStopSignals();
/// The signal that asked the run to end, or 0.
int StopSignalReceived();
/// "SIGINT", "SIGTERM" or "SIGHUP" (else "a signal"), for the summary line.
const char* StopSignalName(int signal);

/// While one lives, a stop signal (also one that came before it) ends the program at once with
/// exit code 128 + N and the line "sixtrials: SIGNAME while WHAT": for waits that no frame ends.
class EndAtOnceOnStop {
public:
    /// `what` says what the program waits for ("opening the trace file '...'").
    explicit EndAtOnceOnStop(std::string what);
    ~EndAtOnceOnStop();
    EndAtOnceOnStop(const EndAtOnceOnStop&) = delete;
    EndAtOnceOnStop& operator=(const EndAtOnceOnStop&) = delete;

private:
    std::string line_;
    const char* outerLine_;
};

}  // namespace app
