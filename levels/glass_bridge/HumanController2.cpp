/*
 * Settles at the start which of its children play, then sends those onto the bridge one by one.
 * The choice is a flag per child index; the chosen children are active and queue in aliveHumans.
 * Once the panel has startGame, each release sets isMine on the next one's JumpAI, which does the
 * walking and jumping itself.
 */
#include "levels/glass_bridge/HumanController2.h"

#include <algorithm>

#include "framework/Main.h"
#include "levels/glass_bridge/JumpAI.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

void HumanController2::Start() {
    const std::vector<std::string>& carried = Main::Instance().AliveHuman();
    if (carried.size() > 1) {
        humans = carried;
        aliveHuman = static_cast<int>(carried.size()) - 1;
    }
    panel = MainPanel::Find();
    ChoiceHuman();
}

void HumanController2::FixedUpdate() {
    if (panel && panel->startGame) SetJump();
}

std::vector<bool> HumanController2::ChooseTakingPart() const {
    int count = transform().childCount();
    std::vector<bool> chosen(static_cast<size_t>(count), false);
    if (humans.size() >= 2) {
        for (int i = 0; i < count; ++i) {
            const std::string& name = transform().GetChild(i)->gameObject().name;
            // Names that match no child are ignored, and children sharing a listed name are all
            // chosen.
            chosen[static_cast<size_t>(i)] = std::find(humans.begin(), humans.end(), name) != humans.end();
        }
        return chosen;
    }
    // Distinct draws until enough are taken; a group smaller than that takes everyone.
    int wanted = std::min(aliveHuman, count);
    // A repeated draw does not advance taken, so the cap above is what lets the loop end: 10
    // wanted from 8 children would spin forever.
    for (int taken = 0; taken < wanted;) {
        auto drawn = static_cast<size_t>(engine::Random::Range(0, count));
        if (!chosen[drawn]) {
            chosen[drawn] = true;
            ++taken;
        }
    }
    return chosen;
}

void HumanController2::ChoiceHuman() {
    std::vector<bool> chosen = ChooseTakingPart();
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::GameObject& human = transform().GetChild(i)->gameObject();
        human.SetActive(chosen[static_cast<size_t>(i)]);
        // Hidden children get a JumpAI too, but they never enter aliveHumans, so this group does
        // not release them.
        human.AddComponent<JumpAI>();
        if (human.activeSelf()) aliveHumans.push_back(&human);
    }
}

void HumanController2::SetJump() {
    if (index >= static_cast<int>(aliveHumans.size())) return;
    // The delay starts at 0, so the first release comes on the first step of play; with steps of
    // 0.02 s the next follows about 250 steps later.
    if (jumpDelay <= 0) {
        const engine::Ref<engine::GameObject>& human = aliveHumans[static_cast<size_t>(index)];
        if (human)
            if (auto* ai = human->GetComponent<JumpAI>()) ai->isMine = true;
        jumpDelay = kReleaseIntervalSec;
        ++index;
    }
    jumpDelay -= engine::Time::deltaTime();
}
