#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PlayerData.h"
#include "platform/storage/Result.h"

namespace anvil {

// The two stored forms of the player record: the cloud form (the record's MS-NRBF bytes, the
// content of the saved-game slot) and the local form (Base64 text of exactly those bytes).
// The save controller and the save tool read and write records only through these calls.
class PlayerDataSerializer {
 public:
  // Streams larger than this are refused before parsing; a record is a few kilobytes.
  static constexpr std::size_t kMaxStreamSize = std::size_t{64} << 20;

  // Cloud form. Saving goes through StoredForm, which refuses, before writing anything, a
  // record whose stream Deserialize would refuse as too large.
  static std::vector<std::uint8_t> Serialize(const PlayerData& data);
  static Result<std::vector<std::uint8_t>> StoredForm(const PlayerData& data);
  static Result<PlayerData> Deserialize(std::span<const std::uint8_t> bytes);

  // Local form; the checked one refuses what the cloud form refuses.
  static std::string ToLocalForm(const PlayerData& data);
  static Result<std::string> StoredLocalForm(const PlayerData& data);
  static Result<PlayerData> FromLocalForm(std::string_view text);
};

}  // namespace anvil
