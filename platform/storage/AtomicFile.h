#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/FileCalls.h"
#include "platform/storage/Result.h"
#include "platform/storage/Status.h"

namespace anvil {

// Whole-file reads and crash-safe whole-file writes, used for everything the game stores: the
// saved-game slots, the preference file and the files of the local services.
//
// A write goes to a temporary file in the target's folder, is flushed to the disk, renamed over
// the target and the folder is flushed too. A process killed at any moment leaves either the
// old file or the new one, never a mix; a failed write removes its temporary file and leaves
// the old file untouched.
class AtomicFile {
 public:
  // Writing. A symbolic link is followed and its target written (in the target's folder); a
  // folder, device, pipe or socket in the file's place is refused and left alone. `calls` is
  // the disk written to: the real one, or a faulty one in tests.
  static Status Write(const std::filesystem::path& target, std::string_view bytes,
                      FileCalls& calls = FileCalls::System());
  static Status Write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                      FileCalls& calls = FileCalls::System());

  // Reading a whole file. Only a regular file of at most `maxBytes` is read: its kind and size
  // are checked before anything is read, it is opened without blocking (a FIFO or a device in
  // its place is refused, never waited on), and a file that grows past the limit while it is
  // read is refused too. The default is the largest record the game stores.
  static constexpr std::size_t kDefaultReadLimit = std::size_t{64} << 20;
  static Result<std::string> ReadText(const std::filesystem::path& source,
                                      std::size_t maxBytes = kDefaultReadLimit);
  static Result<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& source,
                                                     std::size_t maxBytes = kDefaultReadLimit);

  // Removes the temporary files that writes killed halfway left in `folder` (names
  // ".<file>.tmp-XXXXXX"); run at start, before anything writes there. Returns how many went.
  static int RemoveLeftovers(const std::filesystem::path& folder);

  // Moves a file that could not be used out of the way, to "<name>.corrupt-YYYYMMDD-HHMMSS"
  // (local time of `when`) beside it, so it is never overwritten and the player's data can
  // still be recovered by hand. An earlier kept copy is never replaced: a second file kept in
  // the same second gets "-2", then "-3" and so on. Returns the new path.
  static Result<std::filesystem::path> KeepAside(
      const std::filesystem::path& badFile, std::string_view reason,
      std::chrono::system_clock::time_point when = std::chrono::system_clock::now());
};

}  // namespace anvil
