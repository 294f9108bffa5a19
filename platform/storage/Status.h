#pragma once

#include <string>
#include <utility>

namespace anvil {

// The outcome of an operation that can fail without a value: success, or an error text meant
// for the log and, where it matters, for the player. The platform services and storage return
// it instead of throwing.
class Status {
 public:
  // Success.
  Status() = default;
  static Status Ok() { return {}; }
  // Failure; an empty text is replaced so a failure is never silent.
  static Status Error(std::string message) {
    return Status(message.empty() ? std::string("unknown error") : std::move(message));
  }

  // Reading the outcome.
  bool ok() const { return message_.empty(); }
  explicit operator bool() const { return ok(); }
  const std::string& message() const { return message_; }

 private:
  explicit Status(std::string message) : message_(std::move(message)) {}
  std::string message_;
};

}  // namespace anvil
