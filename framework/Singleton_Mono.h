// Singleton_Mono: the base of a component class whose first created component is reached through Instance().
#pragma once

#include "framework/ComponentSingleton.h"

namespace framework_detail {
struct SingletonMonoFamily;
}

/// T is the derived component class itself: `class EffectManager : public Singleton_Mono<EffectManager>`.
template <typename T>
class Singleton_Mono : public framework_detail::ComponentSingleton<T, framework_detail::SingletonMonoFamily> {};
