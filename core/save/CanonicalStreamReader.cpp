/*
 * Reads a saved player record by matching the stream piece by piece against one fixed layout,
 * filling the fields as it goes. TryRead checks the constant blocks, RootValues reads the member
 * values and hands out object ids, then the list, the optional arrays and the entries follow in
 * stream order. Ids and Presence carry what the root announced to the records that come later. The
 * checks are chained, so the first difference ends the read and the half-filled record is dropped
 * for an empty result.
 */
#include "core/save/CanonicalStreamReader.h"

#include <bit>
#include <string_view>

#include "core/save/ByteReader.h"
#include "core/save/NrbfRecordBlockBytes.h"
#include "core/save/NrbfTypes.h"
#include "platform/text/Utf8.h"

namespace anvil {
namespace {

using Blocks = NrbfRecordBlocks;
using BlockBytes = NrbfRecordBlockBytes;

constexpr std::uint8_t Code(NrbfRecordType type) { return static_cast<std::uint8_t>(type); }

// Walks the expected layout; every call returns false once anything differs.
class Expectation {
 public:
  explicit Expectation(std::span<const std::uint8_t> bytes) : reader_(bytes) {}

  bool Block(std::span<const std::uint8_t> block) { return reader_.SkipIfNext(block); }
  bool Byte(std::uint8_t expected) {
    std::uint8_t value = 0;
    return reader_.Byte(value) && value == expected;
  }
  // Peeks without consuming, so the caller still has to read the code itself.
  bool NextIs(std::uint8_t code) const { return !reader_.AtEnd() && *reader_.Here() == code; }
  bool Int32(std::int32_t& value) { return reader_.Int32(value); }
  bool Int32Equal(std::int32_t expected) {
    std::int32_t value = 0;
    return reader_.Int32(value) && value == expected;
  }
  bool Count(std::int32_t& value) { return reader_.Int32(value) && value >= 0; }
  bool Single(float& value) {
    std::int32_t bits = 0;
    if (!reader_.Int32(bits)) {
      return false;
    }
    value = std::bit_cast<float>(bits);
    return true;
  }
  bool Bool(bool& value) {
    std::uint8_t raw = 0;
    if (!reader_.Byte(raw) || raw > 1) {
      return false;
    }
    value = raw == 1;
    return true;
  }
  bool Reference(std::int32_t id) {
    return Byte(Code(NrbfRecordType::MemberReference)) && Int32Equal(id);
  }
  // A null record, or a reference to the next object id (which it then takes).
  bool NullOrNextReference(bool& present, std::int32_t& next, std::int32_t& id) {
    // A null uses up no id, so the objects after it get lower ids than they would otherwise.
    if (NextIs(Code(NrbfRecordType::ObjectNull))) {
      reader_.Skip(1);
      present = false;
      return true;
    }
    present = true;
    id = next++;
    return Reference(id);
  }
  bool String(std::string_view& text) {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      std::uint8_t part = 0;
      // The fifth byte lands at shift 28 and may use only its low 3 bits, which keeps the length
      // below 2^31 and, as the continuation bit is refused too, ends the loop. The bytes AC 02
      // give 0x2C + (2 << 7) = 300.
      if (!reader_.Byte(part) || (shift == 28 && (part & 0xF8) != 0)) {
        return false;
      }
      length |= std::uint32_t{part & 0x7Fu} << shift;
      if ((part & 0x80) == 0) {
        break;
      }
    }
    if (length > reader_.Remaining()) {
      return false;
    }
    // The view points into the input bytes, so it must be copied if the text is to outlive them.
    text = std::string_view(reinterpret_cast<const char*>(reader_.Here()), length);
    reader_.Skip(length);
    return true;
  }
  bool Int32Array(std::int32_t id, std::vector<std::int32_t>& values) {
    std::int32_t length = 0;
    // The length is held against the bytes left before the vector is sized, so a count of
    // 2000000000 in a short stream fails without a huge allocation. Dividing the remaining bytes
    // avoids multiplying the count, which could overflow.
    if (!Byte(Code(NrbfRecordType::ArraySinglePrimitive)) || !Int32Equal(id) || !Count(length) ||
        !Byte(static_cast<std::uint8_t>(NrbfPrimitiveType::Int32)) ||
        reader_.Remaining() / sizeof(std::int32_t) < static_cast<std::size_t>(length)) {
      return false;
    }
    values.resize(static_cast<std::size_t>(length));
    for (std::int32_t& value : values) {
      value = ByteReader::LoadInt32(reader_.Here());
      reader_.Skip(sizeof(std::int32_t));
    }
    return true;
  }
  bool BooleanArray(std::int32_t id, std::vector<bool>& values) {
    std::int32_t length = 0;
    if (!Byte(Code(NrbfRecordType::ArraySinglePrimitive)) || !Int32Equal(id) || !Count(length) ||
        !Byte(static_cast<std::uint8_t>(NrbfPrimitiveType::Boolean)) ||
        reader_.Remaining() < static_cast<std::size_t>(length)) {
      return false;
    }
    values.assign(static_cast<std::size_t>(length), false);
    for (std::size_t i = 0; i < values.size(); ++i) {
      const std::uint8_t raw = reader_.Here()[i];
      if (raw > 1) {
        return false;
      }
      if (raw == 1) {
        values[i] = true;
      }
    }
    reader_.Skip(values.size());
    return true;
  }
  // The empty places after the entries, in the formatter's encoding of a run of `count`.
  bool NullRun(std::int32_t count) {
    // The form depends on the count, and another form is a mismatch: 1 is a plain null, 2 to 255 a
    // code and one byte, 256 and up a code and an int32.
    constexpr std::int32_t kShortRunLimit = 256;
    if (count == 0) {
      return true;
    }
    if (count == 1) {
      return Byte(Code(NrbfRecordType::ObjectNull));
    }
    if (count < kShortRunLimit) {
      return Byte(Code(NrbfRecordType::ObjectNullMultiple256)) &&
             Byte(static_cast<std::uint8_t>(count));
    }
    return Byte(Code(NrbfRecordType::ObjectNullMultiple)) && Int32Equal(count);
  }
  bool Entry(ItemList& entry) {
    constexpr std::size_t kSize = 5 * sizeof(std::int32_t);
    // One check covers all five values; LoadInt32 does none of its own.
    if (reader_.Remaining() < kSize) {
      return false;
    }
    const std::uint8_t* at = reader_.Here();
    entry = ItemList(ByteReader::LoadInt32(at), ByteReader::LoadInt32(at + 4),
                     ByteReader::LoadInt32(at + 8), ByteReader::LoadInt32(at + 12),
                     ByteReader::LoadInt32(at + 16));
    reader_.Skip(kSize);
    return true;
  }
  bool AtEnd() const { return reader_.AtEnd(); }

 private:
  ByteReader reader_;
};

// Object ids as the writer gives them, filled in while the root's members are read.
struct Ids {
  // With a goal time and a quest but no skill set, the goal time takes kLibraryId + 2, the quest +
  // 3, the item array + 4 and the first item + 5.
  std::int32_t next = Blocks::kLibraryId + 2;  // after the root, the library and the list
  std::int32_t list = Blocks::kLibraryId + 1;
  std::int32_t goalTime = 0;
  std::int32_t skillSet = 0;
  std::int32_t quest = 0;
};

// Which optional members were not null; TryRead expects an array record for skillSet and quest
// exactly when their flags are set.
struct Presence {
  bool goalTime = false;
  bool skillSet = false;
  bool quest = false;
};

bool RootValues(Expectation& in, PlayerData& data, Ids& ids, Presence& present) {
  // The chain's order is the order of the members in the stream; moving one operand would read the
  // members after it from the wrong place.
  if (!in.Int32(data.level) || !in.Single(data.exp) || !in.Int32(data.reputation) ||
      !in.Int32(data.money) || !in.Reference(ids.list) || !in.Int32(data.booster) ||
      !in.Bool(data.removeAd) || !in.Bool(data.vibration) || !in.Bool(data.tutorialComplete) ||
      !in.Int32(data.newbie) || !in.Int32(data.demoInt) || !in.Int32(data.chargingBoost) ||
      !in.Int32(data.treasureAmount) || !in.Bool(data.isTraveling) ||
      !in.Int32(data.OriginSetTime)) {
    return false;
  }
  if (in.NextIs(Code(NrbfRecordType::BinaryObjectString))) {
    std::string_view text;
    present.goalTime = true;
    // The string is written inline, so its id is taken here, before those of the skill set and the
    // quest.
    ids.goalTime = ids.next++;
    if (!in.Byte(Code(NrbfRecordType::BinaryObjectString)) || !in.Int32Equal(ids.goalTime) ||
        !in.String(text) || Utf8::FirstInvalidByte(text)) {
      return false;
    }
    data.GoalTime.emplace(text);
  } else if (!in.Byte(Code(NrbfRecordType::ObjectNull))) {
    return false;
  }
  return in.Int32(data.productionNum) && in.Bool(data.purchase_Inventory1) &&
         in.Bool(data.purchase_Inventory2) && in.Int32(data.runes) && in.Int32(data.skillPoint) &&
         in.NullOrNextReference(present.skillSet, ids.next, ids.skillSet) &&
         in.NullOrNextReference(present.quest, ids.next, ids.quest);
}

bool Entries(Expectation& in, std::int32_t arrayId, std::int32_t size,
             std::vector<ItemList>& items) {
  std::int32_t capacity = 0;
  // With arrayId 7 and three items the references are 8, 9 and 10; record 8 carries the class
  // metadata, and 9 and 10 name 8 for theirs.
  const std::int32_t firstItem = arrayId + 1;
  // A capacity below the size is refused, so the null run below cannot be negative. The class
  // name's length is matched as one byte, which equals a length prefix only below 128.
  if (!in.Byte(Code(NrbfRecordType::BinaryArray)) || !in.Int32Equal(arrayId) ||
      !in.Byte(static_cast<std::uint8_t>(NrbfBinaryArrayType::Single)) || !in.Int32Equal(1) ||
      !in.Count(capacity) || capacity < size ||
      !in.Byte(static_cast<std::uint8_t>(NrbfBinaryType::Class)) ||
      !in.Byte(static_cast<std::uint8_t>(PlayerDataLayout::kItemListClass.size())) ||
      !in.Block(
          std::span(reinterpret_cast<const std::uint8_t*>(PlayerDataLayout::kItemListClass.data()),
                    PlayerDataLayout::kItemListClass.size())) ||
      !in.Int32Equal(Blocks::kLibraryId)) {
    return false;
  }
  for (std::int32_t i = 0; i < size; ++i) {
    if (!in.Reference(firstItem + i)) {
      return false;
    }
  }
  if (!in.NullRun(capacity - size)) {
    return false;
  }
  items.clear();
  // Bounded by the input: each of the references just read has used up five bytes.
  items.reserve(static_cast<std::size_t>(size));
  ItemList entry(0, 0, 0, 0, 0);
  for (std::int32_t i = 0; i < size; ++i) {
    if (i == 0) {
      if (!in.Byte(Code(NrbfRecordType::ClassWithMembersAndTypes)) || !in.Int32Equal(firstItem) ||
          !in.Block(BlockBytes::kItemListMetadata)) {
        return false;
      }
    } else if (!in.Byte(Code(NrbfRecordType::ClassWithId)) || !in.Int32Equal(firstItem + i) ||
               !in.Int32Equal(firstItem)) {
      return false;
    }
    if (!in.Entry(entry)) {
      return false;
    }
    items.push_back(entry);
  }
  return true;
}

}  // namespace

std::optional<PlayerData> CanonicalStreamReader::TryRead(std::span<const std::uint8_t> bytes) {
  Expectation in(bytes);
  PlayerData data;
  Ids ids;
  Presence present;
  if (!in.Block(BlockBytes::kHeaderAndLibrary) ||
      !in.Byte(Code(NrbfRecordType::ClassWithMembersAndTypes)) || !in.Int32Equal(Blocks::kRootId) ||
      !in.Block(BlockBytes::kPlayerDataMetadata) || !RootValues(in, data, ids, present)) {
    return std::nullopt;
  }
  const std::int32_t arrayId = ids.next;
  std::int32_t size = 0;
  // Read only to move past it: any value is accepted and dropped.
  std::int32_t version = 0;
  if (!in.Byte(Code(NrbfRecordType::SystemClassWithMembersAndTypes)) || !in.Int32Equal(ids.list) ||
      !in.Block(BlockBytes::kListMetadata) || !in.Reference(arrayId) || !in.Count(size) ||
      !in.Int32(version)) {
    return std::nullopt;
  }
  // An absent array must come out empty, whatever PlayerData starts with.
  data.skillSet.clear();
  data.quest.clear();
  // The records follow in id order, and no byte may remain after the end marker.
  if ((present.skillSet && !in.Int32Array(ids.skillSet, data.skillSet)) ||
      (present.quest && !in.BooleanArray(ids.quest, data.quest)) ||
      !Entries(in, arrayId, size, data.item) || !in.Byte(Code(NrbfRecordType::MessageEnd)) ||
      !in.AtEnd()) {
    return std::nullopt;
  }
  return data;
}

}  // namespace anvil
