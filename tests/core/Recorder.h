// Recorder: a test component that writes every lifecycle callback it receives into a shared journal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace core_tests {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Recorder(std::string label, Journal& journal) : label_(std::move(label)), journal_(&journal) {}

    // Optional actions, run after the callback is written down.
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onLateUpdate, onDestroy;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", {}); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate", {}); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", {}); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

    const std::string& label() const { return label_; }

private:
    void Note(const char* hook, const std::function<void(Recorder&)>& then) {
        journal_->push_back(label_ + "." + hook);
        if (then) then(*this);
    }

    std::string label_;
    Journal* journal_;
};

/// "label.hook" for each label, in order: the expected lines of one phase.
inline Journal Phase(const char* hook, std::initializer_list<const char*> labels) {
    Journal out;
    for (const char* l : labels) out.push_back(std::string(l) + "." + hook);
    return out;
}

inline Journal Concat(std::initializer_list<Journal> parts) {
    Journal out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace core_tests
