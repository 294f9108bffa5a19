#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/save/PlayerData.h"
#include "platform/storage/Result.h"

namespace anvil {

// Writes a player record as an MS-NRBF stream, laid out the way the .NET runtime's binary
// formatter lays out the same classes: header, library, the PlayerData class record with
// inline strings and references to the item list and the two arrays, then the list, the
// arrays, the list's backing array and its entries, and the end record. The list's capacity
// is what a list grown one entry at a time would have (0, then 4 doubling), and empty places
// after the last entry are written as null runs. An empty skillSet or quest is written as
// null. A GoalTime that is not UTF-8 has its bad bytes replaced by U+FFFD.
class PlayerDataWriter {
 public:
  // The whole stream of one record, in a buffer of exactly its size; with a limit, a record
  // whose stream would be larger is refused before its buffer is made.
  static std::vector<std::uint8_t> Write(const PlayerData& data);
  static Result<std::vector<std::uint8_t>> Write(const PlayerData& data, std::size_t maxSize);

  // The size of the stream Write makes of a record, found without making it.
  static std::size_t StreamSize(const PlayerData& data);

  // The bytes each item entry after the first adds to a stream: its reference in the list's
  // array and its ClassWithId record with five Int32 values.
  static constexpr std::size_t kBytesPerEntry = 5 + 9 + 5 * 4;

  // The capacity the stored list gets for a given number of entries.
  static std::int32_t ListCapacityFor(std::size_t entryCount);
};

}  // namespace anvil
