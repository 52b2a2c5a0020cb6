// SugarHoneycombs::Scripts::Singleton_Mono: the honeycomb level's own component singleton base, same behaviour
// as ::Singleton_Mono with instances of its own.
#pragma once

#include "framework/ComponentSingleton.h"

namespace SugarHoneycombs::Scripts {

struct SingletonMonoFamily;

/// T is the derived component class itself: `class SugarController : public Singleton_Mono<SugarController>`.
template <typename T>
class Singleton_Mono : public framework_detail::ComponentSingleton<T, SingletonMonoFamily> {};

}  // namespace SugarHoneycombs::Scripts
