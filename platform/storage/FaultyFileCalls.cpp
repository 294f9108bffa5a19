/*
 * Stands in for the real disk and makes a chosen step of a save fail with a matching errno. Inject
 * sets the fault and its count, and the overridden calls consult them before passing on to
 * FileCalls. Closing and unlinking are not overridden, so cleanup after a failure really happens.
 */
#include "platform/storage/FaultyFileCalls.h"

#include <algorithm>
#include <cerrno>

namespace anvil {

// Replaces any earlier fault, while the tally of failed writes carries on.
void FaultyFileCalls::Inject(Fault fault, int times) {
  fault_ = fault;
  timesLeft_ = times;
}

// Whether this call of the kind `fault` fails; each spoilt write uses up one of the times.
bool FaultyFileCalls::Strikes(Fault fault) {
  // A count of 0 means no fault is left, and a negative count is never reduced, so it lasts until
  // replaced.
  if (fault_ != fault || timesLeft_ == 0) return false;
  if (timesLeft_ > 0) --timesLeft_;
  ++failed_;
  return true;
}

int FaultyFileCalls::CreateTemporary(char* pathPattern) {
  // Each save starts with a new temporary file, so the space allowance starts again here.
  writtenToCurrent_ = 0;
  if (Strikes(Fault::kReadOnlyFolder)) {
    errno = EROFS;
    return -1;
  }
  return FileCalls::CreateTemporary(pathPattern);
}

ssize_t FaultyFileCalls::Write(int fd, const void* data, std::size_t size) {
  // Tested without Strikes, because the accepted part of a write must not use up one of the times.
  // For 100 bytes the first call takes 16, and the retry with 84 fails with ENOSPC and counts
  // once. A file of 16 bytes or fewer fits and does not fail.
  if (fault_ == Fault::kNoSpace && timesLeft_ != 0) {
    if (writtenToCurrent_ >= kSpaceLeft) {
      Strikes(Fault::kNoSpace);
      errno = ENOSPC;
      return -1;
    }
    size = std::min(size, kSpaceLeft - writtenToCurrent_);
  }
  const ssize_t written = FileCalls::Write(fd, data, size);
  if (written > 0) writtenToCurrent_ += static_cast<std::size_t>(written);
  return written;
}

int FaultyFileCalls::Sync(int fd) {
  if (Strikes(Fault::kFlushFails)) {
    errno = EIO;
    return -1;
  }
  return FileCalls::Sync(fd);
}

int FaultyFileCalls::Rename(const char* from, const char* to) {
  if (Strikes(Fault::kRenameFails)) {
    errno = EIO;
    return -1;
  }
  return FileCalls::Rename(from, to);
}

}  // namespace anvil
