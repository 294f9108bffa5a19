#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <spdlog/spdlog.h>

// The entry point every fuzz target defines: libFuzzer calls it with each input it tries, and
// the replay driver the test suite runs calls it with each input of the target's corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A property a target checks on every input; a broken one aborts, so both libFuzzer and the
// replay driver report the input that broke it.
#define FUZZ_CHECK(condition)                                                                   \
  do {                                                                                          \
    if (!(condition)) {                                                                         \
      std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                             \
    }                                                                                           \
  } while (false)

// The readers log every problem they meet; a fuzz run meets millions, so the log is off.
inline const bool kFuzzLogOff = (spdlog::set_level(spdlog::level::off), true);
