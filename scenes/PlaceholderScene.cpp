#include "scenes/PlaceholderScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace scenes {

namespace {

/// Turns the box while the pointer is held, once the start button has been pressed.
class PlaceholderSpinner : public engine::Component {
public:
    bool playing = false;
    float degreesPerSecond = 90;

    void Update() override {
        if (playing && engine::Input::GetMouseButton(0))
            transform().Rotate(engine::Vector3::up(), degreesPerSecond * engine::Time::deltaTime());
    }
};

}  // namespace

void BuildPlaceholderScene() {
    using engine::GameObject;
    using engine::Vector3;

    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().set_position({0, 2, -5});
    camera->transform().LookAt(Vector3::zero());

    GameObject* box = GameObject::Create("Box");
    box->transform().set_eulerAngles({0, 30, 0});
    auto* spinner = box->AddComponent<PlaceholderSpinner>();

    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* startPage = GameObject::Create("StartPage", &canvas->transform());
    GameObject* startButton = GameObject::Create("StartButton", &startPage->transform());
    startButton->AddComponent<engine::Text>()->text = "START";
    engine::Ref<PlaceholderSpinner> spinnerRef = spinner;
    engine::Ref<GameObject> pageRef = startPage;
    startButton->AddComponent<engine::Button>()->onClick.AddListener([spinnerRef, pageRef] {
        if (pageRef) pageRef->SetActive(false);
        if (spinnerRef) spinnerRef->playing = true;
        engine::Debug::Log("placeholder: play started");
    });
}

}  // namespace scenes
