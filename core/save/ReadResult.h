#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

#include "core/save/ReadError.h"

namespace anvil {

// The outcome of reading a stored form: either the value or a ReadError. Readers of saves,
// Base64 text and JSON return it instead of throwing, so a bad input never takes the game down.
template <typename T>
class ReadResult {
 public:
  // Making results.
  static ReadResult Success(T value) { return ReadResult(std::move(value)); }
  static ReadResult Failure(std::string message, std::size_t offset = 0) {
    return ReadResult(ReadError{std::move(message), offset});
  }

  // Looking at results. value() and error() may only be called on the matching kind.
  [[nodiscard]] bool ok() const { return std::holds_alternative<T>(state_); }
  [[nodiscard]] const T& value() const& { return std::get<T>(state_); }
  [[nodiscard]] T&& value() && { return std::get<T>(std::move(state_)); }
  [[nodiscard]] const ReadError& error() const { return std::get<ReadError>(state_); }

 private:
  explicit ReadResult(T value) : state_(std::move(value)) {}
  explicit ReadResult(ReadError error) : state_(std::move(error)) {}

  std::variant<T, ReadError> state_;
};

}  // namespace anvil
