#include "scenes/crowd_runner/CrowdStride.h"

#include <cmath>

#include "levels/crowd_runner/LevelTorvikPlayer.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "scenes/crowd_runner/CrowdRunnerScene.h"

namespace scenes::crowd_runner {

namespace {

constexpr float kStridesPerSec = 2.5f;
constexpr float kBobHeight = 0.07f;  // world units at the top of a stride

}  // namespace

void CrowdStride::Start() { crowd_ = GetComponent<LevelTorvik::Scripts::LevelTorvikController>(); }

void CrowdStride::LateUpdate() {
    if (!crowd_ || !crowd_->isGameStart) return;
    const float t = static_cast<float>(engine::Time::time()) * kStridesPerSec;
    const auto& members = crowd_->playerList;
    for (size_t i = 0; i < members.size(); ++i) {
        if (!members[i]) continue;
        engine::Transform& member = members[i]->transform();
        // Neighbours in the list step out of time with each other, as a crowd does.
        const float lift = kBobHeight * std::fabs(std::sin((t + 0.37f * static_cast<float>(i)) * engine::Mathf::PI));
        member.GetChild(0)->set_localPosition({0, kRunnerBodyY + lift, 0});
        member.GetChild(1)->set_localPosition({0, kRunnerHeadY + lift, 0});
    }
}

}  // namespace scenes::crowd_runner
