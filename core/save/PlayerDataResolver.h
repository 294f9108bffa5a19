#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "core/save/NrbfObjectTable.h"
#include "core/save/PlayerData.h"
#include "platform/storage/Result.h"
#include "platform/storage/Status.h"

namespace anvil {

// Turns the parsed objects of a stream into a PlayerData by following references from the
// root: the root must be a PlayerData, item a list of ItemList whose first _size array places
// all hold entries, GoalTime a UTF-8 string or null, skillSet and quest primitive arrays of
// the right element type or null (which leaves them empty). A null item list reads as an
// empty one. An item list longer than `maxEntries` is refused before any entry is made.
// Errors name the member and the byte offset of the record at fault.
class PlayerDataResolver {
 public:
  PlayerDataResolver(const NrbfObjectTable& table, std::span<const std::uint8_t> bytes,
                     std::size_t maxEntries = std::numeric_limits<std::size_t>::max())
      : table_(table), bytes_(bytes), maxEntries_(maxEntries) {}

  // Building the record.
  [[nodiscard]] Result<PlayerData> Resolve(std::int32_t rootId) const;

 private:
  using Reference = NrbfObjectTable::Reference;
  using Kind = NrbfObjectTable::Kind;

  // Each step fills its part of the record, or says what is wrong and at which byte.
  [[nodiscard]] Status Follow(const Reference& reference, Kind kind, std::string_view holder,
                              const NrbfObjectTable::Entry*& entry) const;
  [[nodiscard]] Status ResolveItems(const Reference& reference, std::vector<ItemList>& items) const;
  [[nodiscard]] Status ResolveGoalTime(const Reference& reference,
                                       std::optional<std::string>& goalTime) const;
  [[nodiscard]] Status ResolveSkillSet(const Reference& reference,
                                       std::vector<std::int32_t>& skillSet) const;
  [[nodiscard]] Status ResolveQuest(const Reference& reference, std::vector<bool>& quest) const;

  const NrbfObjectTable& table_;
  std::span<const std::uint8_t> bytes_;
  std::size_t maxEntries_;
};

}  // namespace anvil
