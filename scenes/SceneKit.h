// SceneKit: small builders shared by the level scenes: coloured primitives and UI elements.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes::kit {

/// A primitive of one colour under `parent`, at a local position, scale and rotation (Euler degrees).
engine::GameObject* Shape(std::string name, engine::Transform* parent, engine::PrimitiveMesh mesh, engine::Color color,
                          engine::Vector3 localPosition, engine::Vector3 localScale = engine::Vector3::one(),
                          engine::Vector3 localEuler = engine::Vector3::zero());

/// A UI element anchored at one point of its parent (fractions), placed there with its centre.
engine::GameObject* UiElement(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size);

/// A UI element covering its parent, filled with `color`.
engine::GameObject* UiCover(std::string name, engine::Transform* parent, engine::Color color);

/// A centred label.
engine::Text* UiLabel(std::string name, engine::Transform* parent, std::string text, int fontSize,
                      engine::Color color, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);

/// A coloured button with a centred caption, calling `onClick` when clicked.
engine::Button* UiButton(std::string name, engine::Transform* parent, std::string caption, engine::Color color,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                         std::function<void()> onClick);

}  // namespace scenes::kit
