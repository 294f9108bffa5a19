/*
 * Adds a sink of its own to spdlog's default logger, which keeps a copy of each message that
 * reaches it for later queries. The constructor attaches the sink and opens the level to trace;
 * the destructor takes out that same sink and puts the earlier level back. Count and Dump both
 * work on the copy that Lines returns.
 */
#include "support/LogCapture.h"

#include <algorithm>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace anvil::testing {

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<CapturedLogLine> Lines() {
    // base_sink holds this mutex while it calls sink_it_, so a copy made under it can't meet a
    // half-finished push_back.
    const std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    // The payload is a view that lasts only for this call, so the text is copied.
    lines_.push_back({message.level, std::string(message.payload.data(), message.payload.size())});
  }
  void flush_() override {}

 private:
  std::vector<CapturedLogLine> lines_;
};

LogCapture::LogCapture()
    : sink_(std::make_shared<Sink>()), previousLevel_(spdlog::default_logger()->level()) {
  spdlog::default_logger()->sinks().push_back(sink_);
  spdlog::default_logger()->set_level(spdlog::level::trace);
}

LogCapture::~LogCapture() {
  auto& sinks = spdlog::default_logger()->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
  spdlog::default_logger()->set_level(previousLevel_);
}

std::vector<CapturedLogLine> LogCapture::Lines() const { return sink_->Lines(); }

int LogCapture::Count(spdlog::level::level_enum level, std::string_view fragment) const {
  const auto lines = Lines();
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const CapturedLogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
      }));
}

std::string LogCapture::Dump() const {
  std::string all;
  for (const auto& line : Lines()) {
    all += spdlog::level::to_string_view(line.level).data();
    all += ": ";
    all += line.text;
    all += '\n';
  }
  return all;
}

}  // namespace anvil::testing
