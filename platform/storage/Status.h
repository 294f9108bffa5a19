#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace anvil {

// The outcome of an operation that can fail without a value: success, or an error text meant
// for the log and, where it matters, for the player. The platform services and storage return
// it instead of throwing; the readers of stored forms (saves, Base64 text, JSON) also say at
// which byte of their input they found the problem.
class Status {
 public:
  // Success.
  Status() = default;
  static Status Ok() { return {}; }
  // Failure; an empty text is replaced so a failure is never silent. The offset is the byte
  // of the input where a reader found the problem, 0 for problems that have no byte position.
  static Status Error(std::string message, std::size_t offset = 0) {
    return Status(message.empty() ? std::string("unknown error") : std::move(message), offset);
  }

  // Reading the outcome.
  bool ok() const { return message_.empty(); }
  explicit operator bool() const { return ok(); }
  const std::string& message() const { return message_; }
  std::size_t offset() const { return offset_; }

 private:
  Status(std::string message, std::size_t offset) : message_(std::move(message)), offset_(offset) {}

  std::string message_;
  std::size_t offset_ = 0;
};

}  // namespace anvil
