// SceneKit: small builders shared by the level scenes: coloured primitives and UI elements.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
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

/// A control's action that calls `operation` of `screen` through a weak handle: a press after the
/// screen is gone does nothing.
template <typename Screen>
std::function<void()> Calls(engine::Ref<Screen> screen, void (Screen::*operation)()) {
    return [screen, operation] {
        if (screen) (screen.get()->*operation)();
    };
}

/// One control of a result page.
struct PageControl {
    const char* name;
    const char* caption;
    engine::Color color;
    std::function<void()> onClick;
};

/// A result page covering its parent, hidden until a level shows it: a tinted cover, a title, a
/// line under it and two controls, the first above the second.
engine::GameObject* UiResultPage(std::string name, engine::Transform* parent, engine::Color tint, const char* title,
                                 const char* subtitle, PageControl first, PageControl second);

}  // namespace scenes::kit
