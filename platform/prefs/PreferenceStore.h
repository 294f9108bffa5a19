#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PreferenceValue.h"

namespace anvil {

// The key-value store for small settings and feature state (options, tutorial flags, a
// pending visitor request, the running expedition, quest achievements). Features read and
// write it directly; every write is kept at once.
//
// A missing key, or a key holding a value of another type, reads as the default given.
// Booleans are stored as the ints 1 and 0 and read as true only when the int is 1. Boolean
// arrays are stored as a string of '0' and '1' characters, first element first ("" is an
// empty array); a string with any other character reads as missing.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // Ints, floats and texts.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  // A float that is not finite cannot be stored; the key keeps its old value and an error is
  // logged.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // Booleans (ints 1/0).
  bool GetBool(std::string_view key, bool defaultValue = false) const;
  void SetBool(std::string_view key, bool value);

  // Boolean arrays. The first form returns the stored array (empty when missing); the second
  // always returns `length` elements: the stored ones first, then `defaultValue` for any the
  // stored array lacks (extra stored elements are not returned).
  std::vector<bool> GetBoolArray(std::string_view key) const;
  std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, std::size_t length) const;
  void SetBoolArray(std::string_view key, const std::vector<bool>& values);

  // Keys.
  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  void DeleteKey(std::string_view key) { Erase(key); }
  void DeleteAll() { EraseAll(); }

 protected:
  // What a store implements: finding, storing and erasing typed values.
  virtual const PreferenceValue* Find(std::string_view key) const = 0;
  virtual void Store(std::string_view key, PreferenceValue value) = 0;
  virtual void Erase(std::string_view key) = 0;
  virtual void EraseAll() = 0;

 private:
  template <class T>
  const T* FindAs(std::string_view key) const {
    const PreferenceValue* value = Find(key);
    return value == nullptr ? nullptr : std::get_if<T>(value);
  }
};

}  // namespace anvil
