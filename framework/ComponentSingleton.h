// ComponentSingleton: the shared body of the component singleton bases (Singleton_Mono and its honeycomb twin).
//
// `Family` keeps the instances of two bases apart, so each base has its own instance per T.
#pragma once

#include <utility>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/Ref.h"

namespace framework_detail {

template <typename T, typename Family>
class ComponentSingleton : public engine::Component {
public:
    /// Set per scene object: the instance's object survives scene loads.
    bool DontDestroy = false;

    /// The current instance, or nullptr when none exists or its object has been destroyed. Never creates one.
    static T* Instance() { return m_instance.get(); }

    /// The first component created becomes the instance; a later one destroys its own object.
    /// A derived class that needs its own creation step must call this one first.
    void Awake() override {
        if (!m_instance) {
            m_instance = static_cast<T*>(this);
            static bool resetHooked = false;
            if (!std::exchange(resetHooked, true)) engine::AddProcessResetHook([] { m_instance = nullptr; });
        } else {
            engine::Destroy(&gameObject());
        }
        if (DontDestroy) engine::DontDestroyOnLoad(&gameObject());
    }

protected:
    ComponentSingleton() = default;

private:
    // Process-lived handle; reads as null once the instance's object is destroyed.
    static inline engine::Ref<T> m_instance;
};

}  // namespace framework_detail
