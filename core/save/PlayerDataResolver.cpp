/*
 * Builds a PlayerData from the object table of a parsed stream. Resolve finds the root, copies the
 * plain members straight from their stored bits, then runs one step each for item, GoalTime,
 * skillSet and quest. Those steps go through Follow, which turns a reference into a table entry of
 * the expected kind; the entry's index then picks the object from the table for that kind. Item
 * references and text positions are worked out against the raw bytes, so the table and the bytes
 * must come from the same stream.
 */
#include "core/save/PlayerDataResolver.h"

#include <spdlog/fmt/fmt.h>
#include <bit>

#include "core/save/ByteReader.h"
#include "core/save/PlayerDataLayout.h"
#include "platform/text/Utf8.h"

namespace anvil {
namespace {

using Kind = NrbfObjectTable::Kind;
using Layout = PlayerDataLayout;

// The phrases carry their article so that they fit straight into the error sentences.
std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::PlayerData:
      return "a PlayerData";
    case Kind::ItemList:
      return "an ItemList";
    case Kind::ItemListList:
      return "a list of ItemList";
    case Kind::String:
      return "a string";
    case Kind::Int32Array:
      return "an array of Int32";
    case Kind::BooleanArray:
      return "an array of Boolean";
    case Kind::ObjectArray:
      return "an array of objects";
  }
  return "an unknown object";
}

// Takes the stored bits as a signed number, so 0xFFFFFFFF reads as -1.
std::int32_t Int32Of(const NrbfObjectTable::Value& value) {
  return static_cast<std::int32_t>(value.bits);
}

// Any non-zero value counts as true.
bool BoolOf(const NrbfObjectTable::Value& value) { return value.bits != 0; }

}  // namespace

Result<PlayerData> PlayerDataResolver::Resolve(std::int32_t rootId) const {
  // When the root is missing there is no record to point at, so the error points at the root id in
  // the header instead.
  constexpr std::size_t kRootIdOffset = 1;
  const NrbfObjectTable::Entry* root = table_.Find(rootId);
  if (root == nullptr) {
    return Result<PlayerData>::Error(
        fmt::format("the header names object {} as the root, but no record defines it", rootId),
        kRootIdOffset);
  }
  if (root->kind != Kind::PlayerData) {
    return Result<PlayerData>::Error(
        fmt::format("the root object {} is {}, not a PlayerData", rootId, KindName(root->kind)),
        root->offset);
  }
  // The index is only meaningful in the table for the entry's kind, so the kind check above has to
  // come first.
  const auto& fields = table_.players[root->index].fields;
  PlayerData data;
  data.level = Int32Of(fields[Layout::kLevel]);
  // The bits are reinterpreted, not converted: 0x3F800000 gives 1.0, where a numeric conversion
  // would give 1065353216.0.
  data.exp = std::bit_cast<float>(fields[Layout::kExp].bits);
  data.reputation = Int32Of(fields[Layout::kReputation]);
  data.money = Int32Of(fields[Layout::kMoney]);
  data.booster = Int32Of(fields[Layout::kBooster]);
  data.removeAd = BoolOf(fields[Layout::kRemoveAd]);
  data.vibration = BoolOf(fields[Layout::kVibration]);
  data.tutorialComplete = BoolOf(fields[Layout::kTutorialComplete]);
  data.newbie = Int32Of(fields[Layout::kNewbie]);
  data.demoInt = Int32Of(fields[Layout::kDemoInt]);
  data.chargingBoost = Int32Of(fields[Layout::kChargingBoost]);
  data.treasureAmount = Int32Of(fields[Layout::kTreasureAmount]);
  data.isTraveling = BoolOf(fields[Layout::kIsTraveling]);
  data.OriginSetTime = Int32Of(fields[Layout::kOriginSetTime]);
  data.productionNum = Int32Of(fields[Layout::kProductionNum]);
  data.purchase_Inventory1 = BoolOf(fields[Layout::kPurchaseInventory1]);
  data.purchase_Inventory2 = BoolOf(fields[Layout::kPurchaseInventory2]);
  data.runes = Int32Of(fields[Layout::kRunes]);
  data.skillPoint = Int32Of(fields[Layout::kSkillPoint]);
  // The steps run in a fixed order and each one runs only if those before it succeeded, so the
  // first failure is the one returned.
  Status resolved = ResolveItems(fields[Layout::kItem].reference, data.item);
  if (resolved.ok()) {
    resolved = ResolveGoalTime(fields[Layout::kGoalTime].reference, data.GoalTime);
  }
  if (resolved.ok()) {
    resolved = ResolveSkillSet(fields[Layout::kSkillSet].reference, data.skillSet);
  }
  if (resolved.ok()) {
    resolved = ResolveQuest(fields[Layout::kQuest].reference, data.quest);
  }
  if (!resolved.ok()) {
    return Result<PlayerData>::FromStatus(std::move(resolved));
  }
  return data;
}

// Does not look at isNull, so callers handle null references first. Only an Ok result promises a
// non-null entry of the asked kind. Errors carry the offset of the reference, not of the object it
// points to.
Status PlayerDataResolver::Follow(const Reference& reference, Kind kind, std::string_view holder,
                                  const NrbfObjectTable::Entry*& entry) const {
  entry = table_.Find(reference.id);
  if (entry == nullptr) {
    return Status::Error(
        fmt::format("{} refers to object {}, which no record defines", holder, reference.id),
        reference.offset);
  }
  if (entry->kind != kind) {
    return Status::Error(fmt::format("{} refers to object {}, which is {}; it must be {}", holder,
                                     reference.id, KindName(entry->kind), KindName(kind)),
                         reference.offset);
  }
  return Status::Ok();
}

Status PlayerDataResolver::ResolveItems(const Reference& reference,
                                        std::vector<ItemList>& items) const {
  items.clear();
  if (reference.isNull) {
    return Status::Ok();
  }
  const NrbfObjectTable::Entry* listEntry = nullptr;
  if (Status followed =
          Follow(reference, Kind::ItemListList, "member 'item' of PlayerData", listEntry);
      !followed.ok()) {
    return followed;
  }
  const NrbfObjectTable::ListObject& list = table_.lists[listEntry->index];
  // Has to come before the casts to size_t below, where -1 would turn into a huge count.
  if (list.size < 0) {
    return Status::Error(fmt::format("the item list has a negative _size ({})", list.size),
                         listEntry->offset);
  }
  // A list without a backing array is accepted only when it claims no entries.
  if (list.items.isNull) {
    if (list.size == 0) {
      return Status::Ok();
    }
    return Status::Error(
        fmt::format("the item list has {} entries but a null _items array", list.size),
        listEntry->offset);
  }
  const NrbfObjectTable::Entry* arrayEntry = nullptr;
  if (Status followed =
          Follow(list.items, Kind::ObjectArray, "member '_items' of the item list", arrayEntry);
      !followed.ok()) {
    return followed;
  }
  const NrbfObjectTable::ObjectArray& array = table_.objectArrays[arrayEntry->index];
  // The array may be longer than the list, as spare capacity: a _size of 3 with 4 places is fine,
  // and the fourth place is ignored.
  if (list.size > array.length) {
    return Status::Error(fmt::format("the item list has {} entries but its _items array only {} "
                                     "places",
                                     list.size, array.length),
                         listEntry->offset);
  }
  if (static_cast<std::size_t>(list.size) > maxEntries_) {
    return Status::Error(fmt::format("the item list has {} entries; a saved game holds at most {}",
                                     list.size, maxEntries_),
                         listEntry->offset);
  }
  const auto size = static_cast<std::size_t>(list.size);
  // The runs of filled places come by rising place; the first `size` places must all be
  // filled, so the runs must follow each other without a gap until then. That is checked
  // before any entry is made, so a stream of nulls costs nothing.
  std::size_t filled = 0;
  for (const NrbfObjectTable::ElementRun& run : array.runs) {
    // With size 5 and runs of 3 places from 0 and 4 places from 3, filled goes 3, then 7, and the
    // list passes. If the second run began at 4, the loop would stop at 3 and entry 3 would be
    // reported as null.
    if (filled >= size || static_cast<std::size_t>(run.first) != filled) break;
    filled += static_cast<std::size_t>(run.count);
  }
  if (filled < size) {
    return Status::Error(fmt::format("entry {} of the item list is null", filled),
                         arrayEntry->offset);
  }
  // Memory is set aside only now, when the limit has been checked and the runs are known to cover
  // all `size` places.
  items.reserve(size);
  for (const NrbfObjectTable::ElementRun& run : array.runs) {
    constexpr std::uint32_t kReferenceSize = 5;
    // The second bound matters when the last run goes past _size: in the example of 3 and 4 places
    // with size 5, only two entries of the second run are read.
    for (std::int32_t k = 0; k < run.count && items.size() < size; ++k) {
      // Each reference takes five bytes, one leading byte and a four-byte object id. For a run at
      // offset 100, k = 2 starts at 110 and its id at 111.
      const std::uint32_t at = run.offset + static_cast<std::uint32_t>(k) * kReferenceSize;
      const Reference element{ByteReader::LoadInt32(bytes_.data() + at + 1), false, at};
      const NrbfObjectTable::Entry* itemEntry = table_.Find(element.id);
      // The lookup is done directly so that the entry's label is formatted only on failure. Follow
      // then repeats the same two tests and returns the matching error.
      if (itemEntry == nullptr || itemEntry->kind != Kind::ItemList) {
        const NrbfObjectTable::Entry* unused = nullptr;
        return Follow(element, Kind::ItemList,
                      fmt::format("entry {} of the item list", items.size()), unused);
      }
      // The entry is copied, so two places that refer to one stored object become two independent
      // items.
      items.push_back(table_.items[itemEntry->index]);
    }
    if (items.size() == size) break;
  }
  return Status::Ok();
}

// Only a null reference leaves the time absent; an empty string gives a present but empty text.
// The text is checked as UTF-8 but not as a date.
Status PlayerDataResolver::ResolveGoalTime(const Reference& reference,
                                           std::optional<std::string>& goalTime) const {
  goalTime.reset();
  if (reference.isNull) {
    return Status::Ok();
  }
  const NrbfObjectTable::Entry* entry = nullptr;
  if (Status followed = Follow(reference, Kind::String, "member 'GoalTime' of PlayerData", entry);
      !followed.ok()) {
    return followed;
  }
  const std::string_view text = table_.strings[entry->index];
  if (const auto bad = Utf8::FirstInvalidByte(text)) {
    // The text is a view into the stream's bytes, so the pointer difference is its offset there.
    // Text at byte 200 with a bad byte 3 is reported at 203.
    const auto textOffset = static_cast<std::size_t>(
        reinterpret_cast<const std::uint8_t*>(text.data()) - bytes_.data());
    return Status::Error(fmt::format("GoalTime is not UTF-8 text (bad byte {} of the text)", *bad),
                         textOffset + *bad);
  }
  goalTime.emplace(text);
  return Status::Ok();
}

// The stored length is kept as it is and not compared with kSkillCount; a null reference leaves
// the array empty.
Status PlayerDataResolver::ResolveSkillSet(const Reference& reference,
                                           std::vector<std::int32_t>& skillSet) const {
  skillSet.clear();
  if (reference.isNull) {
    return Status::Ok();
  }
  const NrbfObjectTable::Entry* entry = nullptr;
  if (Status followed =
          Follow(reference, Kind::Int32Array, "member 'skillSet' of PlayerData", entry);
      !followed.ok()) {
    return followed;
  }
  const NrbfObjectTable::PrimitiveArray& array = table_.primitiveArrays[entry->index];
  skillSet.resize(static_cast<std::size_t>(array.length));
  for (std::size_t i = 0; i < skillSet.size(); ++i) {
    // Entries are packed four bytes apart, so entry 2 is loaded from byte 8. The data must hold
    // four bytes for every counted entry.
    skillSet[i] = ByteReader::LoadInt32(array.data + i * sizeof(std::int32_t));
  }
  return Status::Ok();
}

Status PlayerDataResolver::ResolveQuest(const Reference& reference,
                                        std::vector<bool>& quest) const {
  quest.clear();
  if (reference.isNull) {
    return Status::Ok();
  }
  const NrbfObjectTable::Entry* entry = nullptr;
  if (Status followed =
          Follow(reference, Kind::BooleanArray, "member 'quest' of PlayerData", entry);
      !followed.ok()) {
    return followed;
  }
  const NrbfObjectTable::PrimitiveArray& array = table_.primitiveArrays[entry->index];
  // Starts with all flags false, so the loop writes only those whose stored byte is not zero. Each
  // flag takes one byte in the stream.
  quest.assign(static_cast<std::size_t>(array.length), false);
  for (std::size_t i = 0; i < quest.size(); ++i) {
    if (array.data[i] != 0) {
      quest[i] = true;
    }
  }
  return Status::Ok();
}

}  // namespace anvil
