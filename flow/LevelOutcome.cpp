/*
 * Keeps the process-wide list of level screens' result pages and answers from it. Reading and
 * adding both go through LiveRecords(), which first drops records whose screen is destroyed, so
 * callbacks that hold a reference to a screen are not run after it is gone.
 */
#include "flow/LevelOutcome.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/ProcessReset.h"
#include "platform/core/Transform.h"

namespace {

struct Record {
    std::shared_ptr<engine::Liveness> screenLife;
    ResultPages pages;
};

/// The records of screens that still live; those of destroyed screens are dropped here.
std::vector<Record>& LiveRecords() {
    // Process-lived; engine::ResetProcess empties it.
    static std::vector<Record> records;
    static bool resetHooked = false;
    // exchange returns the old flag, so the hook is added on the first access only.
    if (!std::exchange(resetHooked, true)) engine::AddProcessResetHook([] { records.clear(); });
    std::erase_if(records, [](const Record& r) { return !r.screenLife->alive; });
    return records;
}

}  // namespace

LevelOutcome CurrentLevelOutcome() {
    for (const Record& r : LiveRecords())
        if (LevelOutcome outcome = r.pages.read(); outcome != LevelOutcome::None) return outcome;
    return LevelOutcome::None;
}

void AddResultPages(const engine::Object& screen, ResultPages pages) {
    LiveRecords().push_back(Record{screen.liveness(), std::move(pages)});
}

// The pointer leads into the list itself: use it at once, since a later add or cleanup can move or
// erase the record.
const ResultPages* CurrentResultPages() {
    const auto& records = LiveRecords();
    return records.empty() ? nullptr : &records.front().pages;
}

engine::GameObject* ControlOn(const engine::Ref<engine::GameObject>& page, const char* name) {
    if (!page) return nullptr;
    engine::Transform* found = page->transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}
