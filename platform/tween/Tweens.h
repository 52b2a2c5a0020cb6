// Tweens: starts tweens of positions, scales, UI colours and any value read and written by functions.
//
//   Tweens::MoveY(center->transform(), 0.15f, 1.5f).OnComplete([this] { GameComplete(); });
//   flash = Tweens::Color(*warningPanel, Color(1, 1, 1, 0.8f), 0.35f).SetLoops(10, LoopType::Yoyo);
//
// Positions are world positions; a one-axis move leaves the other two axes to other code.
#pragma once

#include <functional>

#include "platform/core/Color.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Tween.h"

namespace engine {

class Image;

namespace Tweens {

Tween Move(Transform& transform, Vector3 to, float durationSec);
Tween MoveX(Transform& transform, float to, float durationSec);
Tween MoveY(Transform& transform, float to, float durationSec);
Tween MoveZ(Transform& transform, float to, float durationSec);
/// The local scale.
Tween Scale(Transform& transform, Vector3 to, float durationSec);
Tween Color(Image& image, engine::Color to, float durationSec);

/// Tweens whatever `get` reads and `set` writes, for as long as `target` lives.
Tween To(Object& target, std::function<float()> get, std::function<void(float)> set, float to, float durationSec);
Tween To(Object& target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
         float durationSec);
Tween To(Object& target, std::function<engine::Color()> get, std::function<void(engine::Color)> set,
         engine::Color to, float durationSec);

}  // namespace Tweens

}  // namespace engine
