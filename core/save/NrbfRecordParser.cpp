/*
 * Reads an MS-NRBF stream in one forward pass and fills the object table, leaving references
 * unfollowed. Parse takes the header and then top-level records up to the end record. ParseObject
 * hands an object record to its handler, and handlers read their object values through
 * ReadValueRecord, which calls ParseObject again for an inline object; the depth passed along
 * bounds that recursion. The libraries seen so far and the table's metadata are shared state,
 * since a class may only use a library or a member layout that came earlier in the stream. A
 * failing read returns false up the whole chain, and the first error is the one kept.
 */
#include "core/save/NrbfRecordParser.h"

#include "core/save/NrbfRecordBlockBytes.h"

#include <spdlog/fmt/fmt.h>
#include <algorithm>

namespace anvil {
namespace {

using Kind = NrbfObjectTable::Kind;

// Counts bytes of the stream text, not characters of the result: an escaped byte becomes four
// characters, so 60 bytes can show as 240 characters before the dots.
constexpr std::size_t kMaxQuotedLength = 60;

// A stream text made safe to show in a message: printable ASCII kept, other bytes escaped.
std::string Quoted(std::string_view text) {
  std::string quoted;
  for (const char c : text.substr(0, kMaxQuotedLength)) {
    // Where char is signed, bytes from 0x80 up would be negative; the cast makes 0xE9 print as
    // \xE9.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      quoted += c;
    } else {
      quoted += fmt::format("\\x{:02X}", byte);
    }
  }
  if (text.size() > kMaxQuotedLength) {
    quoted += "...";
  }
  return quoted;
}

// The type code is the index into the names, so the blank places 0 and 4 must stay: without them
// Int32 would no longer be found at 8. A blank name and a code past the end both give the unknown
// text.
std::string_view PrimitiveName(std::uint8_t type) {
  constexpr std::array<std::string_view, 19> kNames = {
      "",       "Boolean", "Byte",   "Char",  "",       "Decimal",  "Double",
      "Int16",  "Int32",   "Int64",  "SByte", "Single", "TimeSpan", "DateTime",
      "UInt16", "UInt32",  "UInt64", "Null",  "String"};
  if (type < kNames.size() && !kNames[type].empty()) {
    return kNames[type];
  }
  return "an unknown primitive type";
}

// Indexed by record type like PrimitiveName; the blanks at 18 to 20 keep MethodCall at 21 and
// MethodReturn at 22.
std::string RecordName(std::uint8_t type) {
  constexpr std::array<std::string_view, 23> kNames = {"SerializedStreamHeader",
                                                       "ClassWithId",
                                                       "SystemClassWithMembers",
                                                       "ClassWithMembers",
                                                       "SystemClassWithMembersAndTypes",
                                                       "ClassWithMembersAndTypes",
                                                       "BinaryObjectString",
                                                       "BinaryArray",
                                                       "MemberPrimitiveTyped",
                                                       "MemberReference",
                                                       "ObjectNull",
                                                       "MessageEnd",
                                                       "BinaryLibrary",
                                                       "ObjectNullMultiple256",
                                                       "ObjectNullMultiple",
                                                       "ArraySinglePrimitive",
                                                       "ArraySingleObject",
                                                       "ArraySingleString",
                                                       "",
                                                       "",
                                                       "",
                                                       "MethodCall",
                                                       "MethodReturn"};
  if (type < kNames.size() && !kNames[type].empty()) {
    return std::string(kNames[type]);
  }
  // MisplacedRecord recognises this case by the leading word "unknown", so the wording here and
  // the test there belong together.
  return fmt::format("unknown record type 0x{:02X}", type);
}

// Tells which records define an object with an id of its own. ArraySingleString counts as one
// although a player record cannot hold it, so that ParseObject can refuse it with a message of its
// own.
bool IsObjectRecord(std::uint8_t type) {
  switch (static_cast<NrbfRecordType>(type)) {
    case NrbfRecordType::ClassWithId:
    case NrbfRecordType::SystemClassWithMembers:
    case NrbfRecordType::ClassWithMembers:
    case NrbfRecordType::SystemClassWithMembersAndTypes:
    case NrbfRecordType::ClassWithMembersAndTypes:
    case NrbfRecordType::BinaryObjectString:
    case NrbfRecordType::BinaryArray:
    case NrbfRecordType::ArraySinglePrimitive:
    case NrbfRecordType::ArraySingleObject:
    case NrbfRecordType::ArraySingleString:
      return true;
    default:
      return false;
  }
}

// Picks the message for a record that cannot stand where it was found. The topLevel flag matters
// only to single references and nulls, which are valid inside an object but not between top-level
// records.
std::string MisplacedRecord(std::uint8_t type, bool topLevel) {
  const std::string name = RecordName(type);
  switch (static_cast<NrbfRecordType>(type)) {
    case NrbfRecordType::MessageEnd:
      return "the end record (MessageEnd) comes in the middle of an object";
    case NrbfRecordType::SerializedStreamHeader:
      return "a second stream header (SerializedStreamHeader) inside the stream";
    case NrbfRecordType::MemberPrimitiveTyped:
      return "a typed primitive value (MemberPrimitiveTyped) has no place in a player record";
    case NrbfRecordType::MethodCall:
    case NrbfRecordType::MethodReturn:
      return fmt::format("a remoting record ({}) has no place in a player record", name);
    case NrbfRecordType::MemberReference:
    case NrbfRecordType::ObjectNull:
      if (topLevel) {
        return fmt::format("a {} record stands outside any object", name);
      }
      break;
    case NrbfRecordType::ObjectNullMultiple256:
    case NrbfRecordType::ObjectNullMultiple:
      return fmt::format("a run of nulls ({}) stands outside an array", name);
    default:
      break;
  }
  if (name.starts_with("unknown")) {
    return name;
  }
  return fmt::format("a {} record cannot stand here", name);
}

// Words the type a stream declares. The class name comes from the stream and is therefore quoted;
// primitive and className are ignored for the types that do not carry them.
std::string DescribeMemberType(NrbfBinaryType type, std::uint8_t primitive,
                               std::string_view className) {
  switch (type) {
    case NrbfBinaryType::Primitive:
      return fmt::format("a primitive {}", PrimitiveName(primitive));
    case NrbfBinaryType::String:
      return "a String";
    case NrbfBinaryType::Object:
      return "an Object";
    case NrbfBinaryType::SystemClass:
      return fmt::format("the system class '{}'", Quoted(className));
    case NrbfBinaryType::Class:
      return fmt::format("the class '{}'", Quoted(className));
    case NrbfBinaryType::ObjectArray:
      return "an array of objects";
    case NrbfBinaryType::StringArray:
      return "an array of strings";
    case NrbfBinaryType::PrimitiveArray:
      return fmt::format("an array of {}", PrimitiveName(primitive));
  }
  return "an unknown type";
}

// Supplies the end of CheckMemberType's message, "it must be ...", so each text has to read on
// from there.
std::string_view DescribeExpected(RecordMemberType type) {
  switch (type) {
    case RecordMemberType::Int32:
      return "a primitive Int32";
    case RecordMemberType::Single:
      return "a primitive Single";
    case RecordMemberType::Boolean:
      return "a primitive Boolean";
    case RecordMemberType::String:
      return "a String";
    case RecordMemberType::ItemListList:
      return "the list of ItemList";
    case RecordMemberType::Int32Array:
      return "an array of Int32";
    case RecordMemberType::BooleanArray:
      return "an array of Boolean";
    case RecordMemberType::ItemListArray:
      return "an array of ItemList";
  }
  return "";
}

// The primitive code is the same for a single value and for an array of them, so isArray has to
// separate the two: an Int32 member stored as an array of Int32 is refused although the code
// matches.
bool PrimitiveMatches(RecordMemberType type, std::uint8_t primitive, bool isArray) {
  const auto kind = static_cast<NrbfPrimitiveType>(primitive);
  if (isArray) {
    return (type == RecordMemberType::Int32Array && kind == NrbfPrimitiveType::Int32) ||
           (type == RecordMemberType::BooleanArray && kind == NrbfPrimitiveType::Boolean);
  }
  return (type == RecordMemberType::Int32 && kind == NrbfPrimitiveType::Int32) ||
         (type == RecordMemberType::Single && kind == NrbfPrimitiveType::Single) ||
         (type == RecordMemberType::Boolean && kind == NrbfPrimitiveType::Boolean);
}

}  // namespace

// The stream's length also sets up to which id the table looks objects up directly. bytes_ is kept
// beside the reader so that Truncated can name the stream's end.
NrbfRecordParser::NrbfRecordParser(std::span<const std::uint8_t> bytes,
                                   std::pmr::memory_resource* memory)
    : reader_(bytes), bytes_(bytes), table_(bytes.size(), memory), libraries_(memory) {}

bool NrbfRecordParser::Parse() { return ParseHeader() && ParseTopLevelRecords(); }

// Always returns false, so a caller can report and leave in one statement. Only the first call
// stores its message; a later one cannot cover up the original cause.
bool NrbfRecordParser::Fail(std::string message, std::size_t offset) {
  if (!failed_) {
    failed_ = true;
    error_ = Status::Error(std::move(message), offset);
  }
  return false;
}

// Gives the end of the stream as the offset, the place where bytes are lacking, rather than the
// start of the unfinished value.
bool NrbfRecordParser::Truncated(std::string_view what) {
  return Fail(fmt::format("the stream ends in the middle of {}", what), bytes_.size());
}

bool NrbfRecordParser::ReadByte(std::uint8_t& value, std::string_view what) {
  // Truncated runs only if the read failed, and its false then becomes the result.
  return reader_.Byte(value) || Truncated(what);
}

bool NrbfRecordParser::ReadInt32(std::int32_t& value, std::string_view what) {
  return reader_.Int32(value) || Truncated(what);
}

bool NrbfRecordParser::ReadCount(std::int32_t& value, std::string_view what) {
  // Taken before the read, so an error points at the first byte of the number and not past it.
  const std::size_t at = reader_.Offset();
  if (!ReadInt32(value, what)) {
    return false;
  }
  return value >= 0 || Fail(fmt::format("{} is negative ({})", what, value), at);
}

// Reads a length in groups of seven bits, lowest group first, where a set high bit means another
// byte follows, and then that many bytes of text. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256
// = 300. The text is a view into the stream, and its encoding is not checked here.
bool NrbfRecordParser::ReadString(std::string_view& text, std::string_view what) {
  const std::size_t at = reader_.Offset();
  std::uint32_t length = 0;
  for (int shift = 0;; shift += 7) {
    std::uint8_t part = 0;
    if (!ReadByte(part, what)) {
      return false;
    }
    constexpr int kLastShift = 28;
    // The fifth byte has room for three more bits (28 + 3 = 31), so 07 is the highest value it may
    // hold and 08 is refused. The mask also covers the continuation bit, which is why the loop
    // cannot go on to a sixth byte.
    if (shift == kLastShift && (part & 0xF8) != 0) {
      return Fail(fmt::format("the length of {} does not fit in 31 bits", what), at);
    }
    length |= std::uint32_t{part & 0x7Fu} << shift;
    if ((part & 0x80) == 0) {
      break;
    }
  }
  // Must come before the view is made, since the claimed length is arbitrary input; a length of 0
  // passes and gives an empty text.
  if (length > reader_.Remaining()) {
    return Fail(
        fmt::format("{} claims {} bytes but only {} remain", what, length, reader_.Remaining()),
        at);
  }
  text = std::string_view(reinterpret_cast<const char*>(reader_.Here()), length);
  reader_.Skip(length);
  return true;
}

bool NrbfRecordParser::ParseHeader() {
  std::uint8_t type = 0;
  // Read without ReadByte so that an empty stream gets its own message instead of the one for a
  // truncated stream.
  if (!reader_.Byte(type)) {
    return Fail("the stream is empty", 0);
  }
  if (type != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
    return Fail(fmt::format("not an MS-NRBF stream: it starts with byte 0x{:02X}, not with a "
                            "stream header (0x00)",
                            type),
                0);
  }
  std::int32_t headerId = 0;
  std::int32_t major = 0;
  std::int32_t minor = 0;
  // The header id is read only to move past it; its value is not checked. The root id is kept
  // without asking whether such an object exists, because no object has been read yet.
  if (!ReadInt32(rootId_, "the stream header") || !ReadInt32(headerId, "the stream header")) {
    return false;
  }
  const std::size_t versionAt = reader_.Offset();
  if (!ReadInt32(major, "the stream header") || !ReadInt32(minor, "the stream header")) {
    return false;
  }
  if (major != 1 || minor != 0) {
    return Fail(
        fmt::format("the stream header gives format version {}.{}; only 1.0 exists", major, minor),
        versionAt);
  }
  return true;
}

// Runs until the end record or an error. Running out of bytes is an error too, so a stream cut off
// exactly between two records is still noticed.
bool NrbfRecordParser::ParseTopLevelRecords() {
  for (;;) {
    const std::size_t offset = reader_.Offset();
    std::uint8_t type = 0;
    if (!ReadByte(type, "the record list (the end record is missing)")) {
      return false;
    }
    if (type == static_cast<std::uint8_t>(NrbfRecordType::MessageEnd)) {
      // The end record must be the last byte; anything after it makes the whole stream fail.
      if (!reader_.AtEnd()) {
        return Fail(fmt::format("{} bytes follow the end record", reader_.Remaining()),
                    reader_.Offset());
      }
      return true;
    }
    if (type == static_cast<std::uint8_t>(NrbfRecordType::BinaryLibrary)) {
      if (!ParseLibrary()) {
        return false;
      }
      continue;
    }
    // Other types have to stop here, because the fallback message in ParseObject speaks of an
    // array of strings whatever type it is given.
    if (!IsObjectRecord(type)) {
      return Fail(MisplacedRecord(type, true), offset);
    }
    // The id is not used further: a top-level object is found through the table, where its handler
    // has registered it. Nesting starts at 0 for each top-level object.
    std::int32_t id = 0;
    if (!ParseObject(static_cast<NrbfRecordType>(type), offset, 0, id)) {
      return false;
    }
  }
}

// Keeps the id alone. The name is read to get past it but is neither stored nor compared, so later
// checks can only ask whether a library id has been defined.
bool NrbfRecordParser::ParseLibrary() {
  const std::size_t at = reader_.Offset();
  std::int32_t id = 0;
  std::string_view name;
  if (!ReadInt32(id, "a library record") || !ReadString(name, "a library name")) {
    return false;
  }
  if (std::find(libraries_.begin(), libraries_.end(), id) != libraries_.end()) {
    return Fail(fmt::format("library id {} is defined twice", id), at);
  }
  // This bound also keeps the linear searches through libraries_ short. A repeated id is reported
  // as such even when the limit has been reached.
  if (libraries_.size() == kMaxLibraries) {
    return Fail(fmt::format("more than {} library records", kMaxLibraries), at);
  }
  libraries_.push_back(id);
  return true;
}

// Reads one value of an object or array. On success either reference is filled or, if
// allowNullRuns is set, nullRun holds the length of a run of nulls; callers pass nullRun in empty
// and test it first. A class member stands for exactly one value, so members do not allow runs.
bool NrbfRecordParser::ReadValueRecord(int depth, bool allowNullRuns, Reference& reference,
                                       std::optional<std::int64_t>& nullRun) {
  for (;;) {
    // Taken anew in each round, so after a library record it is the offset of the value's own type
    // byte, which the table's element runs depend on.
    const std::size_t offset = reader_.Offset();
    std::uint8_t type = 0;
    if (!ReadByte(type, "an object's values")) {
      return false;
    }
    switch (static_cast<NrbfRecordType>(type)) {
      case NrbfRecordType::BinaryLibrary:
        if (!ParseLibrary()) {
          return false;
        }
        // A library record may stand in front of a value but is not one itself, so the value is
        // still to be read.
        continue;
      case NrbfRecordType::ObjectNull:
        reference = Reference{0, true, static_cast<std::uint32_t>(offset)};
        return true;
      case NrbfRecordType::MemberReference: {
        std::int32_t id = 0;
        if (!ReadInt32(id, "a member reference")) {
          return false;
        }
        reference = Reference{id, false, static_cast<std::uint32_t>(offset)};
        return true;
      }
      case NrbfRecordType::ObjectNullMultiple256:
        if (allowNullRuns) {
          std::uint8_t count = 0;
          if (!ReadByte(count, "a run of nulls")) {
            return false;
          }
          nullRun = count;
          return true;
        }
        break;
      case NrbfRecordType::ObjectNullMultiple:
        if (allowNullRuns) {
          std::int32_t count = 0;
          if (!ReadCount(count, "the length of a run of nulls")) {
            return false;
          }
          nullRun = count;
          return true;
        }
        break;
      default:
        if (IsObjectRecord(type)) {
          std::int32_t id = 0;
          // The depth goes on unchanged because the callers of this method have already added one
          // for the nested level.
          if (!ParseObject(static_cast<NrbfRecordType>(type), offset, depth, id)) {
            return false;
          }
          reference = Reference{id, false, static_cast<std::uint32_t>(offset)};
          return true;
        }
        break;
    }
    return Fail(MisplacedRecord(type, false), offset);
  }
}

// Expects the type byte to be consumed already, with offset pointing at it. The handlers hand back
// the object's id, which ReadValueRecord turns into a reference, so an inline object and a
// reference to one look alike to the owner.
bool NrbfRecordParser::ParseObject(NrbfRecordType type, std::size_t offset, int depth,
                                   std::int32_t& id) {
  // Nested objects are read by recursion, so without this limit the depth of the stream would
  // decide how much stack is used. Top-level objects have depth 0, and a depth equal to
  // kMaxNesting is still accepted.
  if (depth > kMaxNesting) {
    return Fail(fmt::format("objects are nested more than {} deep", kMaxNesting), offset);
  }
  switch (type) {
    case NrbfRecordType::BinaryObjectString:
      return ParseString(offset, id);
    case NrbfRecordType::ClassWithId:
      return ParseClassWithId(offset, depth, id);
    case NrbfRecordType::SystemClassWithMembers:
    case NrbfRecordType::ClassWithMembers:
    case NrbfRecordType::SystemClassWithMembersAndTypes:
    case NrbfRecordType::ClassWithMembersAndTypes:
      return ParseClassRecord(type, offset, depth, id);
    case NrbfRecordType::BinaryArray:
      return ParseBinaryArray(offset, depth, id);
    case NrbfRecordType::ArraySinglePrimitive:
      return ParseArraySinglePrimitive(offset, id);
    case NrbfRecordType::ArraySingleObject:
      return ParseArraySingleObject(offset, depth, id);
    // Of the types IsObjectRecord accepts, ArraySingleString is the only one without a case above,
    // which is what the message relies on.
    default:
      return Fail("an array of strings (ArraySingleString) has no place in a player record",
                  offset);
  }
}

// Enters an object under its id after the caller has put it, or a placeholder for it, at index in
// the list of its kind. Strings and arrays pass -1 as metadata, so that a ClassWithId record
// cannot take members from them.
bool NrbfRecordParser::RegisterObject(std::int32_t id, NrbfObjectTable::Kind kind,
                                      std::size_t index, std::int32_t metadata,
                                      std::size_t offset) {
  const NrbfObjectTable::Entry entry{kind, static_cast<std::uint32_t>(index), metadata,
                                     static_cast<std::uint32_t>(offset)};
  if (!table_.Register(id, entry)) {
    // Register refuses an id only when it is taken, so the lookup finds the earlier entry.
    const NrbfObjectTable::Entry* first = table_.Find(id);
    return Fail(fmt::format("object id {} is used twice (first by the record at byte {})", id,
                            first->offset),
                offset);
  }
  return true;
}

// Reads an object that names an earlier object instead of repeating its class and members. Such an
// object is registered with the same metadata index, so a later ClassWithId record may name either
// of the two.
bool NrbfRecordParser::ParseClassWithId(std::size_t offset, int depth, std::int32_t& id) {
  std::int32_t metadataId = 0;
  if (!ReadInt32(id, "a ClassWithId record")) {
    return false;
  }
  const std::size_t metadataAt = reader_.Offset();
  if (!ReadInt32(metadataId, "a ClassWithId record")) {
    return false;
  }
  // Entries repeat one class, so the last metadata found is usually the one wanted.
  if (metadataId != lastMetadataId_ || lastMetadataIndex_ < 0) {
    const NrbfObjectTable::Entry* source = table_.Find(metadataId);
    // A string or an array is found under its id but has metadata -1, so it is refused just like
    // an id that does not exist.
    if (source == nullptr || source->metadata < 0) {
      return Fail(fmt::format("a ClassWithId record takes its members from object {}, which no "
                              "earlier class record defined",
                              metadataId),
                  metadataAt);
    }
    // Stored as an index and not as a pointer, because the metadata vector may move when it grows.
    // Metadata is not removed during the parse, so the index stays right.
    lastMetadataId_ = metadataId;
    lastMetadataIndex_ = source->metadata;
  }
  return ReadClassValues(lastMetadataIndex_, id, offset, depth);
}

// Reads a record that brings its own class description, in one of two ways. If the bytes equal a
// known block, they are skipped whole and the members are in layout order; otherwise name,
// members, types and library are read and checked one by one. Both ways end with new metadata in
// the table and ReadClassValues.
bool NrbfRecordParser::ParseClassRecord(NrbfRecordType type, std::size_t offset, int depth,
                                        std::int32_t& id) {
  if (!ReadInt32(id, "a class record")) {
    return false;
  }
  if (const std::optional<RecordClass> known = SkipKnownMetadata(type)) {
    // The size before the push is the index the new metadata will have.
    const auto metadataIndex = static_cast<std::int32_t>(table_.metadata.size());
    table_.metadata.push_back(IdentityMetadata(*known));
    return ReadClassValues(metadataIndex, id, offset, depth);
  }
  const std::size_t nameAt = reader_.Offset();
  std::string_view name;
  if (!ReadString(name, "a class name")) {
    return false;
  }
  const std::optional<RecordClass> recordClass = PlayerDataLayout::ClassNamed(name);
  if (!recordClass) {
    return Fail(fmt::format("unknown class '{}': a player record holds only PlayerData, "
                            "ItemList and a list of ItemList",
                            Quoted(name)),
                nameAt);
  }
  const bool isSystem = type == NrbfRecordType::SystemClassWithMembers ||
                        type == NrbfRecordType::SystemClassWithMembersAndTypes;
  // The check goes one way only: the game's classes may not be system classes, but a list written
  // as an ordinary class is accepted and must then name a library.
  if (isSystem && *recordClass != RecordClass::ItemListList) {
    return Fail(fmt::format("class '{}' is written as a system class, but it belongs to the "
                            "game's library",
                            name),
                offset);
  }
  NrbfObjectTable::ClassMetadata metadata{*recordClass, 0, {}};
  if (!ReadMemberNames(*recordClass, metadata)) {
    return false;
  }
  const bool typed = type == NrbfRecordType::SystemClassWithMembersAndTypes ||
                     type == NrbfRecordType::ClassWithMembersAndTypes;
  // Records without types are accepted as well. The values are read by the layout's own types in
  // either case, so declared types serve purely as a check.
  if (typed && !ReadMemberTypes(metadata)) {
    return false;
  }
  // The library id comes after names and types in the record, so it cannot be read earlier.
  if (!isSystem && !ReadLibraryId("class", name)) {
    return false;
  }
  const auto metadataIndex = static_cast<std::int32_t>(table_.metadata.size());
  // Has to happen before the values are read, because ReadClassValues works from the index and a
  // nested ClassWithId record may already refer to this layout.
  table_.metadata.push_back(metadata);
  return ReadClassValues(metadataIndex, id, offset, depth);
}

std::optional<RecordClass> NrbfRecordParser::SkipKnownMetadata(NrbfRecordType type) {
  // The known blocks name library 2; without it the general path reports the problem.
  if (std::find(libraries_.begin(), libraries_.end(), NrbfRecordBlocks::kLibraryId) ==
      libraries_.end()) {
    return std::nullopt;
  }
  if (type == NrbfRecordType::ClassWithMembersAndTypes) {
    // A comparison that fails must leave the reader where it was, since the next comparison and
    // then the general path start from the same byte.
    if (reader_.SkipIfNext(NrbfRecordBlockBytes::kItemListMetadata)) {
      return RecordClass::ItemList;
    }
    if (reader_.SkipIfNext(NrbfRecordBlockBytes::kPlayerDataMetadata)) {
      return RecordClass::PlayerData;
    }
  } else if (type == NrbfRecordType::SystemClassWithMembersAndTypes &&
             reader_.SkipIfNext(NrbfRecordBlockBytes::kListMetadata)) {
    return RecordClass::ItemListList;
  }
  return std::nullopt;
}

// The known blocks list their members in layout order, so the member at position i of the stream
// is simply field i.
NrbfObjectTable::ClassMetadata NrbfRecordParser::IdentityMetadata(RecordClass recordClass) {
  NrbfObjectTable::ClassMetadata metadata{recordClass, 0, {}};
  const std::size_t count = PlayerDataLayout::MembersOf(recordClass).size();
  for (std::size_t i = 0; i < count; ++i) {
    metadata.fieldOfMember[i] = static_cast<std::uint8_t>(i);
  }
  metadata.memberCount = static_cast<std::uint8_t>(count);
  return metadata;
}

// Works out which field each position of the stream belongs to, as members may come in any order.
// If the layout's second member is written first, fieldOfMember[0] becomes 1. The count must
// match, unknown names fail and so do repeats, which together guarantee that every field is given
// exactly once.
bool NrbfRecordParser::ReadMemberNames(RecordClass recordClass,
                                       NrbfObjectTable::ClassMetadata& metadata) {
  const std::span<const RecordMember> members = PlayerDataLayout::MembersOf(recordClass);
  const std::size_t countAt = reader_.Offset();
  std::int32_t count = 0;
  if (!ReadInt32(count, "a member count")) {
    return false;
  }
  if (count < 0 || static_cast<std::size_t>(count) != members.size()) {
    return Fail(fmt::format("class '{}' has {} members; it must have exactly {}",
                            PlayerDataLayout::NameOf(recordClass), count, members.size()),
                countAt);
  }
  // One bit per field, so field 3 sets the value 8. The mask has 32 bits; a class with more
  // members would need a wider one.
  std::uint32_t seen = 0;
  for (std::size_t position = 0; position < members.size(); ++position) {
    const std::size_t nameAt = reader_.Offset();
    std::string_view name;
    if (!ReadString(name, "a member name")) {
      return false;
    }
    // Tries the same position first, so the search below runs only for a member that is out of its
    // usual order.
    std::size_t field = position;
    if (members[field].name != name) {
      const auto found = std::find_if(members.begin(), members.end(),
                                      [&](const RecordMember& m) { return m.name == name; });
      if (found == members.end()) {
        return Fail(fmt::format("class '{}' has no member '{}'",
                                PlayerDataLayout::NameOf(recordClass), Quoted(name)),
                    nameAt);
      }
      field = static_cast<std::size_t>(found - members.begin());
    }
    const std::uint32_t bit = 1u << field;
    if ((seen & bit) != 0) {
      return Fail(fmt::format("member '{}' of class '{}' appears twice", name,
                              PlayerDataLayout::NameOf(recordClass)),
                  nameAt);
    }
    seen |= bit;
    metadata.fieldOfMember[position] = static_cast<std::uint8_t>(field);
  }
  metadata.memberCount = static_cast<std::uint8_t>(members.size());
  return true;
}

// The record holds the type codes of all members first and then the extra data of those types in
// the same order. The codes are therefore copied out and skipped as a block, and CheckMemberType
// then takes each member's extra data from the reader.
bool NrbfRecordParser::ReadMemberTypes(const NrbfObjectTable::ClassMetadata& metadata) {
  const std::span<const RecordMember> members = PlayerDataLayout::MembersOf(metadata.recordClass);
  const std::size_t typesAt = reader_.Offset();
  if (reader_.Remaining() < metadata.memberCount) {
    return Truncated("the member types of a class record");
  }
  std::array<std::uint8_t, PlayerDataLayout::kPlayerDataMembers.size()> types{};
  for (std::size_t position = 0; position < metadata.memberCount; ++position) {
    types[position] = reader_.Here()[position];
  }
  reader_.Skip(metadata.memberCount);
  for (std::size_t position = 0; position < metadata.memberCount; ++position) {
    // The codes follow the stream's order, so the member has to be looked up through
    // fieldOfMember.
    const RecordMember& member = members[metadata.fieldOfMember[position]];
    // Refused before the cast: the switch in CheckMemberType has no case for such a code, so the
    // extra data it might carry could not be read.
    if (types[position] > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
      return Fail(fmt::format("member '{}' of class '{}' has the unknown type code {}", member.name,
                              PlayerDataLayout::NameOf(metadata.recordClass), types[position]),
                  typesAt + position);
    }
    if (!CheckMemberType(metadata.recordClass, member, static_cast<NrbfBinaryType>(types[position]),
                         typesAt + position)) {
      return false;
    }
  }
  return true;
}

// Consumes the extra data that belongs to the declared type and then compares type and data with
// what the layout wants. The reading cannot be left out for a type that is sure to mismatch, as
// the message describes that data. offset is the place of the type code, not of the data.
bool NrbfRecordParser::CheckMemberType(RecordClass recordClass, const RecordMember& member,
                                       NrbfBinaryType binaryType, std::size_t offset) {
  std::uint8_t primitive = 0;
  std::string_view className;
  bool matches = false;
  switch (binaryType) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray:
      if (!ReadByte(primitive, "the member types of a class record")) {
        return false;
      }
      matches =
          PrimitiveMatches(member.type, primitive, binaryType == NrbfBinaryType::PrimitiveArray);
      break;
    case NrbfBinaryType::SystemClass:
      if (!ReadString(className, "a member's class name")) {
        return false;
      }
      matches = member.type == RecordMemberType::ItemListList &&
                PlayerDataLayout::ClassNamed(className) == RecordClass::ItemListList;
      break;
    case NrbfBinaryType::Class:
      if (!ReadString(className, "a member's class name") ||
          !ReadLibraryId("the type of member", member.name)) {
        return false;
      }
      // Accepts the list here as well as under SystemClass, in line with ParseClassRecord, which
      // lets a list be written with a library id.
      matches = (member.type == RecordMemberType::ItemListList &&
                 PlayerDataLayout::ClassNamed(className) == RecordClass::ItemListList) ||
                (member.type == RecordMemberType::ItemListArray &&
                 className == PlayerDataLayout::kItemListArrayType);
      break;
    case NrbfBinaryType::ObjectArray:
      // An array declared as plain objects carries no element class, so it passes for the ItemList
      // array on its type code alone.
      matches = member.type == RecordMemberType::ItemListArray;
      break;
    case NrbfBinaryType::String:
      matches = member.type == RecordMemberType::String;
      break;
    // Neither type has extra data and no member of the layout is stored this way, so matches stays
    // false.
    case NrbfBinaryType::Object:
    case NrbfBinaryType::StringArray:
      break;
  }
  if (matches) {
    return true;
  }
  return Fail(fmt::format("member '{}' of class '{}' is stored as {}; it must be {}", member.name,
                          PlayerDataLayout::NameOf(recordClass),
                          DescribeMemberType(binaryType, primitive, className),
                          DescribeExpected(member.type)),
              offset);
}

// Reads a library id and demands that an earlier record defined it. The two texts open the error
// message, as in "class 'X' names library 5".
bool NrbfRecordParser::ReadLibraryId(std::string_view what, std::string_view name) {
  const std::size_t at = reader_.Offset();
  std::int32_t id = 0;
  if (!ReadInt32(id, "a library id")) {
    return false;
  }
  if (std::find(libraries_.begin(), libraries_.end(), id) == libraries_.end()) {
    return Fail(fmt::format("{} '{}' names library {}, which no earlier library record defined",
                            what, Quoted(name), id),
                at);
  }
  return true;
}

// Chooses the reader by the class the metadata stands for. ItemList gets no depth because its
// values are plain numbers and nest nothing.
bool NrbfRecordParser::ReadClassValues(std::int32_t metadataIndex, std::int32_t id,
                                       std::size_t offset, int depth) {
  switch (table_.metadata[metadataIndex].recordClass) {
    case RecordClass::ItemList:
      return ReadItemListValues(metadataIndex, id, offset);
    case RecordClass::PlayerData:
      return ReadPlayerDataValues(metadataIndex, id, offset, depth);
    case RecordClass::ItemListList:
      return ReadListValues(metadataIndex, id, offset, depth);
  }
  return true;
}

bool NrbfRecordParser::ReadItemListValues(std::int32_t metadataIndex, std::int32_t id,
                                          std::size_t offset) {
  constexpr std::size_t kMembers = PlayerDataLayout::kItemListMembers.size();
  // Five members of four bytes make 20. Together with the type byte, object id and metadata id of
  // a ClassWithId record (1 + 4 + 4), that is the 29 bytes the table assumes for an entry.
  constexpr std::size_t kSize = kMembers * sizeof(std::int32_t);
  // One check covers all members, so the loop below can load them straight from memory.
  if (reader_.Remaining() < kSize) {
    return Truncated("the members of an ItemList");
  }
  // Holding a reference works here because nothing in this method adds metadata, unlike in the
  // readers of classes with nested values.
  const NrbfObjectTable::ClassMetadata& metadata = table_.metadata[metadataIndex];
  const std::uint8_t* at = reader_.Here();
  std::array<std::int32_t, kMembers> values{};
  for (std::size_t position = 0; position < kMembers; ++position) {
    // Stores by field and reads by position, so members in an unusual order still end up in their
    // own place.
    values[metadata.fieldOfMember[position]] =
        ByteReader::LoadInt32(at + position * sizeof(std::int32_t));
  }
  reader_.Skip(kSize);
  const std::size_t index = table_.items.size();
  // The order of the layout's fields has to equal the order of ItemList's constructor parameters:
  // id, amount, grade, enchant, slot position.
  table_.items.emplace_back(values[0], values[1], values[2], values[3], values[4]);
  return RegisterObject(id, Kind::ItemList, index, metadataIndex, offset);
}

// Claims a place in the table and the object id before reading the values. That way a nested
// record with the same id is refused, and a nested ClassWithId record can already take its members
// from this object.
bool NrbfRecordParser::ReadPlayerDataValues(std::int32_t metadataIndex, std::int32_t id,
                                            std::size_t offset, int depth) {
  constexpr auto& kMembers = PlayerDataLayout::kPlayerDataMembers;
  // A copy: nested records may add metadata while these values are read.
  const NrbfObjectTable::ClassMetadata metadata = table_.metadata[metadataIndex];
  const std::size_t index = table_.players.size();
  table_.players.emplace_back();
  if (!RegisterObject(id, Kind::PlayerData, index, metadataIndex, offset)) {
    return false;
  }
  // Filled locally and stored by index at the end, since a nested record may grow the list of
  // players and move its elements.
  NrbfObjectTable::PlayerDataObject object;
  for (std::size_t position = 0; position < kMembers.size(); ++position) {
    const std::uint8_t field = metadata.fieldOfMember[position];
    // The field, not the position, decides both how the value is read and where it goes.
    if (!ReadMemberValue(kMembers[field], depth, object.fields[field])) {
      return false;
    }
  }
  table_.players[index] = object;
  return true;
}

// Follows the same order as ReadPlayerDataValues for the same reasons. Every member is read, but
// the table keeps just the reference to the items and the size.
bool NrbfRecordParser::ReadListValues(std::int32_t metadataIndex, std::int32_t id,
                                      std::size_t offset, int depth) {
  constexpr auto& kMembers = PlayerDataLayout::kListMembers;
  const NrbfObjectTable::ClassMetadata metadata = table_.metadata[metadataIndex];
  const std::size_t index = table_.lists.size();
  table_.lists.emplace_back();
  if (!RegisterObject(id, Kind::ItemListList, index, metadataIndex, offset)) {
    return false;
  }
  std::array<NrbfObjectTable::Value, kMembers.size()> values{};
  for (std::size_t position = 0; position < kMembers.size(); ++position) {
    const std::uint8_t field = metadata.fieldOfMember[position];
    if (!ReadMemberValue(kMembers[field], depth, values[field])) {
      return false;
    }
  }
  // The size was held as raw bits and is turned back into a signed number. It is not compared with
  // the array here, because the array may come later in the stream.
  table_.lists[index] = NrbfObjectTable::ListObject{
      values[PlayerDataLayout::kListItems].reference,
      static_cast<std::int32_t>(values[PlayerDataLayout::kListSize].bits)};
  return true;
}

bool NrbfRecordParser::ReadMemberValue(const RecordMember& member, int depth,
                                       NrbfObjectTable::Value& value) {
  switch (member.type) {
    case RecordMemberType::Int32:
    case RecordMemberType::Single:
      if (reader_.Remaining() < sizeof(std::int32_t)) {
        return TruncatedMember(member);
      }
      value.bits = static_cast<std::uint32_t>(ByteReader::LoadInt32(reader_.Here()));
      reader_.Skip(sizeof(std::int32_t));
      return true;
    case RecordMemberType::Boolean: {
      if (reader_.Remaining() == 0) {
        return TruncatedMember(member);
      }
      const std::uint8_t raw = *reader_.Here();
      if (raw > 1) {
        return BadBoolean(member, raw);
      }
      reader_.Skip(1);
      value.bits = raw;
      return true;
    }
    default: {
      std::optional<std::int64_t> nullRun;
      // Counts as one level deeper and allows no null runs, so nullRun merely fills the parameter.
      // Which kind of object was found is not checked, as a reference may name an id that has yet
      // to appear.
      return ReadValueRecord(depth + 1, false, value.reference, nullRun);
    }
  }
}

bool NrbfRecordParser::TruncatedMember(const RecordMember& member) {
  return Truncated(fmt::format("the value of member '{}'", member.name));
}

// Has to be called before the byte is skipped, because it reports the reader's current offset.
bool NrbfRecordParser::BadBoolean(const RecordMember& member, std::uint8_t raw) {
  return Fail(fmt::format("member '{}' holds {}, but a Boolean is 0 or 1", member.name, raw),
              reader_.Offset());
}

bool NrbfRecordParser::ParseString(std::size_t offset, std::int32_t& id) {
  std::string_view text;
  if (!ReadInt32(id, "a string record") || !ReadString(text, "a string")) {
    return false;
  }
  const std::size_t index = table_.strings.size();
  // Stores the view itself, so the text is not copied out of the stream.
  table_.strings.push_back(text);
  return RegisterObject(id, Kind::String, index, -1, offset);
}

bool NrbfRecordParser::ParseArraySinglePrimitive(std::size_t offset, std::int32_t& id) {
  std::int32_t length = 0;
  if (!ReadInt32(id, "an array record") || !ReadCount(length, "the array length")) {
    return false;
  }
  const std::size_t typeAt = reader_.Offset();
  std::uint8_t type = 0;
  if (!ReadByte(type, "an array record")) {
    return false;
  }
  return ReadPrimitiveArray(id, length, static_cast<NrbfPrimitiveType>(type), offset, typeAt);
}

bool NrbfRecordParser::ParseArraySingleObject(std::size_t offset, int depth, std::int32_t& id) {
  std::int32_t length = 0;
  if (!ReadInt32(id, "an array record") || !ReadCount(length, "the array length")) {
    return false;
  }
  return ReadObjectArray(id, length, offset, depth);
}

// Reads the general array record: id, shape, rank, length, element type and that type's extra
// data. Primitive elements go on to ReadPrimitiveArray; Object and ItemList elements share
// ReadObjectArray, since their elements are laid out alike.
bool NrbfRecordParser::ParseBinaryArray(std::size_t offset, int depth, std::int32_t& id) {
  if (!ReadInt32(id, "an array record")) {
    return false;
  }
  const std::size_t shapeAt = reader_.Offset();
  std::uint8_t shape = 0;
  if (!ReadByte(shape, "an array record")) {
    return false;
  }
  // Checked before the rest, because the reads below expect a single length and no lower bounds,
  // which holds for this shape alone.
  if (shape != static_cast<std::uint8_t>(NrbfBinaryArrayType::Single)) {
    return Fail(shape <= static_cast<std::uint8_t>(NrbfBinaryArrayType::RectangularOffset)
                    ? std::string("only single-dimension arrays without offset belong in a "
                                  "player record")
                    : fmt::format("unknown array kind {}", shape),
                shapeAt);
  }
  const std::size_t rankAt = reader_.Offset();
  std::int32_t rank = 0;
  std::int32_t length = 0;
  if (!ReadInt32(rank, "an array record")) {
    return false;
  }
  if (rank != 1) {
    return Fail(fmt::format("a single-dimension array has rank {}", rank), rankAt);
  }
  if (!ReadCount(length, "the array length")) {
    return false;
  }
  const std::size_t typeAt = reader_.Offset();
  std::uint8_t elementType = 0;
  if (!ReadByte(elementType, "an array record")) {
    return false;
  }
  switch (static_cast<NrbfBinaryType>(elementType)) {
    case NrbfBinaryType::Primitive: {
      std::uint8_t primitive = 0;
      if (!ReadByte(primitive, "an array record")) {
        return false;
      }
      // The primitive code sits in the byte right after the element type, hence typeAt + 1 for
      // errors about it.
      return ReadPrimitiveArray(id, length, static_cast<NrbfPrimitiveType>(primitive), offset,
                                typeAt + 1);
    }
    case NrbfBinaryType::Class: {
      std::string_view className;
      if (!ReadString(className, "the element class of an array") ||
          !ReadLibraryId("the element class of an array", className)) {
        return false;
      }
      // Here the record names the class of one element, so it is compared with kItemListClass; a
      // member's declared type names the array and is compared with kItemListArrayType.
      if (className != PlayerDataLayout::kItemListClass) {
        return Fail(fmt::format("an array of class '{}' has no place in a player record",
                                Quoted(className)),
                    typeAt);
      }
      return ReadObjectArray(id, length, offset, depth);
    }
    case NrbfBinaryType::Object:
      return ReadObjectArray(id, length, offset, depth);
    default:
      // Separates codes the format does not know from known types that a player record does not
      // use, before the code is cast for the description.
      if (elementType > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
        return Fail(fmt::format("an array has the unknown element type code {}", elementType),
                    typeAt);
      }
      return Fail(fmt::format("an array of {} has no place in a player record",
                              DescribeMemberType(static_cast<NrbfBinaryType>(elementType), 0, "")),
                  typeAt);
  }
}

// Serves both array records that can hold primitives. It records where the values lie in the
// stream and how many there are, and copies none of them.
bool NrbfRecordParser::ReadPrimitiveArray(std::int32_t id, std::int32_t length,
                                          NrbfPrimitiveType type, std::size_t offset,
                                          std::size_t typeOffset) {
  std::size_t elementSize = 0;
  Kind kind = Kind::Int32Array;
  if (type == NrbfPrimitiveType::Int32) {
    elementSize = sizeof(std::int32_t);
  } else if (type == NrbfPrimitiveType::Boolean) {
    elementSize = 1;
    kind = Kind::BooleanArray;
  } else {
    return Fail(fmt::format("an array of {} has no place in a player record",
                            PrimitiveName(static_cast<std::uint8_t>(type))),
                typeOffset);
  }
  // Both callers read the length with ReadCount, so it is not negative and the cast keeps its
  // value. Ten Int32 values need 40 bytes, ten Booleans 10.
  const std::size_t size = static_cast<std::size_t>(length) * elementSize;
  // Comparing with the bytes left comes before any use of the data, so a huge claimed length fails
  // here without memory being set aside for it.
  if (size > reader_.Remaining()) {
    return Fail(
        fmt::format("an array of {} {} values needs {} bytes but only {} remain", length,
                    PrimitiveName(static_cast<std::uint8_t>(type)), size, reader_.Remaining()),
        reader_.Offset());
  }
  const std::uint8_t* data = reader_.Here();
  if (kind == Kind::BooleanArray) {
    // Checked for the whole array now, so later code can take each byte as 0 or 1; the offset
    // reported is that of the first wrong element.
    const auto* bad = std::find_if(data, data + size, [](std::uint8_t b) { return b > 1; });
    if (bad != data + size) {
      return Fail(fmt::format("element {} of a Boolean array holds {}, but a Boolean is 0 or 1",
                              bad - data, *bad),
                  reader_.Offset() + static_cast<std::size_t>(bad - data));
    }
  }
  reader_.Skip(size);
  const std::size_t index = table_.primitiveArrays.size();
  // The data may begin at any byte of the stream, so Int32 values have to be loaded bytewise and
  // not through an Int32 pointer.
  table_.primitiveArrays.push_back(NrbfObjectTable::PrimitiveArray{data, length});
  return RegisterObject(id, kind, index, -1, offset);
}

// Walks the elements and notes only the places that hold an object. For a length of 16, three
// references followed by a run of 13 nulls give one run with first 0 and count 3, and the position
// goes from 0 to 3 to 16. The id is registered before the elements are read, as for class objects.
bool NrbfRecordParser::ReadObjectArray(std::int32_t id, std::int32_t length, std::size_t offset,
                                       int depth) {
  const std::size_t index = table_.objectArrays.size();
  table_.objectArrays.emplace_back();
  if (!RegisterObject(id, Kind::ObjectArray, index, -1, offset)) {
    return false;
  }
  // Built apart from the table because nested arrays may move objectArrays. Nothing is reserved
  // for the claimed length, so memory grows with the records actually present.
  NrbfObjectTable::ObjectArray array{
      length, std::pmr::vector<NrbfObjectTable::ElementRun>(table_.Memory())};
  constexpr std::size_t kReferenceSize = 5;
  constexpr auto kReference = static_cast<std::uint8_t>(NrbfRecordType::MemberReference);
  // Wider than the length, so adding to it near the Int32 maximum does not overflow.
  std::int64_t position = 0;
  while (position < length) {
    const std::size_t at = reader_.Offset();
    // With fewer than five bytes left the test fails even for a reference, and ReadValueRecord
    // then reports the truncated stream.
    if (reader_.Remaining() >= kReferenceSize && *reader_.Here() == kReference) {
      // References back to back, as writers put them, make one run.
      std::int64_t count = 0;
      // Stops at the array's last element too, since a reference after that belongs to whatever
      // follows the array.
      while (position + count < length && reader_.Remaining() >= kReferenceSize &&
             *reader_.Here() == kReference) {
        reader_.Skip(kReferenceSize);
        ++count;
      }
      array.runs.push_back({static_cast<std::int32_t>(position), static_cast<std::int32_t>(count),
                            static_cast<std::uint32_t>(at), true});
      position += count;
      continue;
    }
    Reference reference;
    std::optional<std::int64_t> nullRun;
    if (!ReadValueRecord(depth + 1, true, reference, nullRun)) {
      return false;
    }
    if (nullRun) {
      // Compares with the places still free: at element 10 of 16, a run of 6 fits and a run of 7
      // fails.
      if (*nullRun > length - position) {
        return Fail(fmt::format("a run of {} nulls at element {} overruns the array's {} "
                                "elements",
                                *nullRun, position, length),
                    at);
      }
      // Nulls leave no run behind; a gap between the runs is what marks them.
      position += *nullRun;
      continue;
    }
    if (!reference.isNull) {
      // Holds an inline object, or a reference that ReadValueRecord reached after a library
      // record. The reference's own offset is used because at would point to the library record in
      // that case.
      array.runs.push_back({static_cast<std::int32_t>(position), 1, reference.offset, false});
    }
    ++position;
  }
  table_.objectArrays[index] = std::move(array);
  return true;
}

}  // namespace anvil
