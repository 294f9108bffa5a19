#pragma once

#include <cstddef>

#include "platform/storage/FileCalls.h"

namespace anvil {

// A disk that fails on request, for tests of everything that saves: the next writes run out
// of space part-way, fail to flush, fail to be renamed into place, or find the folder
// read-only. A fault lasts for the next `times` writes (-1: until cleared); every other call
// goes to the real system, so what a write leaves behind can be looked at on the real disk.
class FaultyFileCalls final : public FileCalls {
 public:
  enum class Fault {
    kNone,
    kNoSpace,         // the temporary file takes a few bytes, then the disk is full
    kFlushFails,      // fsync reports an input/output error
    kRenameFails,     // the finished temporary file cannot be put in place
    kReadOnlyFolder,  // no file can be created in the folder
  };

  // Scripting.
  void Inject(Fault fault, int times = -1);
  void Clear() { Inject(Fault::kNone, 0); }

  // What happened: how many writes the fault spoilt.
  int FailedWrites() const { return failed_; }

  // FileCalls.
  int CreateTemporary(char* pathPattern) override;
  ssize_t Write(int fd, const void* data, std::size_t size) override;
  int Sync(int fd) override;
  int Rename(const char* from, const char* to) override;

 private:
  static constexpr std::size_t kSpaceLeft = 16;

  bool Strikes(Fault fault);

  Fault fault_ = Fault::kNone;
  int timesLeft_ = 0;
  int failed_ = 0;
  std::size_t writtenToCurrent_ = 0;
};

}  // namespace anvil
