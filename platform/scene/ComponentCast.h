#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "platform/scene/Component.h"

namespace anvil {

// `dynamic_cast<T*>` for components, with the answer kept per concrete type. The language's
// cast compares types by name, and scene searches and the drawers cast every component they
// pass every frame; whether a concrete type is a T never changes, so after its first cast the
// answer is one look-up by the address of its type. Component types that are not Components
// themselves (the pointer-handler interfaces) take the language's cast.
template <class T, class From>
T* ComponentCast(From* component) {
  static_assert(std::is_base_of_v<Component, std::remove_cv_t<From>>);
  if (!component) return nullptr;
  using Plain = std::remove_cv_t<T>;
  if constexpr (std::is_base_of_v<Component, Plain>) {
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(*component);
    auto found = known.find(type);
    if (found == known.end()) {
      found = known.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
    }
    return found->second ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace anvil
