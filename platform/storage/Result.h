#pragma once

#include <cassert>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "platform/storage/Status.h"

namespace anvil {

// A value or the error that kept it from being made. Storage and the services use it where an
// operation produces something (a path, a file's bytes) and can also fail; the readers of
// stored forms (saves, Base64 text, JSON, the save tool's files) return it instead of throwing,
// so a bad input never takes the game down, and their failures carry the byte offset where the
// problem was found (status().offset()).
template <class T>
class Result {
 public:
  // A value.
  Result(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  // A failure; the offset is the byte of the input at fault, 0 when there is none.
  static Result Error(std::string message, std::size_t offset = 0) {
    return Result(Status::Error(std::move(message), offset));
  }
  static Result FromStatus(Status failure) {
    assert(!failure.ok());
    return Result(std::move(failure));
  }

  // Reading the outcome: the failure's text is error(), its offset status().offset().
  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const Status& status() const { return status_; }
  const std::string& error() const { return status_.message(); }

  // The value; only when ok().
  const T& value() const& {
    assert(ok());
    return *value_;
  }
  T&& value() && {
    assert(ok());
    return std::move(*value_);
  }
  const T& operator*() const& { return value(); }
  const T* operator->() const { return &value(); }

 private:
  explicit Result(Status failure) : status_(std::move(failure)) {}

  std::optional<T> value_;
  Status status_;
};

}  // namespace anvil
