/*
 * Builds ready-made scene objects and components, setting their fields in one call and returning
 * the part a caller may go on to adjust. The larger builders stand on the smaller ones: UiElement
 * carries labels, captions and buttons, and UiStartPage puts a cover, an optional card, lines of
 * words and a button together. No state is kept here, so the calls are tied together only by the
 * parent or object passed in and by the order in which children are added to it.
 */
#include "scenes/SceneKit.h"

#include "platform/physics/BoxCollider.h"
#include "scenes/ScreenStyle.h"

namespace scenes::kit {

using engine::GameObject;
using engine::Vector2;

GameObject* Empty(std::string name, engine::Transform* parent, engine::Vector3 localPosition) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->transform().set_localPosition(localPosition);
    return go;
}

GameObject* Shape(std::string name, engine::Transform* parent, engine::PrimitiveMesh mesh, engine::Color color,
                  engine::Vector3 localPosition, engine::Vector3 localScale, engine::Vector3 localEuler) {
    // The name is copied here, not moved, because the material below takes it too.
    GameObject* go = GameObject::Create(name, parent);
    go->transform().set_localPosition(localPosition);
    go->transform().set_localScale(localScale);
    go->transform().set_localEulerAngles(localEuler);
    auto* renderer = go->AddComponent<engine::Renderer>();
    renderer->mesh = mesh;
    renderer->materials = {engine::Material{std::move(name), color}};
    return go;
}

GameObject* Solid(std::string name, engine::Transform* parent, engine::Color color, engine::Vector3 centre,
                  engine::Vector3 size) {
    // The size goes in as the scale: {4, 1, 4} stretches the box mesh, and the collider keeps its
    // own default fields so that it follows the same scale.
    GameObject* go = Shape(std::move(name), parent, engine::PrimitiveMesh::Box, color, centre, size);
    go->AddComponent<engine::BoxCollider>();
    return go;
}

engine::ParticleSystem* AddBurst(GameObject* at, const BurstLook& look, bool onAwake) {
    auto* particles = at->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = onAwake;
    particles->loop = false;
    // Emission runs for this long and the particles outlive it: 40 per second for 0.5 seconds
    // gives about 20, the last of them gone lifetimeSec later.
    particles->duration = look.durationSec;
    particles->emissionRate = look.perSecond;
    particles->startLifetime = look.lifetimeSec;
    particles->startSpeed = look.speed;
    particles->startSize = look.size;
    particles->startColor = look.color;
    return particles;
}

engine::Camera* MainCamera(engine::Vector3 position, engine::Vector3 lookAt, engine::Color background) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().set_position(position);
    // LookAt works from where the camera stands, so the position has to be set first.
    camera->transform().LookAt(lookAt);
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->backgroundColor = background;
    return lens;
}

GameObject* UiElement(std::string name, engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->anchorMin = anchor;
    // With both anchors on one point the element does not stretch with its parent, so sizeDelta is
    // its whole size.
    rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return go;
}

GameObject* UiCover(std::string name, engine::Transform* parent, engine::Color color) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->AddComponent<engine::RectTransform>()->StretchToParent();
    go->AddComponent<engine::Image>()->color = color;
    return go;
}

engine::Text* UiLabel(std::string name, engine::Transform* parent, std::string text, int fontSize, engine::Color color,
                      Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = UiElement(std::move(name), parent, anchor, position, size);
    auto* label = go->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

engine::Image* UiBackdrop(GameObject* element, engine::Color color) {
    auto* image = element->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::Text* UiCaption(std::string name, engine::Transform* parent, std::string text, int fontSize,
                        engine::Color color, Vector2 anchor, Vector2 position, Vector2 size) {
    engine::Text* label = UiLabel(std::move(name), parent, std::move(text), fontSize, color, anchor, position, size);
    label->raycastTarget = false;
    return label;
}

engine::Button* UiButton(std::string name, engine::Transform* parent, std::string caption, engine::Color color,
                         Vector2 anchor, Vector2 position, Vector2 size, std::function<void()> onClick) {
    GameObject* go = UiElement(std::move(name), parent, anchor, position, size);
    go->AddComponent<engine::Image>()->color = color;
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    // The caption lets presses through to the button's image under it. The ad control in
    // ResultPage finds this child by the name "Label" to move it beside the badge, so a new name
    // here would leave that caption centred.
    UiCaption("Label", &go->transform(), std::move(caption), 56, engine::Color::white(), {0.5f, 0.5f}, {0, 0}, size);
    return button;
}

GameObject* UiStartPage(std::string name, engine::Transform* parent, float shade,
                        std::initializer_list<PageLine> lines, float startY, std::function<void()> onStart,
                        std::optional<PageCard> card) {
    GameObject* page = UiCover(std::move(name), parent, {0, 0, 0, shade});
    engine::Transform* t = &page->transform();
    // Added before the lines so that it is drawn behind them; being a backdrop, it takes no
    // presses.
    if (card) UiBackdrop(UiElement("Card", t, style::kCentre, card->position, card->size), card->color);
    for (const PageLine& line : lines)
        UiLabel(line.name, t, line.text, line.fontSize, style::kWhite, style::kCentre, line.position, line.size);
    // Added last, so that it lies over any line of words that reaches into it.
    UiButton("StartButton", t, "TAP TO START", style::kGo, style::kCentre, {0, startY}, style::kButtonSize,
             std::move(onStart));
    return page;
}

}  // namespace scenes::kit
