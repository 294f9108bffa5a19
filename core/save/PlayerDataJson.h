#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "core/save/PlayerData.h"
#include "platform/storage/Result.h"

namespace anvil {

// The player record as one JSON object whose keys are the record's field names in
// declaration order: item is an array of objects with the five ItemList fields, GoalTime a
// string or null, skillSet and quest arrays. The save tool prints and reads this form, and
// tests use it to compare records with other programs. Reading checks every field's type and
// range and names the field at fault; unknown and missing fields are errors.
class PlayerDataJson {
 public:
  // Writing. A non-finite exp has no JSON number and is written as the text "NaN",
  // "Infinity" or "-Infinity", which reading takes back.
  static nlohmann::ordered_json ToJson(const PlayerData& data);

  // Reading, from a parsed value or from JSON text.
  static Result<PlayerData> FromJson(const nlohmann::ordered_json& json);
  static Result<PlayerData> Parse(std::string_view text);
};

}  // namespace anvil
