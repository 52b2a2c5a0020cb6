/*
 * Steps one session in a tight loop until it reports that it is finished, closes it with Finish,
 * and then asks it for the text to return.
 */
#include "app/HeadlessRunner.h"

#include <chrono>

namespace app {

std::string RunHeadless(SessionOptions options, GameContent content) {
    auto started = std::chrono::steady_clock::now();
    GameSession session(std::move(options), std::move(content));
    while (!session.finished()) session.FixedFrame();
    session.Finish();
    std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - started;
    std::string summary = session.SummaryJson(wall.count());
    // The second line is joined on only when there is one, so other runs return a single line.
    if (std::string monkey = session.MonkeySummaryJson(); !monkey.empty()) summary += "\n" + monkey;
    return summary;
}

}  // namespace app
