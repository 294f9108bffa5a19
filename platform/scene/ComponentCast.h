#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/Component.h"

namespace anvil {

// `dynamic_cast<T*>` for components, with the answer kept per concrete type. The language's
// cast compares types by name, and scene searches and the drawers cast every component they
// pass every frame; whether a concrete type is a T never changes, so the answer is kept in a
// small table indexed by the address of the type's description (a type whose slot another took
// is cast again, which is only slower). Component types that are not Components themselves
// (the pointer-handler interfaces) take the language's cast.
template <class T, class From>
T* ComponentCast(From* component) {
  static_assert(std::is_base_of_v<Component, std::remove_cv_t<From>>);
  if (!component) return nullptr;
  using Plain = std::remove_cv_t<T>;
  if constexpr (std::is_base_of_v<Component, Plain>) {
    struct Answer {
      const std::type_info* type = nullptr;
      bool is = false;
    };
    thread_local std::array<Answer, 128> answers{};
    const std::type_info* type = &typeid(*component);
    Answer& answer = answers[(reinterpret_cast<std::uintptr_t>(type) >> 4) % answers.size()];
    if (answer.type != type) answer = {type, dynamic_cast<T*>(component) != nullptr};
    return answer.is ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace anvil
