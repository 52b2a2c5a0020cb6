#include "levels/glass_bridge/InitGlassesBridge.h"

#include "framework/Main.h"
#include "levels/glass_bridge/Glass.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

void InitGlassesBridge::Start() {
    Main::Instance().TrueGroups().clear();
    Main::Instance().AiChoice().clear();
    GlassAddBroke();
}

void InitGlassesBridge::GlassAddBroke() {
    auto& trueGroups = Main::Instance().TrueGroups();
    for (engine::Transform* row : transform().children()) {
        Glass* previous = nullptr;
        for (engine::Transform* pane : row->children()) {
            Glass* glass = pane->gameObject().AddComponent<Glass>();
            // One pane of each row breaks, on a random side: panes alternate from an even draw.
            glass->_isBreak = previous ? !previous->_isBreak : engine::Random::Range(0, 2) == 0;
            if (!glass->_isBreak) trueGroups.push_back(glass);
            previous = glass;
        }
    }
    // The clone becomes each pane's child 0, which breaking and shattering show.
    if (!_brokeGlass) return;
    for (engine::Transform* row : transform().children())
        for (engine::Transform* pane : row->children()) {
            engine::GameObject* broken = engine::Instantiate(_brokeGlass, pane);
            broken->transform().set_localPosition(engine::Vector3::zero());
            broken->SetActive(false);
        }
}
