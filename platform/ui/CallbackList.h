// CallbackList: a list of parameterless listeners, called in the order they were added.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class CallbackList {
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

}  // namespace engine
