#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/common.h>

namespace anvil::testing {

// One line that reached the default logger while a LogCapture was alive.
struct CapturedLogLine {
  spdlog::level::level_enum level = spdlog::level::info;
  std::string text;
};

// Catches what the game writes to spdlog's default logger for the lifetime of the object, so a
// test can check that a warning was logged (and how often). Create it before the code under
// test runs; it detaches itself when destroyed.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  // What was logged, in order.
  std::vector<CapturedLogLine> Lines() const;

  // How many lines at `level` contain `fragment`.
  int Count(spdlog::level::level_enum level, std::string_view fragment) const;
  bool Contains(spdlog::level::level_enum level, std::string_view fragment) const {
    return Count(level, fragment) > 0;
  }

  // Every captured line joined, for assertion messages.
  std::string Dump() const;

 private:
  class Sink;
  std::shared_ptr<Sink> sink_;
  spdlog::level::level_enum previousLevel_;
};

}  // namespace anvil::testing
