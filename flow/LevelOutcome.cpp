#include "flow/LevelOutcome.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/ProcessReset.h"

namespace {

struct Reader {
    std::shared_ptr<engine::Liveness> screenLife;
    std::function<LevelOutcome()> read;
};

// Process-lived list; readers of destroyed screens drop out when next asked, engine::ResetProcess empties it.
std::vector<Reader>& Readers() {
    static std::vector<Reader> readers;
    static bool resetHooked = false;
    if (!std::exchange(resetHooked, true)) engine::AddProcessResetHook([] { Readers().clear(); });
    return readers;
}

}  // namespace

LevelOutcome CurrentLevelOutcome() {
    std::vector<Reader>& readers = Readers();
    std::erase_if(readers, [](const Reader& r) { return !r.screenLife->alive; });
    for (const Reader& r : readers)
        if (LevelOutcome outcome = r.read(); outcome != LevelOutcome::None) return outcome;
    return LevelOutcome::None;
}

void AddLevelOutcomeReader(const engine::Object& screen, std::function<LevelOutcome()> read) {
    Readers().push_back(Reader{screen.liveness(), std::move(read)});
}
