/*
 * Composes streams in two layers. NrbfStreamBuilder appends raw fields and records to a byte
 * buffer without checking that they fit together, so a test can also write nonsense with it.
 * RecordStreamComposer drives the builder from a PlayerData and a StreamLayout: header, libraries,
 * then the root before or after the other objects, then the end record. Objects refer to each
 * other by ids that come from the layout's idOf, so a reference and its record agree as long as
 * both ask for the same logical number. FindFirst and ReplaceFirst then edit finished bytes by
 * pattern.
 */
#pragma once

// Test-side tools for MS-NRBF streams: a record-by-record stream builder, a composer that
// writes a player record in many legal layouts (record order, ids, inline or referenced
// objects, typed or untyped classes ...) independently of the game's writer, sample records,
// and byte-patching helpers for corrupt-stream tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PlayerData.h"
#include "unit/core/save/RecordCases.h"

namespace anvil::test {

using Bytes = std::vector<std::uint8_t>;

// Appends MS-NRBF records and fields one call at a time.
class NrbfStreamBuilder {
 public:
  // A member of a class record as the record declares it.
  struct Member {
    std::string name;
    std::uint8_t binaryType;     // 0 Primitive, 1 String, 3 SystemClass, 4 Class, 5, 7 ...
    // The codes used below are 1 for Boolean, 8 for Int32 and 11 for Single.
    std::uint8_t primitive = 0;  // for Primitive and PrimitiveArray
    std::string className = {};  // for SystemClass and Class
    std::int32_t libraryId = 0;  // for Class
  };

  // Fields.
  NrbfStreamBuilder& Byte(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
  }
  NrbfStreamBuilder& Int32(std::int32_t value) {
    // Low byte first: 300 (0x12C) gives 2C 01 00 00. The cast to unsigned makes the shift work on
    // the plain bit pattern, so -1 gives four FF bytes.
    for (int shift = 0; shift < 32; shift += 8) {
      Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
    }
    return *this;
  }
  // Keeps the exact bits of the float, so 1.0F (0x3F800000) is written as 00 00 80 3F.
  NrbfStreamBuilder& Single(float value) { return Int32(std::bit_cast<std::int32_t>(value)); }
  NrbfStreamBuilder& Bool(bool value) { return Byte(value ? 1 : 0); }
  // The length goes first, seven bits to a byte, low bits first, with the top bit set while more
  // follow: 200 gives C8 01. It counts bytes, not characters. The loop runs at least once, so an
  // empty text still gets its length byte 0.
  NrbfStreamBuilder& String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
      const auto part = static_cast<std::uint8_t>(length & 0x7F);
      length >>= 7;
      Byte(length != 0 ? static_cast<std::uint8_t>(part | 0x80) : part);
    } while (length != 0);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }

  // Records.
  NrbfStreamBuilder& Header(std::int32_t rootId, std::int32_t major = 1, std::int32_t minor = 0) {
    // The type byte and four 32-bit fields make 17 bytes. The root id may name an object that is
    // written much later.
    return Byte(0).Int32(rootId).Int32(-1).Int32(major).Int32(minor);
  }
  NrbfStreamBuilder& Library(std::int32_t id, std::string_view name) {
    return Byte(12).Int32(id).String(name);
  }
  NrbfStreamBuilder& End() { return Byte(11); }
  NrbfStreamBuilder& Null() { return Byte(10); }
  NrbfStreamBuilder& Reference(std::int32_t id) { return Byte(9).Int32(id); }
  NrbfStreamBuilder& NullRun(std::int32_t count) {
    // Up to 255 nulls take the form with a one-byte count, more the 32-bit form. The count must
    // not be negative, since it would pass the comparison and be cut down to a byte.
    return count < 256 ? Byte(13).Byte(static_cast<std::uint8_t>(count)) : Byte(14).Int32(count);
  }
  NrbfStreamBuilder& ObjectString(std::int32_t id, std::string_view text) {
    return Byte(6).Int32(id).String(text);
  }
  // A class record's head: record type 2..5, id, name, members, their types when the record
  // type carries them, and the library id when it names one. Member values follow.
  NrbfStreamBuilder& ClassHead(std::uint8_t recordType, std::int32_t id, std::string_view name,
                               const std::vector<Member>& members, std::int32_t libraryId) {
    // The names, the type bytes and the additional type infos are three separate runs, not one
    // group per member, which is why the members are walked three times.
    Byte(recordType).Int32(id).String(name).Int32(static_cast<std::int32_t>(members.size()));
    for (const Member& member : members) {
      String(member.name);
    }
    if (recordType == 4 || recordType == 5) {
      for (const Member& member : members) {
        Byte(member.binaryType);
      }
      // Types without additional info add nothing here. That holds for String (1) and for the 5
      // used for _items, so this run can be shorter than the member list.
      for (const Member& member : members) {
        if (member.binaryType == 0 || member.binaryType == 7) {
          Byte(member.primitive);
        } else if (member.binaryType == 3) {
          String(member.className);
        } else if (member.binaryType == 4) {
          // A game class needs its library id as well as its name, whereas a system class above is
          // known by name alone.
          String(member.className).Int32(member.libraryId);
        }
      }
    }
    // Only types 3 and 5 name a library; for 2 and 4 the argument is ignored, so a caller may pass
    // one regardless.
    if (recordType == 3 || recordType == 5) {
      Int32(libraryId);
    }
    return *this;
  }
  NrbfStreamBuilder& ClassWithId(std::int32_t id, std::int32_t metadataId) {
    // Carries neither names nor types. The values that follow must be in the member order of the
    // class record with the id metadataId, which has to come earlier in the stream.
    return Byte(1).Int32(id).Int32(metadataId);
  }
  NrbfStreamBuilder& Int32Array(std::int32_t id, const std::vector<std::int32_t>& values,
                                bool asBinaryArray = false) {
    ArrayHead(id, static_cast<std::int32_t>(values.size()), 8, asBinaryArray);
    for (const std::int32_t value : values) {
      Int32(value);
    }
    return *this;
  }
  NrbfStreamBuilder& BoolArray(std::int32_t id, const std::vector<bool>& values,
                               bool asBinaryArray = false) {
    ArrayHead(id, static_cast<std::int32_t>(values.size()), 1, asBinaryArray);
    for (const bool value : values) {
      Bool(value);
    }
    return *this;
  }
  NrbfStreamBuilder& ItemListArrayHead(std::int32_t id, std::int32_t length, std::int32_t libraryId,
                                       bool asSingleObject) {
    // This form has no field for the element class, so libraryId goes unused and only the elements
    // themselves tell what they are.
    if (asSingleObject) {
      return Byte(16).Int32(id).Int32(length);
    }
    // The fields are array kind 0 (single dimension), rank 1, the length, then element type 4
    // (Class) with its name and library. The elements must follow, as many as length says.
    return Byte(7)
        .Int32(id)
        .Byte(0)
        .Int32(1)
        .Int32(length)
        .Byte(4)
        .String("ItemList")
        .Int32(libraryId);
  }

  NrbfStreamBuilder& Append(const Bytes& more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
    return *this;
  }
  // A reference into the builder: it is valid only while the builder lives, and later appends show
  // through it.
  [[nodiscard]] const Bytes& bytes() const { return bytes_; }

 private:
  void ArrayHead(std::int32_t id, std::int32_t length, std::uint8_t primitive, bool asBinary) {
    if (asBinary) {
      // The general array record spells out kind 0, rank 1 and element type 0 (Primitive) before
      // the primitive code. Type 15 below implies all of these, so the same array takes fewer
      // bytes.
      Byte(7).Int32(id).Byte(0).Int32(1).Int32(length).Byte(0).Byte(primitive);
    } else {
      Byte(15).Int32(id).Int32(length).Byte(primitive);
    }
  }

  Bytes bytes_;
};

inline constexpr std::string_view kGameLibrary =
    "Anvilheart, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// A legal layout of the record's stream; each flag moves away from the default layout.
struct StreamLayout {
  std::string name;
  std::string library = std::string(kGameLibrary);
  // The default list has object id 2 as well, so even the default layout needs a reader that keeps
  // library ids and object ids apart.
  std::int32_t libraryId = 2;
  // Stream ids of the objects, from their logical numbers (1 root, 2 list, 3 backing array,
  // 4 GoalTime, 5 skillSet, 6 quest, 7 and up entries).
  std::function<std::int32_t(std::int32_t)> idOf = [](std::int32_t n) { return n; };
  bool untyped = false;                // ClassWithMembers / SystemClassWithMembers
  bool listWithLibrary = false;        // the list as a ClassWithMembers[AndTypes] of mscorlib
  bool rootLast = false;               // every other object before the root (forward references)
  bool inlineList = false;             // the list written inside the root's item member
  bool inlineEntries = false;          // entries written inside the backing array
  bool everyOtherEntryInline = false;  // entries 1, 3, 5 ... inside the array, each in full
  // When above 0: a list of that many places that all refer to the record's one entry.
  std::int32_t sharedEntryPlaces = 0;
  bool singleObjectArray = false;      // the backing array as ArraySingleObject
  bool goalTimeByReference = false;    // GoalTime as a reference to a top-level string record
  bool reversedMembers = false;        // every class's members in reverse order
  bool binaryPrimitiveArrays = false;  // skillSet and quest as BinaryArray records
  bool metadataPerEntry = false;       // a full class record for every entry
  bool nullsOneByOne = false;          // one ObjectNull per empty place
  bool libraryBeforeFirstUse = false;  // the library record just before the root record
  // A value of 0 or more must be at least the number of entries, because the composer writes every
  // entry whatever length the array's head claims.
  std::int32_t capacity = -1;          // backing array length; -1 = number of entries
  std::int32_t version = 7;            // the list's _version
};

// Writes a record in the given layout, by its own route rather than the game's writer.
class RecordStreamComposer {
 public:
  RecordStreamComposer(const PlayerData& data, const StreamLayout& layout)
      : data_(data), layout_(layout) {}

  // Meant to be called once per composer, since the records pile up in out_, which is not cleared.
  // Libraries are written ahead of the class records that name them.
  Bytes Compose() {
    out_.Header(Id(1));
    if (!layout_.libraryBeforeFirstUse) {
      out_.Library(layout_.libraryId, layout_.library);
    }
    if (layout_.listWithLibrary) {
      out_.Library(kMscorlibId,
                   "mscorlib, Version=4.0.0.0, Culture=neutral, "
                   "PublicKeyToken=b77a5c561934e089");
    }
    if (!layout_.rootLast) {
      Root();
    }
    Others();
    if (layout_.rootLast) {
      Root();
    }
    out_.End();
    return out_.bytes();
  }

 private:
  using Member = NrbfStreamBuilder::Member;
  // Must differ from the layout's libraryId, since a stream with listWithLibrary set defines both
  // libraries.
  static constexpr std::int32_t kMscorlibId = 90;

  // idOf must give a different id for every logical number in use, or two records would claim the
  // same id.
  std::int32_t Id(std::int32_t logical) const { return layout_.idOf(logical); }
  // The number of used places in the list, which can exceed the number of entry records: with
  // sharedEntryPlaces at 400000 and one entry, this is 400000 while EntryObjects() is 1.
  std::int32_t EntryCount() const {
    return layout_.sharedEntryPlaces > 0 ? layout_.sharedEntryPlaces
                                         : static_cast<std::int32_t>(data_.item.size());
  }
  std::int32_t EntryObjects() const { return static_cast<std::int32_t>(data_.item.size()); }
  // Both BackingArray() and Others() ask this, one to write the entry in place and the other to
  // leave it out, so each entry gets exactly one record.
  bool EntryInline(std::int32_t i) const {
    return layout_.inlineEntries || (layout_.everyOtherEntryInline && i % 2 == 1);
  }
  std::int32_t Capacity() const { return layout_.capacity < 0 ? EntryCount() : layout_.capacity; }
  std::string ListName() const {
    return "System.Collections.Generic.List`1[[ItemList, " + layout_.library + "]]";
  }

  // Reverses a copy when the layout asks for it. Declarations and values must go through the same
  // order, because a class record's values are matched to its members by position.
  template <typename T>
  std::vector<T> Ordered(std::vector<T> items) const {
    if (layout_.reversedMembers) {
      std::reverse(items.begin(), items.end());
    }
    return items;
  }

  std::vector<Member> PlayerDataMembers() const {
    auto i32 = [](const char* n) { return Member{n, 0, 8}; };
    auto b = [](const char* n) { return Member{n, 0, 1}; };
    return Ordered(std::vector<Member>{i32("level"),
                                       Member{"exp", 0, 11},
                                       i32("reputation"),
                                       i32("money"),
                                       Member{"item", 3, 0, ListName()},
                                       i32("booster"),
                                       b("removeAd"),
                                       b("vibration"),
                                       b("tutorialComplete"),
                                       i32("newbie"),
                                       i32("demoInt"),
                                       i32("chargingBoost"),
                                       i32("treasureAmount"),
                                       b("isTraveling"),
                                       i32("OriginSetTime"),
                                       Member{"GoalTime", 1},
                                       i32("productionNum"),
                                       b("purchase_Inventory1"),
                                       b("purchase_Inventory2"),
                                       i32("runes"),
                                       i32("skillPoint"),
                                       Member{"skillSet", 7, 8},
                                       Member{"quest", 7, 1}});
  }

  void Root() {
    if (layout_.libraryBeforeFirstUse) {
      out_.Library(layout_.libraryId, layout_.library);
    }
    const std::vector<Member> members = PlayerDataMembers();
    out_.ClassHead(layout_.untyped ? 3 : 5, Id(1), "PlayerData", members, layout_.libraryId);
    // Walks the list just declared, so the values follow the names in either order.
    for (const Member& member : members) {
      RootValue(member.name);
    }
  }

  void RootValue(const std::string& name) {
    const PlayerData& d = data_;
    // Functions rather than values, so that only the chosen member writes to the stream. In the
    // item entry, List() returns nothing, so the other branch is cast to void to match.
    const std::vector<std::pair<std::string, std::function<void()>>> values = {
        {"level", [&] { out_.Int32(d.level); }},
        {"exp", [&] { out_.Single(d.exp); }},
        {"reputation", [&] { out_.Int32(d.reputation); }},
        {"money", [&] { out_.Int32(d.money); }},
        {"item", [&] { layout_.inlineList ? List() : (void)out_.Reference(Id(2)); }},
        {"booster", [&] { out_.Int32(d.booster); }},
        {"removeAd", [&] { out_.Bool(d.removeAd); }},
        {"vibration", [&] { out_.Bool(d.vibration); }},
        {"tutorialComplete", [&] { out_.Bool(d.tutorialComplete); }},
        {"newbie", [&] { out_.Int32(d.newbie); }},
        {"demoInt", [&] { out_.Int32(d.demoInt); }},
        {"chargingBoost", [&] { out_.Int32(d.chargingBoost); }},
        {"treasureAmount", [&] { out_.Int32(d.treasureAmount); }},
        {"isTraveling", [&] { out_.Bool(d.isTraveling); }},
        {"OriginSetTime", [&] { out_.Int32(d.OriginSetTime); }},
        {"GoalTime", [&] { GoalTimeValue(); }},
        {"productionNum", [&] { out_.Int32(d.productionNum); }},
        {"purchase_Inventory1", [&] { out_.Bool(d.purchase_Inventory1); }},
        {"purchase_Inventory2", [&] { out_.Bool(d.purchase_Inventory2); }},
        {"runes", [&] { out_.Int32(d.runes); }},
        {"skillPoint", [&] { out_.Int32(d.skillPoint); }},
        {"skillSet", [&] { d.skillSet.empty() ? out_.Null() : out_.Reference(Id(5)); }},
        {"quest", [&] { d.quest.empty() ? out_.Null() : out_.Reference(Id(6)); }},
    };
    // A name without an entry in the table would write nothing and shift every later value, so a
    // member added to PlayerDataMembers() needs one here too.
    for (const auto& [member, write] : values) {
      if (member == name) {
        write();
      }
    }
  }

  void GoalTimeValue() {
    // There are three forms: null when there is no text, a reference to a string that Others()
    // writes, or the string record right here.
    if (!data_.GoalTime) {
      out_.Null();
    } else if (layout_.goalTimeByReference) {
      out_.Reference(Id(4));
    } else {
      out_.ObjectString(Id(4), *data_.GoalTime);
    }
  }

  void Others() {
    if (!layout_.inlineList) {
      List();
    }
    // The conditions in this method mirror those in RootValue() and GoalTimeValue(): an object
    // gets a top-level record exactly when the root refers to it instead of holding it or null.
    if (data_.GoalTime && layout_.goalTimeByReference) {
      out_.ObjectString(Id(4), *data_.GoalTime);
    }
    if (!data_.skillSet.empty()) {
      out_.Int32Array(Id(5), data_.skillSet, layout_.binaryPrimitiveArrays);
    }
    if (!data_.quest.empty()) {
      out_.BoolArray(Id(6), data_.quest, layout_.binaryPrimitiveArrays);
    }
    BackingArray();
    for (std::int32_t i = 0; i < EntryObjects(); ++i) {
      if (!EntryInline(i)) {
        Entry(i);
      }
    }
  }

  void List() {
    const bool system = !layout_.listWithLibrary;
    // Typed records are 4 for a system class and 5 with a library; untyped ones are 2 and 3.
    const std::uint8_t recordType = layout_.untyped ? (system ? 2 : 3) : (system ? 4 : 5);
    // An array written as ArraySingleObject holds plain objects, so _items is declared with type 5
    // to agree with it instead of as ItemList[].
    const Member items = layout_.singleObjectArray
                             ? Member{"_items", 5}
                             : Member{"_items", 4, 0, "ItemList[]", layout_.libraryId};
    const std::vector<Member> members =
        Ordered(std::vector<Member>{items, Member{"_size", 0, 8}, Member{"_version", 0, 8}});
    out_.ClassHead(recordType, Id(2), ListName(), members, kMscorlibId);
    for (const Member& member : members) {
      if (member.name == "_items") {
        out_.Reference(Id(3));
      } else if (member.name == "_size") {
        out_.Int32(EntryCount());
      } else {
        out_.Int32(layout_.version);
      }
    }
  }

  void BackingArray() {
    out_.ItemListArrayHead(Id(3), Capacity(), layout_.libraryId, layout_.singleObjectArray);
    for (std::int32_t i = 0; i < EntryCount(); ++i) {
      // Every place refers to the first entry, whose record comes from Others(). The data must
      // therefore hold an entry, and the layout must not ask for inline entries, or that record
      // would never be written.
      if (layout_.sharedEntryPlaces > 0) {
        out_.Reference(Id(7));
      } else {
        EntryInline(i) ? Entry(i) : (void)out_.Reference(Id(7 + i));
      }
    }
    // With capacity 20 and 9 entries, 11 places are left to fill. When the array is full, no null
    // follows at all.
    const std::int32_t empty = Capacity() - EntryCount();
    if (layout_.nullsOneByOne) {
      for (std::int32_t i = 0; i < empty; ++i) {
        out_.Null();
      }
    } else if (empty == 1) {
      out_.Null();
    } else if (empty > 1) {
      out_.NullRun(empty);
    }
  }

  void Entry(std::int32_t i) {
    const ItemList& entry = data_.item[static_cast<std::size_t>(i)];
    // Each value is paired with its member, so reversing the order moves both together.
    const std::vector<std::pair<Member, std::int32_t>> fields =
        Ordered(std::vector<std::pair<Member, std::int32_t>>{
            {Member{"itemID", 0, 8}, entry.itemID},
            {Member{"itemAmount", 0, 8}, entry.itemAmount},
            {Member{"itemGrade", 0, 8}, entry.itemGrade},
            {Member{"itemEnchant", 0, 8}, entry.itemEnchant},
            {Member{"slotPosition", 0, 8}, entry.slotPosition}});
    // Later entries borrow their member list from entry 0, which works only if its record comes
    // first. When every other entry is inline, entry 1 stands inside the array, ahead of entry 0,
    // so each entry then brings its own full record.
    if (i == 0 || layout_.metadataPerEntry || layout_.everyOtherEntryInline) {
      std::vector<Member> members;
      for (const auto& field : fields) {
        members.push_back(field.first);
      }
      out_.ClassHead(layout_.untyped ? 3 : 5, Id(7 + i), "ItemList", members, layout_.libraryId);
    } else {
      out_.ClassWithId(Id(7 + i), Id(7));
    }
    for (const auto& field : fields) {
      out_.Int32(field.second);
    }
  }

  // Both are held by reference, so the record and the layout must outlive the composer.
  const PlayerData& data_;
  const StreamLayout& layout_;
  NrbfStreamBuilder out_;
};

inline Bytes ComposeStream(const PlayerData& data, const StreamLayout& layout) {
  return RecordStreamComposer(data, layout).Compose();
}

// Byte patching for corrupt-stream cases.
inline Bytes AsBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The offset of the first occurrence of `pattern` at or after `start`.
inline std::size_t FindFirst(const Bytes& bytes, std::string_view pattern, std::size_t start = 0) {
  const auto found = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(),
                                 pattern.begin(), pattern.end());
  // This check reports but does not stop the test. When nothing is found the function returns the
  // size of the stream, one past its last byte.
  EXPECT_NE(found, bytes.end()) << "test fixture: pattern not found in the stream";
  return static_cast<std::size_t>(found - bytes.begin());
}

// Replaces the first occurrence of `from` at or after `start` by `to`; returns its offset.
inline std::size_t ReplaceFirst(Bytes& bytes, std::string_view from, std::string_view to,
                                std::size_t start = 0) {
  const auto found = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(),
                                 from.begin(), from.end());
  EXPECT_NE(found, bytes.end()) << "test fixture: pattern not found in the stream";
  // The failed check above does not end the function, and erasing from the end iterator would be
  // undefined, so the stream is left as it is.
  if (found == bytes.end()) {
    return 0;
  }
  const auto at = static_cast<std::size_t>(found - bytes.begin());
  // Erasing invalidates the iterator, so the insertion goes by the saved offset. The two patterns
  // may differ in length, but length fields elsewhere in the stream are not adjusted.
  bytes.erase(found, found + static_cast<std::ptrdiff_t>(from.size()));
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), to.begin(), to.end());
  return at;
}

}  // namespace anvil::test
