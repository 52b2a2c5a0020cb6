// CallBack: a multicast callback of zero to five typed arguments and no result, the listener type of the event hubs.
//
// A value holds no target (empty) or a list of targets, and a call runs every target in list order.
// Values are immutable and cheap to copy: combining (a + b) appends b's targets after a's, removing
// (a - b) takes out the last occurrence of b's targets, and neither touches the values it was given.
//
// Identity of a target, which removing and == rely on:
//   CallBack<>(object, &Class::Method)   equals every target made from the same object and method;
//   CallBack<>(&PlainFunction)           equals every target made from the same function;
//   CallBack<>([...] { ... })            a lambda or other functor equals only copies of itself.
//
// A target made from a method of an engine object (a component) is skipped once that object has
// been destroyed: a listener that outlives the component that added it stays safe to call.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

template <typename... Args>
class CallBack;

namespace callback_detail {

template <typename T>
struct IsCallBack : std::false_type {};
template <typename... A>
struct IsCallBack<CallBack<A...>> : std::true_type {};

/// The compiler's type name made readable ("int", "engine::Vector3").
std::string DemangledName(const std::type_info& type);

/// How an argument type is named in the event center's messages.
template <typename T>
std::string ArgumentTypeName() {
    using U = std::remove_cvref_t<T>;
    if constexpr (IsCallBack<U>::value)
        return U::TypeName();
    else if constexpr (std::is_same_v<U, std::string>)
        return "string";
    else
        return DemangledName(typeid(U));
}

template <typename... Args>
class Target {
public:
    virtual ~Target() = default;
    virtual void Invoke(Args... args) const = 0;
    /// Whether both stand for the same method of the same object, the same function, or one functor.
    virtual bool SameAs(const Target& other) const { return this == &other; }
    /// False once the engine object this target is bound to has been destroyed.
    bool OwnerAlive() const { return !ownerLife_ || ownerLife_->alive; }

protected:
    std::shared_ptr<engine::Liveness> ownerLife_;  // null when not bound to an engine object
};

template <typename Owner, typename Method, typename... Args>
class MethodTarget final : public Target<Args...> {
public:
    MethodTarget(Owner* owner, Method method) : owner_(owner), method_(method) {
        if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<Owner>>)
            this->ownerLife_ = static_cast<const engine::Object*>(owner)->liveness();
    }
    void Invoke(Args... args) const override { (owner_->*method_)(args...); }
    bool SameAs(const Target<Args...>& other) const override {
        auto* o = dynamic_cast<const MethodTarget*>(&other);
        return o && o->owner_ == owner_ && o->method_ == method_;
    }

private:
    Owner* owner_;
    Method method_;
};

template <typename Function, typename... Args>
class FunctionTarget final : public Target<Args...> {
public:
    explicit FunctionTarget(Function* function) : function_(function) {}
    void Invoke(Args... args) const override { function_(args...); }
    bool SameAs(const Target<Args...>& other) const override {
        auto* o = dynamic_cast<const FunctionTarget*>(&other);
        return o && o->function_ == function_;
    }

private:
    Function* function_;
};

template <typename Functor, typename... Args>
class FunctorTarget final : public Target<Args...> {
public:
    explicit FunctorTarget(Functor functor) : functor_(std::move(functor)) {}
    void Invoke(Args... args) const override { functor_(args...); }

private:
    mutable Functor functor_;  // a mutable lambda keeps its state from call to call
};

}  // namespace callback_detail

template <typename... Args>
class CallBack {
    static_assert(sizeof...(Args) <= 5, "a CallBack takes at most five arguments");

public:
    CallBack() = default;
    CallBack(std::nullptr_t) {}

    /// A method of `owner`; bound to the owner's lifetime when the owner is an engine object.
    template <typename Owner, typename Method>
        requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, Owner*, Args...>
    CallBack(Owner* owner, Method method) {
        if (owner && method)
            targets_ = One(std::make_shared<callback_detail::MethodTarget<Owner, Method, Args...>>(owner, method));
    }

    /// A plain function or a functor; a null function pointer or an empty std::function gives an empty value.
    template <typename F>
        requires(!callback_detail::IsCallBack<std::remove_cvref_t<F>>::value &&
                 !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
                 std::is_invocable_v<std::decay_t<F>&, Args...>)
    CallBack(F&& fn) {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>) {
            if (fn) targets_ = One(std::make_shared<callback_detail::FunctionTarget<std::remove_pointer_t<D>, Args...>>(fn));
        } else {
            if constexpr (std::is_constructible_v<bool, const D&>)
                if (!static_cast<bool>(fn)) return;
            targets_ = One(std::make_shared<callback_detail::FunctorTarget<D, Args...>>(std::forward<F>(fn)));
        }
    }

    /// Runs every target in list order; targets whose engine object is gone are skipped.
    void operator()(Args... args) const {
        if (!targets_) return;
        auto keep = targets_;  // a target may overwrite the value this call was made on
        for (const auto& target : *keep)
            if (target->OwnerAlive()) target->Invoke(args...);
    }

    bool empty() const { return !targets_; }
    explicit operator bool() const { return !empty(); }
    std::size_t targetCount() const { return targets_ ? targets_->size() : 0; }

    /// a's targets followed by b's.
    friend CallBack operator+(const CallBack& a, const CallBack& b) {
        if (!a.targets_) return b;
        if (!b.targets_) return a;
        auto list = std::make_shared<TargetList>(*a.targets_);
        list->insert(list->end(), b.targets_->begin(), b.targets_->end());
        return CallBack(std::move(list));
    }

    /// `source` without the last run of targets equal to `value`'s; unchanged when there is none.
    friend CallBack operator-(const CallBack& source, const CallBack& value) {
        if (!source.targets_ || !value.targets_) return source;
        const TargetList& s = *source.targets_;
        const TargetList& v = *value.targets_;
        if (v.size() > s.size()) return source;
        for (std::size_t start = s.size() - v.size() + 1; start-- > 0;) {
            if (!SameRun(s, start, v)) continue;
            if (s.size() == v.size()) return CallBack();
            auto list = std::make_shared<TargetList>();
            list->reserve(s.size() - v.size());
            list->insert(list->end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(start));
            list->insert(list->end(), s.begin() + static_cast<std::ptrdiff_t>(start + v.size()), s.end());
            return CallBack(std::move(list));
        }
        return source;
    }

    CallBack& operator+=(const CallBack& other) { return *this = *this + other; }
    CallBack& operator-=(const CallBack& other) { return *this = *this - other; }

    /// The same targets in the same order.
    friend bool operator==(const CallBack& a, const CallBack& b) {
        if (a.targetCount() != b.targetCount()) return false;
        return a.empty() || SameRun(*a.targets_, 0, *b.targets_);
    }

    /// "CallBack" without arguments, otherwise "CallBack<int, string>", nested values named alike.
    static std::string TypeName() {
        if constexpr (sizeof...(Args) == 0) {
            return "CallBack";
        } else {
            std::string name = "CallBack<";
            bool first = true;
            ((name += (first ? "" : ", ") + callback_detail::ArgumentTypeName<Args>(), first = false), ...);
            return name + ">";
        }
    }

private:
    using TargetList = std::vector<std::shared_ptr<const callback_detail::Target<Args...>>>;

    explicit CallBack(std::shared_ptr<const TargetList> list) : targets_(std::move(list)) {}

    static std::shared_ptr<const TargetList> One(std::shared_ptr<const callback_detail::Target<Args...>> target) {
        return std::make_shared<const TargetList>(TargetList{std::move(target)});
    }

    static bool SameRun(const TargetList& list, std::size_t start, const TargetList& run) {
        for (std::size_t i = 0; i < run.size(); ++i) {
            const auto& a = list[start + i];
            const auto& b = run[i];
            if (a != b && !a->SameAs(*b)) return false;
        }
        return true;
    }

    std::shared_ptr<const TargetList> targets_;  // null when empty, never an empty list
};
