#include "core/save/PlayerDataWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "core/save/ByteWriter.h"
#include "core/save/NrbfTypes.h"
#include "core/save/PlayerDataLayout.h"
#include "core/save/Utf8.h"

namespace anvil {
namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoObject = 0;

void Record(ByteWriter& out, NrbfRecordType type) { out.Byte(static_cast<std::uint8_t>(type)); }
void Binary(ByteWriter& out, NrbfBinaryType type) { out.Byte(static_cast<std::uint8_t>(type)); }
void Primitive(ByteWriter& out, NrbfPrimitiveType type) {
  out.Byte(static_cast<std::uint8_t>(type));
}

void Reference(ByteWriter& out, std::int32_t id) {
  if (id == kNoObject) {
    Record(out, NrbfRecordType::ObjectNull);
    return;
  }
  Record(out, NrbfRecordType::MemberReference);
  out.Int32(id);
}

NrbfBinaryType BinaryTypeOf(RecordMemberType type) {
  switch (type) {
    case RecordMemberType::Int32:
    case RecordMemberType::Single:
    case RecordMemberType::Boolean:
      return NrbfBinaryType::Primitive;
    case RecordMemberType::String:
      return NrbfBinaryType::String;
    case RecordMemberType::ItemListList:
      return NrbfBinaryType::SystemClass;
    case RecordMemberType::Int32Array:
    case RecordMemberType::BooleanArray:
      return NrbfBinaryType::PrimitiveArray;
    case RecordMemberType::ItemListArray:
      return NrbfBinaryType::Class;
  }
  return NrbfBinaryType::Object;
}

void AdditionalInfo(ByteWriter& out, RecordMemberType type) {
  switch (type) {
    case RecordMemberType::Int32:
    case RecordMemberType::Int32Array:
      Primitive(out, NrbfPrimitiveType::Int32);
      break;
    case RecordMemberType::Single:
      Primitive(out, NrbfPrimitiveType::Single);
      break;
    case RecordMemberType::Boolean:
    case RecordMemberType::BooleanArray:
      Primitive(out, NrbfPrimitiveType::Boolean);
      break;
    case RecordMemberType::ItemListList:
      out.LengthPrefixedString(PlayerDataLayout::kListClass);
      break;
    case RecordMemberType::ItemListArray:
      out.LengthPrefixedString(PlayerDataLayout::kItemListArrayType);
      out.Int32(kLibraryId);
      break;
    case RecordMemberType::String:
      break;
  }
}

template <std::size_t N>
void ClassMetadata(ByteWriter& out, std::string_view name,
                   const std::array<RecordMember, N>& members) {
  out.LengthPrefixedString(name);
  out.Int32(static_cast<std::int32_t>(N));
  for (const RecordMember& member : members) {
    out.LengthPrefixedString(member.name);
  }
  for (const RecordMember& member : members) {
    Binary(out, BinaryTypeOf(member.type));
  }
  for (const RecordMember& member : members) {
    AdditionalInfo(out, member.type);
  }
}

void Bool(ByteWriter& out, bool value) { out.Byte(value ? 1 : 0); }

std::size_t EstimatedSize(const PlayerData& data) {
  constexpr std::size_t kFixedPart = 1200;
  constexpr std::size_t kPerEntry = 30;
  const std::size_t goalTime = data.GoalTime ? data.GoalTime->size() + 16 : 0;
  return kFixedPart + data.item.size() * kPerEntry + goalTime + data.skillSet.size() * 4 +
         data.quest.size();
}

}  // namespace

// Object ids in the order the stream first mentions each object; 0 for objects not written.
struct PlayerDataWriter::ObjectIds {
  explicit ObjectIds(const PlayerData& data) {
    std::int32_t next = kLibraryId + 1;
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

std::int32_t PlayerDataWriter::ListCapacityFor(std::size_t entryCount) {
  if (entryCount == 0) {
    return 0;
  }
  constexpr std::size_t kFirstCapacity = 4;
  const std::size_t capacity = std::bit_ceil(std::max(entryCount, kFirstCapacity));
  return static_cast<std::int32_t>(capacity);
}

std::vector<std::uint8_t> PlayerDataWriter::Write(const PlayerData& data) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(EstimatedSize(data));
  ByteWriter out(bytes);
  const ObjectIds ids(data);
  WriteHeaderAndLibrary(out);
  WritePlayerDataMetadata(out);
  WritePlayerDataValues(out, data, ids);
  WriteList(out, data, ids);
  WriteArrays(out, data, ids);
  WriteItemArray(out, data, ids);
  WriteItems(out, data, ids);
  Record(out, NrbfRecordType::MessageEnd);
  return bytes;
}

void PlayerDataWriter::WriteHeaderAndLibrary(ByteWriter& out) {
  constexpr std::int32_t kHeaderId = -1;
  Record(out, NrbfRecordType::SerializedStreamHeader);
  out.Int32(kRootId);
  out.Int32(kHeaderId);
  out.Int32(1);  // major version
  out.Int32(0);  // minor version
  Record(out, NrbfRecordType::BinaryLibrary);
  out.Int32(kLibraryId);
  out.LengthPrefixedString(PlayerDataLayout::kLibraryName);
}

void PlayerDataWriter::WritePlayerDataMetadata(ByteWriter& out) {
  Record(out, NrbfRecordType::ClassWithMembersAndTypes);
  out.Int32(kRootId);
  ClassMetadata(out, PlayerDataLayout::kPlayerDataClass, PlayerDataLayout::kPlayerDataMembers);
  out.Int32(kLibraryId);
}

void PlayerDataWriter::WritePlayerDataValues(ByteWriter& out, const PlayerData& data,
                                             const ObjectIds& ids) {
  out.Int32(data.level);
  out.Single(data.exp);
  out.Int32(data.reputation);
  out.Int32(data.money);
  Reference(out, ids.list);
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
  if (data.GoalTime) {
    Record(out, NrbfRecordType::BinaryObjectString);
    out.Int32(ids.goalTime);
    if (Utf8::FirstInvalidByte(*data.GoalTime)) {
      out.LengthPrefixedString(Utf8::Repaired(*data.GoalTime));
    } else {
      out.LengthPrefixedString(*data.GoalTime);
    }
  } else {
    Record(out, NrbfRecordType::ObjectNull);
  }
  out.Int32(data.productionNum);
  Bool(out, data.purchase_Inventory1);
  Bool(out, data.purchase_Inventory2);
  out.Int32(data.runes);
  out.Int32(data.skillPoint);
  Reference(out, ids.skillSet);
  Reference(out, ids.quest);
}

void PlayerDataWriter::WriteList(ByteWriter& out, const PlayerData& data, const ObjectIds& ids) {
  Record(out, NrbfRecordType::SystemClassWithMembersAndTypes);
  out.Int32(ids.list);
  ClassMetadata(out, PlayerDataLayout::kListClass, PlayerDataLayout::kListMembers);
  Reference(out, ids.itemArray);
  const auto size = static_cast<std::int32_t>(data.item.size());
  out.Int32(size);  // _size
  out.Int32(size);  // _version: one change per entry added
}

void PlayerDataWriter::WriteArrays(ByteWriter& out, const PlayerData& data,
                                   const ObjectIds& ids) {
  if (ids.skillSet != kNoObject) {
    Record(out, NrbfRecordType::ArraySinglePrimitive);
    out.Int32(ids.skillSet);
    out.Int32(static_cast<std::int32_t>(data.skillSet.size()));
    Primitive(out, NrbfPrimitiveType::Int32);
    if constexpr (std::endian::native == std::endian::little) {
      out.Raw(data.skillSet.data(), data.skillSet.size() * sizeof(std::int32_t));
    } else {
      for (const std::int32_t points : data.skillSet) {
        out.Int32(points);
      }
    }
  }
  if (ids.quest != kNoObject) {
    Record(out, NrbfRecordType::ArraySinglePrimitive);
    out.Int32(ids.quest);
    out.Int32(static_cast<std::int32_t>(data.quest.size()));
    Primitive(out, NrbfPrimitiveType::Boolean);
    for (const bool done : data.quest) {
      Bool(out, done);
    }
  }
}

void PlayerDataWriter::WriteItemArray(ByteWriter& out, const PlayerData& data,
                                      const ObjectIds& ids) {
  const std::int32_t capacity = ListCapacityFor(data.item.size());
  Record(out, NrbfRecordType::BinaryArray);
  out.Int32(ids.itemArray);
  out.Byte(static_cast<std::uint8_t>(NrbfBinaryArrayType::Single));
  out.Int32(1);  // rank
  out.Int32(capacity);
  Binary(out, NrbfBinaryType::Class);
  out.LengthPrefixedString(PlayerDataLayout::kItemListClass);
  out.Int32(kLibraryId);
  const auto size = static_cast<std::int32_t>(data.item.size());
  for (std::int32_t i = 0; i < size; ++i) {
    Reference(out, ids.firstItem + i);
  }
  WriteNullRun(out, capacity - size);
}

void PlayerDataWriter::WriteNullRun(ByteWriter& out, std::int32_t count) {
  constexpr std::int32_t kShortRunLimit = 256;
  if (count == 0) {
    return;
  }
  if (count == 1) {
    Record(out, NrbfRecordType::ObjectNull);
  } else if (count < kShortRunLimit) {
    Record(out, NrbfRecordType::ObjectNullMultiple256);
    out.Byte(static_cast<std::uint8_t>(count));
  } else {
    Record(out, NrbfRecordType::ObjectNullMultiple);
    out.Int32(count);
  }
}

void PlayerDataWriter::WriteItems(ByteWriter& out, const PlayerData& data, const ObjectIds& ids) {
  std::int32_t id = ids.firstItem;
  for (const ItemList& entry : data.item) {
    if (id == ids.firstItem) {
      Record(out, NrbfRecordType::ClassWithMembersAndTypes);
      out.Int32(id);
      ClassMetadata(out, PlayerDataLayout::kItemListClass, PlayerDataLayout::kItemListMembers);
      out.Int32(kLibraryId);
    } else {
      Record(out, NrbfRecordType::ClassWithId);
      out.Int32(id);
      out.Int32(ids.firstItem);
    }
    out.Int32(entry.itemID);
    out.Int32(entry.itemAmount);
    out.Int32(entry.itemGrade);
    out.Int32(entry.itemEnchant);
    out.Int32(entry.slotPosition);
    ++id;
  }
}

}  // namespace anvil
