#pragma once

#include <sys/types.h>

#include <cstddef>

namespace anvil {

// The system calls the atomic writer makes, one virtual function each, so that tests can stand
// a faulty disk in the system's place (see FaultyFileCalls). Every function behaves as the
// system call of the same name: it returns what the call returns and leaves errno set on
// failure. The game itself always writes through System().
class FileCalls {
 public:
  virtual ~FileCalls() = default;

  // The one set of calls that goes to the real system.
  static FileCalls& System();

  // The calls of a write: create the temporary file, fill it, flush it, close it, put it in
  // place (or remove it after a failure).
  virtual int CreateTemporary(char* pathPattern);  // mkostemp with O_CLOEXEC
  virtual ssize_t Write(int fd, const void* data, std::size_t size);
  virtual int Sync(int fd);  // fsync
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
};

}  // namespace anvil
