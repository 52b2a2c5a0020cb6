/*
 * Writes one of two stored lines into the page's subtitle whenever the component is enabled.
 */
#include "scenes/LoseLine.h"

#include <utility>

namespace scenes {

void LoseLine::OnEnable() {
    // A missing clock or an empty function counts as not run out, so the level's own line is the
    // default.
    const bool ranOut = (clock && clock->isLose) || (clockRanOut && clockRanOut());
    if (text) text->text = ranOut ? timeUp : lostInPlay;
}

LoseLine* AddLoseLine(engine::GameObject& losePage, std::string lostInPlay, std::string timeUp) {
    engine::GameObject& subtitle = losePage.transform().Find("Subtitle")->gameObject();
    auto* line = subtitle.AddComponent<LoseLine>();
    line->text = subtitle.GetComponent<engine::Text>();
    line->lostInPlay = std::move(lostInPlay);
    line->timeUp = std::move(timeUp);
    return line;
}

}  // namespace scenes
