/*
 * Passes each step of a save straight to the operating system, keeping no state of its own.
 */
#include "platform/storage/FileCalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

namespace anvil {

// Created on first use and shared by all callers.
FileCalls& FileCalls::System() {
  static FileCalls system;
  return system;
}

// The pattern must be writable and end in "XXXXXX", which is overwritten with the name chosen.
int FileCalls::CreateTemporary(char* pathPattern) { return ::mkostemp(pathPattern, O_CLOEXEC); }

ssize_t FileCalls::Write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

int FileCalls::Sync(int fd) { return ::fsync(fd); }

int FileCalls::Close(int fd) { return ::close(fd); }

int FileCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }

int FileCalls::Unlink(const char* path) { return ::unlink(path); }

}  // namespace anvil
