#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace anvil {

// What a stored member must hold, as the record's writer writes it and its reader expects it.
enum class RecordMemberType : std::uint8_t {
  Int32,
  Single,
  Boolean,
  String,         // a string record, or null
  ItemListList,   // the generic list of ItemList
  Int32Array,     // a primitive array of Int32, or null
  BooleanArray,   // a primitive array of Boolean, or null
  ItemListArray,  // the list's backing array of ItemList
};

// A member of a stored class: its name in the stream and what it holds.
struct RecordMember {
  std::string_view name;
  RecordMemberType type;
};

// The three classes a player record stream may contain.
enum class RecordClass : std::uint8_t { PlayerData, ItemList, ItemListList };

// The shape of the stored player record: the library name our types are written under, the
// class names, and each class's members in declaration order. The writer lays streams out
// from it and the reader checks streams against it.
class PlayerDataLayout {
 public:
  // Names written into every stream.
  static constexpr std::string_view kLibraryName =
      "Anvilheart, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr std::string_view kPlayerDataClass = "PlayerData";
  static constexpr std::string_view kItemListClass = "ItemList";
  static constexpr std::string_view kItemListArrayType = "ItemList[]";
  static constexpr std::string_view kListClass =
      "System.Collections.Generic.List`1[[ItemList, Anvilheart, Version=1.0.0.0, "
      "Culture=neutral, PublicKeyToken=null]]";

  // Members of each class in declaration order.
  static constexpr std::array<RecordMember, 23> kPlayerDataMembers = {{
      {"level", RecordMemberType::Int32},
      {"exp", RecordMemberType::Single},
      {"reputation", RecordMemberType::Int32},
      {"money", RecordMemberType::Int32},
      {"item", RecordMemberType::ItemListList},
      {"booster", RecordMemberType::Int32},
      {"removeAd", RecordMemberType::Boolean},
      {"vibration", RecordMemberType::Boolean},
      {"tutorialComplete", RecordMemberType::Boolean},
      {"newbie", RecordMemberType::Int32},
      {"demoInt", RecordMemberType::Int32},
      {"chargingBoost", RecordMemberType::Int32},
      {"treasureAmount", RecordMemberType::Int32},
      {"isTraveling", RecordMemberType::Boolean},
      {"OriginSetTime", RecordMemberType::Int32},
      {"GoalTime", RecordMemberType::String},
      {"productionNum", RecordMemberType::Int32},
      {"purchase_Inventory1", RecordMemberType::Boolean},
      {"purchase_Inventory2", RecordMemberType::Boolean},
      {"runes", RecordMemberType::Int32},
      {"skillPoint", RecordMemberType::Int32},
      {"skillSet", RecordMemberType::Int32Array},
      {"quest", RecordMemberType::BooleanArray},
  }};
  static constexpr std::array<RecordMember, 5> kItemListMembers = {{
      {"itemID", RecordMemberType::Int32},
      {"itemAmount", RecordMemberType::Int32},
      {"itemGrade", RecordMemberType::Int32},
      {"itemEnchant", RecordMemberType::Int32},
      {"slotPosition", RecordMemberType::Int32},
  }};
  static constexpr std::array<RecordMember, 3> kListMembers = {{
      {"_items", RecordMemberType::ItemListArray},
      {"_size", RecordMemberType::Int32},
      {"_version", RecordMemberType::Int32},
  }};

  // Positions of the PlayerData members in kPlayerDataMembers.
  enum PlayerDataMember : std::uint8_t {
    kLevel,
    kExp,
    kReputation,
    kMoney,
    kItem,
    kBooster,
    kRemoveAd,
    kVibration,
    kTutorialComplete,
    kNewbie,
    kDemoInt,
    kChargingBoost,
    kTreasureAmount,
    kIsTraveling,
    kOriginSetTime,
    kGoalTime,
    kProductionNum,
    kPurchaseInventory1,
    kPurchaseInventory2,
    kRunes,
    kSkillPoint,
    kSkillSet,
    kQuest,
  };
  // Positions of the list members in kListMembers.
  enum ListMember : std::uint8_t { kListItems, kListSize, kListVersion };

  // Recognising classes by the name a stream gives them. The list's type argument must be
  // ItemList of some library; any library name is accepted.
  static std::optional<RecordClass> ClassNamed(std::string_view name);
  static std::span<const RecordMember> MembersOf(RecordClass recordClass);
  static std::string_view NameOf(RecordClass recordClass);
};

}  // namespace anvil
