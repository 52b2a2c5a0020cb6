// HumanController2: the group of computer contestants on the glass bridge: it picks the ten that
// take part, hides the others, and releases the ten onto the bridge one at a time, 5 s apart.
//
// The contestants are the children of its object; each gets a JumpAI when the group starts.
#pragma once

#include <string>
#include <vector>

#include "flow/MainPanel.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class HumanController2 : public engine::Component {
public:
    static constexpr float kReleaseIntervalSec = 5;

private:
    std::vector<engine::Ref<engine::GameObject>> aliveHumans;  // taking part, in child order: the release order
    float jumpDelay = 0;  // seconds until the next release
    int index = 0;        // the next entry of aliveHumans to release
    // Carried over from an earlier level through Main::AliveHuman(), when it names two or more.
    int aliveHuman = 10;              // how many contestants take part
    std::vector<std::string> humans;  // the names of those who take part

public:
    void Start() override;
    void FixedUpdate() override;

private:
    void ChoiceHuman();
    /// Which children take part, by child index: those named in `humans`, else a random draw.
    std::vector<bool> ChooseTakingPart() const;
    void SetJump();

    engine::Ref<MainPanel> panel;  // the object tagged "Panel", found once: it lives as long as the scene
};
