/*
 * Implements the store's four operations directly on a map, with nothing written to disk.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

namespace anvil {

const PreferenceValue* MemoryPreferenceStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void MemoryPreferenceStore::Store(std::string_view key, PreferenceValue value) {
  values_.insert_or_assign(std::string(key), std::move(value));
}

void MemoryPreferenceStore::Erase(std::string_view key) {
  // Erasing a missing key does nothing; end() must not be passed to erase.
  if (const auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
  }
}

}  // namespace anvil
