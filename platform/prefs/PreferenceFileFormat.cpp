/*
 * Converts the preference map to JSON text and back. Writing wraps each value in a one-member
 * object named after its type, and reading checks that name against the JSON value it holds.
 * Problems with the document as a whole return no values, while a bad entry is skipped and
 * reported and the others are kept.
 */
#include "platform/prefs/PreferenceFileFormat.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/text/JsonNesting.h"

namespace anvil {

namespace {

using nlohmann::json;

// A float is widened to double without loss, so 0.1f is written as 0.10000000149011612 and reads
// back as the same float.
json ToJson(const PreferenceValue& value) {
  if (const int* i = std::get_if<int>(&value)) {
    return json{{"int", *i}};
  }
  if (const float* f = std::get_if<float>(&value)) {
    return json{{"float", *f}};
  }
  return json{{"string", std::get<std::string>(value)}};
}

// Reads one entry; returns the reason when it is not a well-formed typed value.
std::optional<PreferenceValue> FromJson(const json& entry, std::string& problem) {
  // The size check also guarantees that begin() below refers to a real member.
  if (!entry.is_object() || entry.size() != 1) {
    problem = "expected an object with one of \"int\", \"float\" or \"string\"";
    return std::nullopt;
  }
  const auto first = entry.begin();
  const std::string& type = first.key();
  const json& value = first.value();
  // Checked before the signed read below, where a huge unsigned number would wrap:
  // 18446744073709551615 would turn into -1 and pass as an int.
  if (type == "int" && value.is_number_unsigned() &&
      value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
    problem = "int out of range";
    return std::nullopt;
  }
  if (type == "int" && value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(number);
    }
    problem = "int out of range";
    return std::nullopt;
  }
  // Whole numbers are accepted too, so {"float": 1} reads as 1.0. A number too large for a float,
  // such as 1e39, becomes infinite and is refused.
  if (type == "float" && value.is_number()) {
    const auto number = value.get<float>();
    if (std::isfinite(number)) {
      return number;
    }
    problem = "float out of range";
    return std::nullopt;
  }
  if (type == "string" && value.is_string()) {
    return value.get<std::string>();
  }
  // Only a plain value is quoted: a nested one is named by its kind, never printed whole.
  const std::string held =
      value.is_primitive() ? value.dump() : std::string("an ") + value.type_name();
  problem = "\"" + type + "\" holding " + held + " is not a stored value";
  return std::nullopt;
}

}  // namespace

std::string PreferenceFileFormat::Write(const PreferenceMap& values) {
  json entries = json::object();
  for (const auto& [key, value] : values) {
    entries[key] = ToJson(value);
  }
  return json{{"format", kVersion}, {"values", std::move(entries)}}.dump(2) + "\n";
}

PreferenceFileFormat::Parsed PreferenceFileFormat::Read(std::string_view text) {
  Parsed parsed;
  // Nesting is measured on the raw text, before the parser builds anything from it.
  if (const auto deep = JsonNesting::FirstBeyond(text, kMaxDepth)) {
    parsed.problems.push_back("nested deeper than " + std::to_string(kMaxDepth) +
                              " levels at byte " + std::to_string(*deep));
    return parsed;
  }
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    parsed.problems.push_back("not valid JSON");
    return parsed;
  }
  // root is const, and operator[] on a const json needs the key to exist, so contains has to come
  // first.
  if (!root.is_object() || !root.contains("format") || root["format"] != kVersion) {
    parsed.problems.push_back("not a preference file of format " + std::to_string(kVersion));
    return parsed;
  }
  if (!root.contains("values") || !root["values"].is_object()) {
    parsed.problems.push_back("\"values\" is missing or not an object");
    return parsed;
  }
  // With "a" as {"int": 1} and "b" as {"int": "x"}, the result holds a = 1 and one problem that
  // names b.
  for (const auto& [key, entry] : root["values"].items()) {
    std::string problem;
    if (auto value = FromJson(entry, problem)) {
      parsed.values.emplace(key, std::move(*value));
    } else {
      parsed.problems.push_back("entry '" + key + "': " + problem);
    }
  }
  return parsed;
}

}  // namespace anvil
