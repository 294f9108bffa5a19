#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PlayerData.h"
#include "platform/storage/Result.h"
#include "platform/storage/Status.h"
#include "scenes/replay/Hand.h"
#include "scenes/replay/PlayerInputEvent.h"

namespace anvil {

// A recorded autoplay run, as `--record` writes it and `--replay` reads it: the run's settings
// (seed, hand, frame step, length in frames), every input the bot gave with its frame and game
// time, and the digest of the record the run ended with. One line each, plain text:
//
//   anvilheart-sim replay 1
//   seed 7
//   hand good
//   step 0.1
//   frames 36000
//   start AAEAAAD/////AQAAAAAAAAAM...   (only for a run that began from a given record)
//   input 1203 120.3 click Button_Vendor
//   input 1250 125.0 drag SlotA SlotB
//   input 1300 130.0 key Escape
//   record 9c1f0e3a5b7d2e41 812
//
// Reading refuses a malformed file with its line and the problem.
struct ReplayFile {
  static constexpr std::string_view kHeader = "anvilheart-sim replay 1";

  std::uint32_t seed = 0;
  Hand hand = Hand::kGood;
  double step = 0.1;
  std::uint64_t frames = 0;
  // The record the run began from, when not a fresh one.
  std::optional<PlayerData> start;
  std::vector<PlayerInputEvent> inputs;
  // The digest and size of the record bytes the run ended with.
  std::uint64_t recordDigest = 0;
  std::size_t recordSize = 0;

  // Why a frame step cannot be played (it must be at most 8 physics steps and divide the game
  // minute into whole frames), or empty when it can.
  static std::string StepProblem(double step);

  // Writing and reading the text.
  std::string ToText() const;
  static Result<ReplayFile> Parse(std::string_view text);

  // Files: a read error names the file, and the line and problem of the text.
  Status Write(const std::filesystem::path& file) const;
  static Result<ReplayFile> Read(const std::filesystem::path& file);
};

// The digest the replay keeps of a record's bytes (64-bit FNV-1a).
std::uint64_t RecordDigest(const std::vector<std::uint8_t>& bytes);

}  // namespace anvil
