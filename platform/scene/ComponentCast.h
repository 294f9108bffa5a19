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
// small table found by the address of the type's description. A type whose place another took
// looks in the next few places (the game has far fewer component types than the table has
// places, so two types met every frame never keep taking each other's place); past those it is
// cast again, which is only slower. Component types that are not Components themselves (the
// pointer-handler interfaces) take the language's cast.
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
    constexpr std::size_t kPlaces = 256;  // a power of two
    constexpr std::size_t kLooks = 8;
    thread_local std::array<Answer, kPlaces> answers{};
    const std::type_info* type = &typeid(*component);
    std::size_t place = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (kPlaces - 1);
    for (std::size_t look = 0; look < kLooks; ++look, place = (place + 1) & (kPlaces - 1)) {
      Answer& answer = answers[place];
      if (!answer.type) answer = {type, dynamic_cast<T*>(component) != nullptr};
      if (answer.type == type) return answer.is ? static_cast<T*>(component) : nullptr;
    }
    return dynamic_cast<T*>(component);
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace anvil
