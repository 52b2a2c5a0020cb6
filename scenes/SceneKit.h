// SceneKit: small builders shared by the level scenes: coloured primitives, the main camera and UI elements.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/fx/ParticleSystem.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes::kit {

/// An object with nothing on it under `parent` (or at the root), at a local position: a group, or a
/// point to place things at.
engine::GameObject* Empty(std::string name, engine::Transform* parent,
                          engine::Vector3 localPosition = engine::Vector3::zero());

/// A primitive of one colour under `parent`, at a local position, scale and rotation (Euler degrees).
engine::GameObject* Shape(std::string name, engine::Transform* parent, engine::PrimitiveMesh mesh, engine::Color color,
                          engine::Vector3 localPosition, engine::Vector3 localScale = engine::Vector3::one(),
                          engine::Vector3 localEuler = engine::Vector3::zero());

/// A box that can be stood on: its mesh and a collider of the same size.
engine::GameObject* Solid(std::string name, engine::Transform* parent, engine::Color color, engine::Vector3 centre,
                          engine::Vector3 size);

/// How a short burst of particles looks.
struct BurstLook {
    float durationSec, perSecond, lifetimeSec, speed, size;
    engine::Color color;
};

/// A burst of particles on `at` that plays once: when its object wakes if `onAwake` (an effect that
/// is cloned, or shown by switching its object on), else when the level plays it.
engine::ParticleSystem* AddBurst(engine::GameObject* at, const BurstLook& look, bool onAwake);

/// The scene's main camera ("Main Camera", tagged "MainCamera") at `position`, looking at `lookAt`,
/// clearing to `background`.
engine::Camera* MainCamera(engine::Vector3 position, engine::Vector3 lookAt, engine::Color background);

/// A UI element anchored at one point of its parent (fractions), placed there with its centre.
engine::GameObject* UiElement(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size);

/// A UI element covering its parent, filled with `color`.
engine::GameObject* UiCover(std::string name, engine::Transform* parent, engine::Color color);

/// A centred label.
engine::Text* UiLabel(std::string name, engine::Transform* parent, std::string text, int fontSize,
                      engine::Color color, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);

/// A rectangle of `color` over `element` that only decorates: presses go through it.
engine::Image* UiBackdrop(engine::GameObject* element, engine::Color color);

/// A centred label that only decorates: presses go through it.
engine::Text* UiCaption(std::string name, engine::Transform* parent, std::string text, int fontSize,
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

/// One block of words on a page: a centred label, placed from the page's centre.
struct PageLine {
    const char* name;
    const char* text;
    int fontSize;
    engine::Vector2 position;
    engine::Vector2 size;
};

/// A card behind a start page's words, so that what the scene shows behind does not read through them.
struct PageCard {
    engine::Vector2 position;
    engine::Vector2 size;
    engine::Color color{0.05f, 0.05f, 0.08f, 0.90f};
};

/// A level's start page covering its parent: black of opacity `shade` over the scene, the card if
/// any, its lines of words in order, then the start control "StartButton" ("TAP TO START") at
/// `startY` from the centre, calling `onStart`. The level gives the words and where they sit.
engine::GameObject* UiStartPage(std::string name, engine::Transform* parent, float shade,
                                std::initializer_list<PageLine> lines, float startY, std::function<void()> onStart,
                                std::optional<PageCard> card = std::nullopt);

}  // namespace scenes::kit
