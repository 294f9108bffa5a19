#pragma once

#include "platform/prefs/PreferenceStore.h"

namespace anvil {

// A preference store that lives only in memory. Tests use it in place of the file store, and
// can look at or preset everything it holds.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  MemoryPreferenceStore() = default;
  explicit MemoryPreferenceStore(PreferenceMap values) : values_(std::move(values)) {}

  // Everything stored, by key.
  const PreferenceMap& Values() const { return values_; }

 protected:
  const PreferenceValue* Find(std::string_view key) const override;
  void Store(std::string_view key, PreferenceValue value) override;
  void Erase(std::string_view key) override;
  void EraseAll() override { values_.clear(); }

 private:
  PreferenceMap values_;
};

}  // namespace anvil
