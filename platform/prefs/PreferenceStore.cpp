/*
 * Builds the typed getters and setters on the Find and Store that each concrete store supplies.
 * Getters fall back to the default when FindAs gives null, for a missing key or another type.
 * Booleans and boolean arrays have no type of their own and travel as ints and strings.
 */
#include "platform/prefs/PreferenceStore.h"

#include <cmath>

#include <spdlog/spdlog.h>

namespace anvil {

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = FindAs<int>(key);
  return value == nullptr ? defaultValue : *value;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = FindAs<float>(key);
  return value == nullptr ? defaultValue : *value;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = FindAs<std::string>(key);
  return value == nullptr ? std::string(defaultValue) : *value;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Store(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) {
  // JSON has no form for infinity or NaN, so such a value could not be read back from a preference
  // file.
  if (!std::isfinite(value)) {
    spdlog::error("preference '{}' not stored: {} is not a finite number", key, value);
    return;
  }
  Store(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Store(key, std::string(value));
}

bool PreferenceStore::GetBool(std::string_view key, bool defaultValue) const {
  // The default passes through as 1 or 0, so a missing key gives it back, while a stored 2 reads
  // as false even when the default is true.
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PreferenceStore::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

std::vector<bool> PreferenceStore::GetBoolArray(std::string_view key) const {
  const std::string* text = FindAs<std::string>(key);
  if (text == nullptr || text->find_first_not_of("01") != std::string::npos) {
    return {};
  }
  std::vector<bool> values;
  values.reserve(text->size());
  for (const char digit : *text) {
    values.push_back(digit == '1');
  }
  return values;
}

std::vector<bool> PreferenceStore::GetBoolArray(std::string_view key, bool defaultValue,
                                                std::size_t length) const {
  std::vector<bool> values = GetBoolArray(key);
  // resize both cuts and pads: a stored "101" with default true gives 1,0,1,1,1 for length 5 and
  // 1,0 for length 2. An unreadable string gives only defaults.
  values.resize(length, defaultValue);
  return values;
}

void PreferenceStore::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  std::string text;
  text.reserve(values.size());
  for (const bool value : values) {
    text.push_back(value ? '1' : '0');
  }
  Store(key, std::move(text));
}

}  // namespace anvil
