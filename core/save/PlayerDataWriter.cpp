/*
 * Turns a player record into its binary stream by running one set of templated steps over two
 * outputs. A ByteCounter pass finds the exact size and, if that is within the limit, a ByteWriter
 * pass fills a buffer of that size. Both passes read the same StreamParts, whose object ids,
 * stored text and list capacity are fixed before the first byte, because the stream refers to
 * objects ahead of writing them.
 */
#include "core/save/PlayerDataWriter.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string>
#include <string_view>

#include "core/save/ByteCounter.h"
#include "core/save/ByteWriter.h"
#include "core/save/NrbfRecordBlockBytes.h"
#include "core/save/NrbfTypes.h"
#include "platform/text/Utf8.h"

namespace anvil {
namespace {

using Blocks = NrbfRecordBlocks;
using BlockBytes = NrbfRecordBlockBytes;
constexpr std::int32_t kNoObject = 0;

// Object ids in the order the stream first mentions each object, as the runtime's formatter
// numbers them; 0 for objects that are not written.
struct ObjectIds {
  // The order of these lines is the numbering. With a GoalTime, an empty skillSet, a filled quest
  // and L as the library's id, list is L+1, goalTime L+2, skillSet 0, quest L+3, itemArray L+4 and
  // firstItem L+5; later entries count up from there.
  explicit ObjectIds(const PlayerData& data) {
    std::int32_t next = Blocks::kLibraryId + 1;
    list = next++;
    goalTime = data.GoalTime ? next++ : kNoObject;
    skillSet = data.skillSet.empty() ? kNoObject : next++;
    quest = data.quest.empty() ? kNoObject : next++;
    itemArray = next++;
    firstItem = next;
  }
  std::int32_t list;
  std::int32_t goalTime;
  std::int32_t skillSet;
  std::int32_t quest;
  std::int32_t itemArray;
  std::int32_t firstItem;
};

// What one stream is made from.
struct StreamParts {
  // Held by reference, as goalTime is a view: the record, and the repaired text if there is one,
  // must outlive the passes.
  const PlayerData& data;
  ObjectIds ids;
  std::string_view goalTime;  // the UTF-8 text to store
  std::int32_t capacity;
};

template <typename Out>
void Record(Out& out, NrbfRecordType type) {
  Blocks::Record(out, type);
}

template <typename Out>
void Reference(Out& out, std::int32_t id) {
  if (id == kNoObject) {
    Record(out, NrbfRecordType::ObjectNull);
    return;
  }
  Record(out, NrbfRecordType::MemberReference);
  out.Int32(id);
}

template <typename Out>
void Bool(Out& out, bool value) {
  out.Byte(value ? 1 : 0);
}

// The primitive values follow without names or type tags, so their order and widths must match the
// members described by kPlayerDataMetadata. A member added or moved here has to change there too.
template <typename Out>
void PlayerDataRecord(Out& out, const StreamParts& parts) {
  const PlayerData& data = parts.data;
  Record(out, NrbfRecordType::ClassWithMembersAndTypes);
  out.Int32(Blocks::kRootId);
  out.Raw(BlockBytes::kPlayerDataMetadata);
  out.Int32(data.level);
  out.Single(data.exp);
  out.Int32(data.reputation);
  out.Int32(data.money);
  Reference(out, parts.ids.list);
  out.Int32(data.booster);
  Bool(out, data.removeAd);
  Bool(out, data.vibration);
  Bool(out, data.tutorialComplete);
  out.Int32(data.newbie);
  out.Int32(data.demoInt);
  out.Int32(data.chargingBoost);
  out.Int32(data.treasureAmount);
  Bool(out, data.isTraveling);
  out.Int32(data.OriginSetTime);
  // ObjectIds makes the same test, so a present text has a nonzero id here. A GoalTime that is
  // present but empty is still written as a string, not as null.
  if (data.GoalTime) {
    Record(out, NrbfRecordType::BinaryObjectString);
    out.Int32(parts.ids.goalTime);
    out.LengthPrefixedString(parts.goalTime);
  } else {
    Record(out, NrbfRecordType::ObjectNull);
  }
  out.Int32(data.productionNum);
  Bool(out, data.purchase_Inventory1);
  Bool(out, data.purchase_Inventory2);
  out.Int32(data.runes);
  out.Int32(data.skillPoint);
  Reference(out, parts.ids.skillSet);
  Reference(out, parts.ids.quest);
}

template <typename Out>
void ListRecord(Out& out, const StreamParts& parts) {
  Record(out, NrbfRecordType::SystemClassWithMembersAndTypes);
  out.Int32(parts.ids.list);
  out.Raw(BlockBytes::kListMetadata);
  Reference(out, parts.ids.itemArray);
  const auto size = static_cast<std::int32_t>(parts.data.item.size());
  out.Int32(size);  // _size
  out.Int32(size);  // _version: one change per entry added
}

template <typename Out>
void PrimitiveArrayHead(Out& out, std::int32_t id, std::size_t length, NrbfPrimitiveType type) {
  Record(out, NrbfRecordType::ArraySinglePrimitive);
  out.Int32(id);
  out.Int32(static_cast<std::int32_t>(length));
  out.Byte(static_cast<std::uint8_t>(type));
}

template <typename Out>
void PrimitiveArrays(Out& out, const StreamParts& parts) {
  const PlayerData& data = parts.data;
  if (parts.ids.skillSet != kNoObject) {
    PrimitiveArrayHead(out, parts.ids.skillSet, data.skillSet.size(), NrbfPrimitiveType::Int32);
    // The stream stores Int32 values low byte first, so a little-endian machine can hand over the
    // array's memory as it is; others go value by value to the same bytes.
    if constexpr (std::endian::native == std::endian::little) {
      out.Raw(std::span(reinterpret_cast<const std::uint8_t*>(data.skillSet.data()),
                        data.skillSet.size() * sizeof(std::int32_t)));
    } else {
      for (const std::int32_t points : data.skillSet) {
        out.Int32(points);
      }
    }
  }
  if (parts.ids.quest != kNoObject) {
    PrimitiveArrayHead(out, parts.ids.quest, data.quest.size(), NrbfPrimitiveType::Boolean);
    for (const bool done : data.quest) {
      Bool(out, done);
    }
  }
}

// Picks the shortest record for the run and writes nothing for 0. With 5 entries in a capacity of
// 8, 3 nulls become ObjectNullMultiple256 and the byte 3; with 600 in 1024, 424 no longer fits in
// a byte and takes the Int32 form.
template <typename Out>
void NullRun(Out& out, std::int32_t count) {
  constexpr std::int32_t kShortRunLimit = 256;
  if (count == 1) {
    Record(out, NrbfRecordType::ObjectNull);
  } else if (count > 1 && count < kShortRunLimit) {
    Record(out, NrbfRecordType::ObjectNullMultiple256);
    out.Byte(static_cast<std::uint8_t>(count));
  } else if (count >= kShortRunLimit) {
    Record(out, NrbfRecordType::ObjectNullMultiple);
    out.Int32(count);
  }
}

// The declared length is the capacity, so references and nulls together must come to exactly that
// many places. The ids referred to here belong to entries that Items writes afterwards in the same
// order.
template <typename Out>
void ItemArray(Out& out, const StreamParts& parts) {
  Record(out, NrbfRecordType::BinaryArray);
  out.Int32(parts.ids.itemArray);
  out.Byte(static_cast<std::uint8_t>(NrbfBinaryArrayType::Single));
  out.Int32(1);  // rank
  out.Int32(parts.capacity);
  out.Byte(static_cast<std::uint8_t>(NrbfBinaryType::Class));
  out.LengthPrefixedString(PlayerDataLayout::kItemListClass);
  out.Int32(Blocks::kLibraryId);
  const auto size = static_cast<std::int32_t>(parts.data.item.size());
  for (std::int32_t i = 0; i < size; ++i) {
    Reference(out, parts.ids.firstItem + i);
  }
  NullRun(out, parts.capacity - size);
}

// The first entry carries the class metadata, and later ones name its id instead of repeating it.
// Such a later entry takes 9 bytes of head and 20 of values.
template <typename Out>
void Items(Out& out, const StreamParts& parts) {
  std::int32_t id = parts.ids.firstItem;
  for (const ItemList& entry : parts.data.item) {
    if (id == parts.ids.firstItem) {
      Record(out, NrbfRecordType::ClassWithMembersAndTypes);
      out.Int32(id);
      out.Raw(BlockBytes::kItemListMetadata);
    } else {
      Record(out, NrbfRecordType::ClassWithId);
      out.Int32(id);
      out.Int32(parts.ids.firstItem);
    }
    out.Int32(entry.itemID);
    out.Int32(entry.itemAmount);
    out.Int32(entry.itemGrade);
    out.Int32(entry.itemEnchant);
    out.Int32(entry.slotPosition);
    ++id;
  }
}

template <typename Out>
void Stream(Out& out, const StreamParts& parts) {
  out.Raw(BlockBytes::kHeaderAndLibrary);
  PlayerDataRecord(out, parts);
  ListRecord(out, parts);
  PrimitiveArrays(out, parts);
  ItemArray(out, parts);
  Items(out, parts);
  Record(out, NrbfRecordType::MessageEnd);
}

}  // namespace

// Gives the smallest power of two, at least 4, that holds the entries: 1 to 4 give 4, 5 gives 8, 9
// gives 16.
std::int32_t PlayerDataWriter::ListCapacityFor(std::size_t entryCount) {
  if (entryCount == 0) {
    return 0;
  }
  constexpr std::size_t kFirstCapacity = 4;
  return static_cast<std::int32_t>(std::bit_ceil(std::max(entryCount, kFirstCapacity)));
}

std::vector<std::uint8_t> PlayerDataWriter::Write(const PlayerData& data) {
  // No limit a record can reach: a size_t holds the size of anything in memory.
  return std::move(Write(data, std::numeric_limits<std::size_t>::max())).value();
}

namespace {

// The text stored for a GoalTime: itself when it is UTF-8, else its repaired copy.
std::string_view StoredGoalTime(const PlayerData& data, std::string& repaired) {
  // The caller owns the repaired string because the returned view may point into it; a text that
  // is already valid is viewed in place without a copy.
  if (!data.GoalTime) return {};
  if (!Utf8::FirstInvalidByte(*data.GoalTime)) return *data.GoalTime;
  repaired = Utf8::Repaired(*data.GoalTime);
  return repaired;
}

}  // namespace

std::size_t PlayerDataWriter::StreamSize(const PlayerData& data) {
  std::string repaired;
  const StreamParts parts{data, ObjectIds(data), StoredGoalTime(data, repaired),
                          ListCapacityFor(data.item.size())};
  ByteCounter counter;
  Stream(counter, parts);
  return counter.Size();
}

Result<std::vector<std::uint8_t>> PlayerDataWriter::Write(const PlayerData& data,
                                                          std::size_t maxSize) {
  std::string repaired;
  const StreamParts parts{data, ObjectIds(data), StoredGoalTime(data, repaired),
                          ListCapacityFor(data.item.size())};
  ByteCounter counter;
  Stream(counter, parts);
  if (counter.Size() > maxSize) {
    return Result<std::vector<std::uint8_t>>::Error(
        "the record would take " + std::to_string(counter.Size()) +
        " bytes, more than the largest saved game that can be read back (" +
        std::to_string(maxSize) + " bytes)");
  }
  // The writer receives just a pointer and no length, so the buffer's fit rests on the second pass
  // emitting exactly what the first one counted.
  std::vector<std::uint8_t> bytes(counter.Size());
  if (bytes.empty()) {  // never: a stream has a header; this tells the compiler data() is set
    return bytes;
  }
  ByteWriter writer(bytes.data());
  Stream(writer, parts);
  return bytes;
}

}  // namespace anvil
