/*
 * Produces constant byte blocks through templates that accept any output with Byte, Int32 and
 * LengthPrefixedString. Each block type runs through the same Write twice at compile time: SizeOf
 * sends it into a ByteCounter, then BytesOf sends it into a ByteWriter over an array of exactly
 * that size. The class blocks share one Metadata routine, which takes its names and types from
 * PlayerDataLayout.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/save/ByteCounter.h"
#include "core/save/ByteWriter.h"
#include "core/save/NrbfTypes.h"
#include "core/save/PlayerDataLayout.h"

namespace anvil {

// Writes the fixed parts of the record's stream as the writer lays it out: header and library
// record, and each class record's metadata (everything after the object id: class name,
// member names, member types and, for the game's classes, the library id).
// NrbfRecordBlockBytes holds them as bytes, built at compile time.
class NrbfRecordBlocks {
 public:
  static constexpr std::int32_t kRootId = 1;
  // The bytes of the class blocks contain this id, so a stream must define library 2 before one of
  // them appears; the parser looks for it before it tries to match a block.
  static constexpr std::int32_t kLibraryId = 2;

  // Block writers, for any ByteWriter-like output.
  template <typename Out>
  static constexpr void HeaderAndLibrary(Out& out) {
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
  template <typename Out>
  static constexpr void PlayerDataMetadata(Out& out) {
    Metadata(out, PlayerDataLayout::kPlayerDataClass, PlayerDataLayout::kPlayerDataMembers);
    out.Int32(kLibraryId);
  }
  template <typename Out>
  static constexpr void ListMetadata(Out& out) {
    // No library id follows, because the list is written as a system class; the parser likewise
    // reads a library id only after classes that are not system classes.
    Metadata(out, PlayerDataLayout::kListClass, PlayerDataLayout::kListMembers);
  }
  template <typename Out>
  static constexpr void ItemListMetadata(Out& out) {
    Metadata(out, PlayerDataLayout::kItemListClass, PlayerDataLayout::kItemListMembers);
    out.Int32(kLibraryId);
  }

  template <typename Out>
  static constexpr void Record(Out& out, NrbfRecordType type) {
    out.Byte(static_cast<std::uint8_t>(type));
  }

  // Each block as a type, and its size and bytes at compile time.
  struct HeaderAndLibraryBlock {
    template <typename Out>
    static constexpr void Write(Out& out) {
      HeaderAndLibrary(out);
    }
  };
  struct PlayerDataMetadataBlock {
    template <typename Out>
    static constexpr void Write(Out& out) {
      PlayerDataMetadata(out);
    }
  };
  struct ListMetadataBlock {
    template <typename Out>
    static constexpr void Write(Out& out) {
      ListMetadata(out);
    }
  };
  struct ItemListMetadataBlock {
    template <typename Out>
    static constexpr void Write(Out& out) {
      ItemListMetadata(out);
    }
  };

  template <typename Block>
  static constexpr std::size_t SizeOf() {
    ByteCounter counter;
    Block::Write(counter);
    return counter.Size();
  }
  template <typename Block>
  static constexpr std::array<std::uint8_t, SizeOf<Block>()> BytesOf() {
    std::array<std::uint8_t, SizeOf<Block>()> bytes{};
    // The writer gets a bare pointer and no length, so it relies on SizeOf having counted the very
    // same calls.
    ByteWriter writer(bytes.data());
    Block::Write(writer);
    return bytes;
  }

 private:
  // The code chosen here decides what AdditionalInfo has to write for the same member, so the two
  // switches must change together. The list is a SystemClass and needs its name alone; the
  // ItemList array is a Class and needs its name and a library id.
  static constexpr NrbfBinaryType BinaryTypeOf(RecordMemberType type) {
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

  template <typename Out>
  static constexpr void AdditionalInfo(Out& out, RecordMemberType type) {
    const auto primitive = [&](NrbfPrimitiveType p) { out.Byte(static_cast<std::uint8_t>(p)); };
    switch (type) {
      case RecordMemberType::Int32:
      case RecordMemberType::Int32Array:
        primitive(NrbfPrimitiveType::Int32);
        break;
      case RecordMemberType::Single:
        primitive(NrbfPrimitiveType::Single);
        break;
      case RecordMemberType::Boolean:
      case RecordMemberType::BooleanArray:
        primitive(NrbfPrimitiveType::Boolean);
        break;
      case RecordMemberType::ItemListList:
        out.LengthPrefixedString(PlayerDataLayout::kListClass);
        break;
      case RecordMemberType::ItemListArray:
        out.LengthPrefixedString(PlayerDataLayout::kItemListArrayType);
        out.Int32(kLibraryId);
        break;
      // The type code alone describes a String, so nothing is written.
      case RecordMemberType::String:
        break;
    }
  }

  // Three passes over the members are needed because the format groups the data by kind, not by
  // member. Two Int32 members a and b give the count 2, the names a and b, two Primitive codes,
  // and then two Int32 codes.
  template <typename Out, std::size_t N>
  static constexpr void Metadata(Out& out, std::string_view name,
                                 const std::array<RecordMember, N>& members) {
    out.LengthPrefixedString(name);
    out.Int32(static_cast<std::int32_t>(N));
    for (const RecordMember& member : members) {
      out.LengthPrefixedString(member.name);
    }
    for (const RecordMember& member : members) {
      out.Byte(static_cast<std::uint8_t>(BinaryTypeOf(member.type)));
    }
    for (const RecordMember& member : members) {
      AdditionalInfo(out, member.type);
    }
  }
};

}  // namespace anvil
