/*
 * Keeps a process-wide list of callbacks that report a level's result, each tied to the life of
 * its screen. Both public functions reach the list through one accessor, which drops dead entries
 * first, so a callback is not run after its screen is destroyed.
 */
#include "flow/LevelOutcome.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/ProcessReset.h"

namespace {

// Shares the liveness record, so the flag can still be read once the screen is gone.
struct Reader {
    std::shared_ptr<engine::Liveness> screenLife;
    std::function<LevelOutcome()> read;
};

/// The readers of screens that still live; those of destroyed screens are dropped here.
std::vector<Reader>& LiveReaders() {
    // Process-lived; engine::ResetProcess empties it.
    static std::vector<Reader> readers;
    static bool resetHooked = false;
    // The exchange returns the old value, so the hook is added on the first call only.
    if (!std::exchange(resetHooked, true)) engine::AddProcessResetHook([] { readers.clear(); });
    std::erase_if(readers, [](const Reader& r) { return !r.screenLife->alive; });
    return readers;
}

}  // namespace

LevelOutcome CurrentLevelOutcome() {
    // The first result other than None wins. A reader must not register another one, as growing
    // the vector would break this loop.
    for (const Reader& r : LiveReaders())
        if (LevelOutcome outcome = r.read(); outcome != LevelOutcome::None) return outcome;
    return LevelOutcome::None;
}

void AddLevelOutcomeReader(const engine::Object& screen, std::function<LevelOutcome()> read) {
    LiveReaders().push_back(Reader{screen.liveness(), std::move(read)});
}
