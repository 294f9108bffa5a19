#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/save/ByteReader.h"
#include "core/save/NrbfObjectTable.h"
#include "core/save/NrbfTypes.h"
#include "platform/storage/Status.h"

namespace anvil {

// Reads the records of an MS-NRBF stream into an NrbfObjectTable in one pass, checking each
// record against the player record's shape as it goes: only the classes PlayerData, ItemList
// and the list of ItemList, with exactly their members and member types; strings; Int32 and
// Boolean arrays; arrays of objects. Member values are read by member name, so any member
// order is accepted, and references are kept as ids for the resolver to follow later. Every
// length is checked against the bytes that remain before anything is allocated, nesting is
// limited, and the first problem found stops the parse with a message and a byte offset.
class NrbfRecordParser {
 public:
  // Limits that no player record comes near.
  static constexpr int kMaxNesting = 16;
  static constexpr std::size_t kMaxLibraries = 64;

  // A parser of `bytes` that takes all its memory from `memory`.
  explicit NrbfRecordParser(std::span<const std::uint8_t> bytes,
                            std::pmr::memory_resource* memory = std::pmr::get_default_resource());

  // Parsing. Parse may be called once; after it fails, Error() says why.
  [[nodiscard]] bool Parse();
  [[nodiscard]] const Status& Error() const { return error_; }

  // What a successful parse found.
  [[nodiscard]] const NrbfObjectTable& Table() const { return table_; }
  [[nodiscard]] std::int32_t RootId() const { return rootId_; }

 private:
  using Reference = NrbfObjectTable::Reference;

  // Failing: records the first problem and returns false.
  bool Fail(std::string message, std::size_t offset);
  bool Truncated(std::string_view what);

  // Primitive pieces.
  bool ReadByte(std::uint8_t& value, std::string_view what);
  bool ReadInt32(std::int32_t& value, std::string_view what);
  bool ReadCount(std::int32_t& value, std::string_view what);
  bool ReadString(std::string_view& text, std::string_view what);

  // Records.
  bool ParseHeader();
  bool ParseTopLevelRecords();
  bool ParseLibrary();
  bool ReadValueRecord(int depth, bool allowNullRuns, Reference& reference,
                       std::optional<std::int64_t>& nullRun);
  bool ParseObject(NrbfRecordType type, std::size_t offset, int depth, std::int32_t& id);
  bool RegisterObject(std::int32_t id, NrbfObjectTable::Kind kind, std::size_t index,
                      std::int32_t metadata, std::size_t offset);

  // Class records.
  bool ParseClassWithId(std::size_t offset, int depth, std::int32_t& id);
  bool ParseClassRecord(NrbfRecordType type, std::size_t offset, int depth, std::int32_t& id);
  // The metadata our writer and the runtime's formatter write for each class, recognised
  // whole; on a match it is skipped and the members are known to be in declaration order.
  std::optional<RecordClass> SkipKnownMetadata(NrbfRecordType type);
  static NrbfObjectTable::ClassMetadata IdentityMetadata(RecordClass recordClass);
  bool ReadMemberNames(RecordClass recordClass, NrbfObjectTable::ClassMetadata& metadata);
  bool ReadMemberTypes(const NrbfObjectTable::ClassMetadata& metadata);
  bool CheckMemberType(RecordClass recordClass, const RecordMember& member,
                       NrbfBinaryType binaryType, std::size_t offset);
  bool ReadLibraryId(std::string_view what, std::string_view name);
  bool ReadClassValues(std::int32_t metadataIndex, std::int32_t id, std::size_t offset, int depth);
  bool ReadItemListValues(std::int32_t metadataIndex, std::int32_t id, std::size_t offset);
  bool ReadPlayerDataValues(std::int32_t metadataIndex, std::int32_t id, std::size_t offset,
                            int depth);
  bool ReadListValues(std::int32_t metadataIndex, std::int32_t id, std::size_t offset, int depth);
  bool ReadMemberValue(const RecordMember& member, int depth, NrbfObjectTable::Value& value);
  bool TruncatedMember(const RecordMember& member);
  bool BadBoolean(const RecordMember& member, std::uint8_t raw);

  // Strings and arrays.
  bool ParseString(std::size_t offset, std::int32_t& id);
  bool ParseArraySinglePrimitive(std::size_t offset, std::int32_t& id);
  bool ParseArraySingleObject(std::size_t offset, int depth, std::int32_t& id);
  bool ParseBinaryArray(std::size_t offset, int depth, std::int32_t& id);
  bool ReadPrimitiveArray(std::int32_t id, std::int32_t length, NrbfPrimitiveType type,
                          std::size_t offset, std::size_t typeOffset);
  bool ReadObjectArray(std::int32_t id, std::int32_t length, std::size_t offset, int depth);

  ByteReader reader_;
  std::span<const std::uint8_t> bytes_;
  NrbfObjectTable table_;
  std::pmr::vector<std::int32_t> libraries_;
  std::int32_t rootId_ = 0;
  std::int32_t lastMetadataId_ = 0;
  std::int32_t lastMetadataIndex_ = -1;
  Status error_;
  bool failed_ = false;
};

}  // namespace anvil
