/*
 * Converts a PlayerData to one ordered JSON object and back, with type and range checks on the way
 * in. Writing goes through ToJson, which adds keys in a fixed order. Reading goes from Parse,
 * which checks nesting and syntax, to FromJson, which pulls fields by name through a FieldReader,
 * and ItemsOf, which makes a further reader for each item entry. All readers of one call share a
 * single error slot that keeps the first problem, so reading carries on with zero values after a
 * failure and the half-filled record is dropped at the end.
 */
#include "core/save/PlayerDataJson.h"

#include <spdlog/fmt/fmt.h>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/text/JsonNesting.h"

namespace anvil {
namespace {

using Json = nlohmann::ordered_json;

// A finite float as the shortest decimal that reads back to it, so 0.1f prints as 0.1.
double ShortestDouble(float value) {
  // The shortest text of a float needs about 15 characters at most, as in -1.17549435e-38, so the
  // buffer cannot run out and the error code is not looked at.
  char text[32];
  const auto written = std::to_chars(std::begin(text), std::end(text), value);
  double shortest = 0.0;
  // The text is read as a double on purpose: widening 0.1f directly would give
  // 0.10000000149011612, while reading "0.1" gives the double that prints as 0.1.
  std::from_chars(std::begin(text), written.ptr, shortest);
  return shortest;
}

// JSON has no number for a float that is not finite; such a value is written as one of these
// texts and read back from it, so a record that holds one prints and reads back unchanged.
constexpr const char* kNaNText = "NaN";
constexpr const char* kInfinityText = "Infinity";
constexpr const char* kNegativeInfinityText = "-Infinity";

// Sorts out NaN and the infinities before ShortestDouble, because the JSON library would print a
// non-finite number as null and the value would be lost.
Json FloatToJson(float value) {
  if (std::isnan(value)) return kNaNText;
  if (std::isinf(value)) return value > 0 ? kInfinityText : kNegativeInfinityText;
  return ShortestDouble(value);
}

// Matches the three texts exactly, including case. Any other text gives nullopt, which Float then
// reports as a wrong type.
std::optional<float> NonFiniteFromText(const std::string& text) {
  if (text == kNaNText) return std::numeric_limits<float>::quiet_NaN();
  if (text == kInfinityText) return std::numeric_limits<float>::infinity();
  if (text == kNegativeInfinityText) return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

// The JSON type keeps insertion order, so the order of these assignments is the order of the
// printed keys.
Json ItemToJson(const ItemList& entry) {
  Json json = Json::object();
  json["itemID"] = entry.itemID;
  json["itemAmount"] = entry.itemAmount;
  json["itemGrade"] = entry.itemGrade;
  json["itemEnchant"] = entry.itemEnchant;
  json["slotPosition"] = entry.slotPosition;
  return json;
}

// Reads the fields of one JSON object by name, remembering the first problem. Every field is
// taken exactly once; Finish reports fields that were never asked for.
class FieldReader {
 public:
  // Keeps references to the object and the error slot, so both must outlive the reader. An empty
  // path marks the top-level record.
  FieldReader(const Json& object, std::string path, std::optional<std::string>& error)
      : object_(object), path_(std::move(path)), error_(error) {}

  // A missing field gives 0 here, but Take has already noted the error, so the 0 never reaches a
  // caller of FromJson.
  std::int32_t Int(const char* name) {
    const Json* value = Take(name);
    if (value == nullptr) {
      return 0;
    }
    return IntOf(*value, Path(name));
  }

  float Float(const char* name) {
    const Json* value = Take(name);
    if (value == nullptr) {
      return 0.0F;
    }
    if (value->is_string()) {
      // A string that is none of the three texts falls through to the number check below and fails
      // there.
      if (const auto special = NonFiniteFromText(value->get_ref<const std::string&>())) {
        return *special;
      }
    }
    if (!value->is_number()) {
      return Fail<float>(fmt::format(
          "field '{}' must be a number (or \"NaN\", \"Infinity\", \"-Infinity\")", Path(name)));
    }
    const auto number = value->get<double>();
    // The range is tested as a double before narrowing: 1e39 is a finite double but beyond float,
    // and converting it would be undefined behaviour.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
      return Fail<float>(
          fmt::format("field '{}' must be a finite number within float range", Path(name)));
    }
    return static_cast<float>(number);
  }

  bool Bool(const char* name) {
    const Json* value = Take(name);
    if (value == nullptr) {
      return false;
    }
    if (!value->is_boolean()) {
      return Fail<bool>(fmt::format("field '{}' must be true or false", Path(name)));
    }
    return value->get<bool>();
  }

  // Null and missing both return nullopt, but only a missing field leaves an error behind, so an
  // explicit null is accepted.
  std::optional<std::string> OptionalString(const char* name) {
    const Json* value = Take(name);
    if (value == nullptr || value->is_null()) {
      return std::nullopt;
    }
    if (!value->is_string()) {
      return Fail<std::optional<std::string>>(
          fmt::format("field '{}' must be a string or null", Path(name)));
    }
    return value->get<std::string>();
  }

  // Returns a pointer into the parsed object, or null once an error is noted. Callers can
  // therefore treat null as nothing to read.
  const Json* Array(const char* name) {
    const Json* value = Take(name);
    if (value != nullptr && !value->is_array()) {
      Fail<int>(fmt::format("field '{}' must be an array", Path(name)));
      return nullptr;
    }
    return value;
  }

  void Finish() {
    // With no error so far, every name asked for was found, so equal counts mean no key is left
    // over. An item entry with a sixth key has size 6 against 5 taken, and only then is the search
    // for its name run.
    if (error_ || taken_ == object_.size()) {
      return;
    }
    for (const auto& [key, unused] : object_.items()) {
      if (std::find(names_.begin(), names_.end(), key) == names_.end()) {
        Fail<int>(fmt::format("unknown field '{}'", Path(key)));
        return;
      }
    }
  }

  // Takes the value and its path directly so that array elements, which have no field name, get
  // the same check as named fields.
  std::int32_t IntOf(const Json& value, const std::string& path) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    bool inRange = false;
    std::int64_t number = 0;
    // Unsigned must be tested first, because the library also counts unsigned values as integers.
    // Read as signed, 18446744073709551615 would become -1 and pass the range test.
    if (value.is_number_unsigned()) {
      const auto unsignedNumber = value.get<std::uint64_t>();
      inRange = unsignedNumber <= static_cast<std::uint64_t>(kMax);
      // The mask changes nothing for a value in range, such as 500. For 2147483648 it gives 0, but
      // inRange is already false and the number is not used.
      number = static_cast<std::int64_t>(unsignedNumber & 0x7FFFFFFF);
    } else if (value.is_number_integer()) {
      number = value.get<std::int64_t>();
      inRange = number >= kMin && number <= kMax;
    }
    // Also catches values that are not integers at all: 5.0 or "5" enters neither branch above and
    // leaves inRange false.
    if (!inRange) {
      return Fail<std::int32_t>(
          fmt::format("field '{}' must be an integer from {} to {}", path, kMin, kMax));
    }
    return static_cast<std::int32_t>(number);
  }

  bool BoolOf(const Json& value, const std::string& path) {
    if (!value.is_boolean()) {
      return Fail<bool>(fmt::format("field '{}' must be true or false", path));
    }
    return value.get<bool>();
  }

  // Joins the reader's place and the field name: "item[2]" and "itemID" give "item[2].itemID",
  // while the top-level reader gives just "level".
  std::string Path(std::string_view name) const {
    return path_.empty() ? std::string(name) : fmt::format("{}.{}", path_, name);
  }

  // Keeps the first message and ignores later ones, then returns an empty T so that a caller can
  // fail and return in one statement.
  template <typename T>
  T Fail(std::string message) {
    if (!error_) {
      error_ = std::move(message);
    }
    return T{};
  }

 private:
  const Json* Take(const char* name) {
    // The name is recorded before the lookup, while taken_ grows only when the field is found.
    // Finish relies on both.
    names_.emplace_back(name);
    const auto found = object_.find(name);
    if (found == object_.end()) {
      Fail<int>(fmt::format("missing field '{}'", Path(name)));
      return nullptr;
    }
    ++taken_;
    return &*found;
  }

  const Json& object_;
  std::string path_;
  std::optional<std::string>& error_;
  std::vector<std::string> names_;
  std::size_t taken_ = 0;
};

// Reads the entries in order and stops at the first error. An error noted earlier in the record
// also skips the loop; the short list does not matter, since FromJson then returns the error.
std::vector<ItemList> ItemsOf(const Json* array, std::optional<std::string>& error) {
  std::vector<ItemList> items;
  if (array == nullptr) {
    return items;
  }
  items.reserve(array->size());
  for (std::size_t i = 0; i < array->size() && !error; ++i) {
    const Json& entry = (*array)[i];
    const std::string path = fmt::format("item[{}]", i);
    if (!entry.is_object()) {
      error = fmt::format("field '{}' must be an object", path);
      break;
    }
    FieldReader fields(entry, path, error);
    // The fields are read into locals because the evaluation order of call arguments is
    // unspecified; reading inside the call could change which problem is noted first.
    const std::int32_t id = fields.Int("itemID");
    const std::int32_t amount = fields.Int("itemAmount");
    const std::int32_t grade = fields.Int("itemGrade");
    const std::int32_t enchant = fields.Int("itemEnchant");
    const std::int32_t slot = fields.Int("slotPosition");
    fields.Finish();
    items.emplace_back(id, amount, grade, enchant, slot);
  }
  return items;
}

}  // namespace

nlohmann::ordered_json PlayerDataJson::ToJson(const PlayerData& data) {
  Json json = Json::object();
  json["level"] = data.level;
  json["exp"] = FloatToJson(data.exp);
  json["reputation"] = data.reputation;
  json["money"] = data.money;
  Json items = Json::array();
  for (const ItemList& entry : data.item) {
    items.push_back(ItemToJson(entry));
  }
  json["item"] = std::move(items);
  json["booster"] = data.booster;
  json["removeAd"] = data.removeAd;
  json["vibration"] = data.vibration;
  json["tutorialComplete"] = data.tutorialComplete;
  json["newbie"] = data.newbie;
  json["demoInt"] = data.demoInt;
  json["chargingBoost"] = data.chargingBoost;
  json["treasureAmount"] = data.treasureAmount;
  json["isTraveling"] = data.isTraveling;
  json["OriginSetTime"] = data.OriginSetTime;
  json["GoalTime"] = data.GoalTime ? Json(*data.GoalTime) : Json(nullptr);
  json["productionNum"] = data.productionNum;
  json["purchase_Inventory1"] = data.purchase_Inventory1;
  json["purchase_Inventory2"] = data.purchase_Inventory2;
  json["runes"] = data.runes;
  json["skillPoint"] = data.skillPoint;
  json["skillSet"] = data.skillSet;
  Json quest = Json::array();
  // Each flag is copied out as a plain bool, so it is stored as JSON true or false.
  for (const bool done : data.quest) {
    quest.push_back(done);
  }
  json["quest"] = std::move(quest);
  return json;
}

Result<PlayerData> PlayerDataJson::FromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) {
    return Result<PlayerData>::Error("the record must be a JSON object");
  }
  std::optional<std::string> error;
  // One reader serves the whole record, and its error slot is checked once after Finish instead of
  // after each field.
  FieldReader fields(json, "", error);
  PlayerData data;
  data.level = fields.Int("level");
  data.exp = fields.Float("exp");
  data.reputation = fields.Int("reputation");
  data.money = fields.Int("money");
  data.item = ItemsOf(fields.Array("item"), error);
  data.booster = fields.Int("booster");
  data.removeAd = fields.Bool("removeAd");
  data.vibration = fields.Bool("vibration");
  data.tutorialComplete = fields.Bool("tutorialComplete");
  data.newbie = fields.Int("newbie");
  data.demoInt = fields.Int("demoInt");
  data.chargingBoost = fields.Int("chargingBoost");
  data.treasureAmount = fields.Int("treasureAmount");
  data.isTraveling = fields.Bool("isTraveling");
  data.OriginSetTime = fields.Int("OriginSetTime");
  data.GoalTime = fields.OptionalString("GoalTime");
  data.productionNum = fields.Int("productionNum");
  data.purchase_Inventory1 = fields.Bool("purchase_Inventory1");
  data.purchase_Inventory2 = fields.Bool("purchase_Inventory2");
  data.runes = fields.Int("runes");
  data.skillPoint = fields.Int("skillPoint");
  // A default record already holds ten zeros. Without the clear, a stored [3,1] would come out as
  // twelve entries.
  data.skillSet.clear();
  if (const Json* skillSet = fields.Array("skillSet")) {
    for (std::size_t i = 0; i < skillSet->size(); ++i) {
      data.skillSet.push_back(fields.IntOf((*skillSet)[i], fmt::format("skillSet[{}]", i)));
    }
  }
  // Cleared for the same reason as skillSet; the stored array alone sets the length.
  data.quest.clear();
  if (const Json* quest = fields.Array("quest")) {
    for (std::size_t i = 0; i < quest->size(); ++i) {
      data.quest.push_back(fields.BoolOf((*quest)[i], fmt::format("quest[{}]", i)));
    }
  }
  // Must follow the last read, since a field not yet asked for would be reported as unknown.
  fields.Finish();
  if (error) {
    return Result<PlayerData>::Error(std::move(*error));
  }
  return data;
}

Result<PlayerData> PlayerDataJson::Parse(std::string_view text) {
  // The record nests three levels (the record, its item list, each entry).
  constexpr std::size_t kMaxDepth = 8;
  // Depth is checked on the raw text, so text nested too deep is refused before any JSON tree is
  // built from it.
  if (const auto deep = JsonNesting::FirstBeyond(text, kMaxDepth)) {
    return Result<PlayerData>::Error(
        fmt::format("the text nests deeper than {} levels at byte {}", kMaxDepth, *deep), *deep);
  }
  // The false turns exceptions off; bad text comes back as a discarded value instead.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    // Parse again with exceptions only to learn where and why the text went wrong: a syntax
    // error names its byte, a number too large for any JSON value its own text.
    try {
      json = Json::parse(text);
    } catch (const nlohmann::json::parse_error& problem) {
      // This handler must stand before the general one, which would also catch a parse_error but
      // has no byte position to pass on.
      return Result<PlayerData>::Error(fmt::format("the text is not JSON: {}", problem.what()),
                                       problem.byte);
    } catch (const nlohmann::json::exception& problem) {
      return Result<PlayerData>::Error(fmt::format("the text is not JSON: {}", problem.what()));
    }
    return Result<PlayerData>::Error("the text is not JSON");
  }
  return FromJson(json);
}

}  // namespace anvil
