/*
 * Carries out the write as a chain in which the first failure is kept as text and the later steps
 * are skipped, while closing the descriptor and removing the temporary file still take place.
 */
#include "tools/save/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <spdlog/fmt/fmt.h>
#include <vector>

namespace anvil {
namespace {

// Reads errno, so it must be called before another system call can overwrite it.
std::string Cause() { return std::strerror(errno); }

// A write may take only part of the bytes, so the loop goes on from where the last one stopped.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable. It reports nothing, because the target has already been
// replaced by then.
void SyncDirectory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

std::optional<std::string> AtomicFileWriter::Write(const std::filesystem::path& target,
                                                   std::span<const std::uint8_t> bytes) {
  constexpr mode_t kFileMode = 0644;
  std::error_code ignored;
  if (!target.has_filename() || std::filesystem::is_directory(target, ignored)) {
    return fmt::format("'{}' is a directory, not a file", target.string());
  }
  const std::filesystem::path directory =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  // Stays in the target's directory because a rename is atomic only within one file system.
  std::string pattern = (directory / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
  // mkstemp replaces the X characters in place, so it needs a writable, null-terminated buffer.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    return fmt::format("cannot create a file in '{}': {}", directory.string(), Cause());
  }
  const std::string temporary(name.data());
  std::string failure;
  if (!WriteAll(fd, bytes)) {
    failure = fmt::format("cannot write '{}': {}", temporary, Cause());
  } else if (::fchmod(fd, kFileMode) != 0 || ::fsync(fd) != 0) {
    failure = fmt::format("cannot flush '{}': {}", temporary, Cause());
  }
  if (::close(fd) != 0 && failure.empty()) {
    failure = fmt::format("cannot close '{}': {}", temporary, Cause());
  }
  if (failure.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) {
    failure = fmt::format("cannot replace '{}': {}", target.string(), Cause());
  }
  if (!failure.empty()) {
    ::unlink(temporary.c_str());
    return failure;
  }
  SyncDirectory(directory);
  return std::nullopt;
}

}  // namespace anvil
