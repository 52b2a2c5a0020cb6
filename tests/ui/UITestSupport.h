// UITest: a headless engine with helpers to lay out UI elements and to press the pointer.
#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessTest.h"

namespace testing_support {

/// Where an element sits in its parent, in UI units.
struct Placement {
    engine::Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

/// `size` units, its centre `offset` units from the centre of its parent.
inline Placement Centred(engine::Vector2 offset, engine::Vector2 size) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size};
}
/// Covering its whole parent.
inline Placement Stretched() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

/// Records the pointer callbacks its object receives, and where the last one met a 3D object.
class PointerLog : public engine::Component {
public:
    std::vector<std::string> calls;
    engine::Vector3 lastWorldPosition;
    void OnPointerDown(engine::PointerEventData& e) override { Record("down", e); }
    void OnPointerUp(engine::PointerEventData& e) override { Record("up", e); }
    void OnPointerClick(engine::PointerEventData& e) override { Record("click", e); }

private:
    void Record(const char* what, const engine::PointerEventData& e) {
        calls.push_back(what);
        lastWorldPosition = e.worldPosition;
    }
};

class UITest : public HeadlessTest {
protected:
    engine::GameObject* MakeCanvas(const std::string& name = "Canvas") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::Canvas>();
        return go;
    }

    engine::RectTransform* MakeElement(const std::string& name, engine::GameObject* parent, Placement at) {
        engine::GameObject* go = engine::GameObject::Create(name, &parent->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = at.anchorMin;
        rt->anchorMax = at.anchorMax;
        rt->pivot = at.pivot;
        rt->anchoredPosition = at.anchoredPosition;
        rt->sizeDelta = at.sizeDelta;
        return rt;
    }

    /// A button with an image, `size` units, centred at `centre` units from its parent's centre;
    /// counts its clicks in `clicks`.
    engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector2 centre,
                               engine::Vector2 size, int& clicks) {
        engine::RectTransform* rt = MakeElement(name, parent, Centred(centre, size));
        rt->gameObject().AddComponent<engine::Image>();
        auto* button = rt->gameObject().AddComponent<engine::Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    /// Holds the pointer down (or lets it go) at a screen point for one frame.
    void PressAt(engine::Vector2 px) { PointerHeld(true, px), Step(); }
    void ReleaseAt(engine::Vector2 px) { PointerHeld(false, px), Step(); }
    void Tap(engine::Vector2 px) { PressAt(px), ReleaseAt(px); }
};

}  // namespace testing_support
