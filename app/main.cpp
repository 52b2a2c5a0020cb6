// The game's entry point: the window, or the headless runner with --headless.
#include <fcntl.h>
#include <unistd.h>

#include <iostream>

#include "app/SixTrials.h"
#include "app/session/StopSignal.h"

namespace {

/// A standard stream started closed gets /dev/null, so that no file the run opens takes its
/// number; true when it was closed.
bool HoldClosedStream(int fd) {
    if (::fcntl(fd, F_GETFD) != -1) return false;
    int null = ::open("/dev/null", O_RDWR);
    if (null != -1 && null != fd) {
        ::dup2(null, fd);
        ::close(null);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    HoldClosedStream(STDIN_FILENO);
    bool noOutput = HoldClosedStream(STDOUT_FILENO);
    HoldClosedStream(STDERR_FILENO);
    app::CatchStopSignals();
    // A closed standard output takes nothing: what the run writes there fails it, as a full one does.
    std::ostream closed(nullptr);
    return app::RunSixTrials(argc, argv, noOutput ? closed : std::cout, std::cerr);
}
