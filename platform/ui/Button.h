// Button: a UI control that runs its click listeners when pressed and released over it.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

/// A list of parameterless listeners, called in the order they were added.
class UnityEvent {
public:
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke() const {
        auto copy = listeners_;  // a listener may add listeners or destroy the button
        for (auto& l : copy) l();
    }
    size_t listenerCount() const { return listeners_.size(); }

private:
    std::vector<std::function<void()>> listeners_;
};

class Button : public Component {
public:
    UnityEvent onClick;
    bool interactable = true;

    /// What a click does: nothing unless the button is interactable, active and enabled.
    void Click() {
        if (interactable && isActiveAndEnabled()) onClick.Invoke();
    }
};

}  // namespace engine
