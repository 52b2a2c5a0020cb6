/*
 * Builds a small playable scene entirely in code: a camera, a ground plane, a box and a start
 * page. The box carries everything that reacts to play, namely the spinner, the particles and the
 * chime, and all three stay idle until the start button is pressed. The button's handler is the
 * one link between the page and the box: it hides the page, lets the spinner read the pointer and
 * sets off the two effects.
 */
#include "scenes/PlaceholderScene.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/audio/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

/// Turns the box while the pointer is held, once the start button has been pressed.
class PlaceholderSpinner : public engine::Component {
public:
    bool playing = false;
    float degreesPerSecond = 90;

    void Update() override {
        // The angle is scaled by the frame time, so the turn rate does not depend on the frame
        // rate: at 90 degrees per second, a full turn takes four seconds of holding.
        if (playing && engine::Input::GetMouseButton(0))
            transform().Rotate(Vector3::up(), degreesPerSecond * engine::Time::deltaTime());
    }
};

GameObject* Solid(const char* name, engine::PrimitiveMesh mesh, Color color, Vector3 position, Vector3 scale) {
    GameObject* object = GameObject::Create(name);
    object->transform().set_position(position);
    object->transform().set_localScale(scale);
    auto* renderer = object->AddComponent<engine::Renderer>();
    renderer->mesh = mesh;
    renderer->set_material({name, color});
    return object;
}

/// A `size`-unit rectangle centred on the `anchor` point of its parent.
GameObject* UiElement(const char* name, GameObject* parent, Vector2 anchor, Vector2 size) {
    GameObject* object = GameObject::Create(name, &parent->transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the element's
    // whole size.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = size;
    return object;
}

engine::Text* Label(const char* name, GameObject* parent, Vector2 anchor, Vector2 size, const char* text, int fontSize) {
    auto* label = UiElement(name, parent, anchor, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // Labels lie over the controls they name, so they must let presses through; otherwise "START"
    // would catch the press meant for its button.
    label->raycastTarget = false;
    return label;
}

}  // namespace

void BuildPlaceholderScene() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().set_position({0, 2.5f, -6});
    // From 2.5 up and 6 back, aiming at height 0.5 tilts the view down by about 18 degrees.
    camera->transform().LookAt({0, 0.5f, 0});
    camera->AddComponent<engine::Camera>();

    Solid("Ground", engine::PrimitiveMesh::Plane, {0.35f, 0.55f, 0.3f}, {0, 0, 0}, {1, 1, 1});
    GameObject* box = Solid("Box", engine::PrimitiveMesh::Box, {0.9f, 0.3f, 0.45f}, {0, 1, 0}, {1.5f, 1.5f, 1.5f});
    box->transform().set_eulerAngles({0, 30, 0});
    auto* spinner = box->AddComponent<PlaceholderSpinner>();
    auto* sparks = box->AddComponent<engine::ParticleSystem>();
    sparks->playOnAwake = false;
    sparks->startColor = {1, 0.85f, 0.3f, 1};
    sparks->duration = 1;
    sparks->loop = false;
    // With a duration of one second and no loop, each Play gives about 60 particles.
    sparks->emissionRate = 60;
    sparks->startSpeed = 4;
    auto* chime = box->AddComponent<engine::AudioSource>();
    chime->playOnAwake = false;
    chime->clip = engine::AudioClip::Generate("chime", 0.4f, 22050, [](float t) {
        // A 660 Hz tone whose volume falls in a straight line from 0.4 to zero at the clip's end,
        // so it does not stop with a click; at 0.2 s the volume is 0.2.
        return 0.4f * std::sin(2 * 3.14159265f * 660 * t) * (1 - t / 0.4f);
    });

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>()->StretchToParent();
    GameObject* startPage = UiElement("StartPage", canvas, {0.5f, 0.5f}, {1080, 1920});
    startPage->AddComponent<engine::Image>()->color = {0, 0, 0, 0.45f};
    Label("Title", startPage, {0.5f, 0.7f}, {900, 160}, "SIX TRIALS", 120);
    // Mixed scripts on purpose: the window draws Chinese with its CJK font.
    Label("Hint", startPage, {0.5f, 0.62f}, {900, 100}, "hold to turn · 按住旋转", 56);

    // The start script finds this button by its path, Canvas/StartPage/StartButton, so renaming or
    // moving any of the three objects means changing the script too.
    GameObject* startButton = UiElement("StartButton", startPage, {0.5f, 0.3f}, {520, 180});
    startButton->AddComponent<engine::Image>()->color = {0.95f, 0.75f, 0.2f, 1};
    Label("Label", startButton, {0.5f, 0.5f}, {520, 180}, "START", 80)->color = Color::black();

    // The handler outlives this function, so it holds Refs, which it can test before use, instead
    // of the local pointers.
    engine::Ref<PlaceholderSpinner> spinnerRef = spinner;
    engine::Ref<engine::ParticleSystem> sparksRef = sparks;
    engine::Ref<engine::AudioSource> chimeRef = chime;
    engine::Ref<GameObject> pageRef = startPage;
    startButton->AddComponent<engine::Button>()->onClick.AddListener([spinnerRef, sparksRef, chimeRef, pageRef] {
        // The button is a child of the page and disappears with it, so it cannot be pressed again
        // while the page is hidden.
        if (pageRef) pageRef->SetActive(false);
        if (spinnerRef) spinnerRef->playing = true;
        if (sparksRef) sparksRef->Play();
        if (chimeRef) chimeRef->Play();
        engine::Debug::Log("placeholder: play started");
    });
}

}  // namespace scenes
