// StopSignal: SIGINT and SIGTERM ask a run to end between two frames, so that its trace and its
// recording end on a whole line and its summary line says so; a second signal, two seconds or more
// after the first, ends the program at once.
#pragma once

namespace app {

/// Catches SIGINT and SIGTERM from now on (the program's entry point does; a signal the process
/// was started ignoring stays ignored).
void CatchStopSignals();
/// The signal that asked the run to end, or 0.
int StopSignalReceived();
/// "SIGINT" or "SIGTERM" (else "a signal"), for the summary line.
const char* StopSignalName(int signal);

}  // namespace app
