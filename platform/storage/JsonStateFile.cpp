/*
 * Loads and saves one JSON file, moving it aside when its contents cannot be used. Load checks
 * existence, size, nesting and syntax in that order, and failures after the first go to Reject. If
 * Reject cannot move the file, it blocks every later Save on this object.
 */
#include "platform/storage/JsonStateFile.h"

#include <system_error>

#include <spdlog/spdlog.h>

#include "platform/storage/AtomicFile.h"
#include "platform/text/JsonNesting.h"

namespace anvil {

JsonStateFile::JsonStateFile(std::filesystem::path file, std::string what)
    : file_(std::move(file)), what_(std::move(what)) {}

std::optional<nlohmann::json> JsonStateFile::Load() {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) {
    return std::nullopt;
  }
  const auto text = AtomicFile::ReadText(file_, kMaxFileSize);
  if (!text) {
    Reject(text.error());
    return std::nullopt;
  }
  // Depth is checked on the raw text, before the parser builds any values from it.
  if (const auto deep = JsonNesting::FirstBeyond(*text, kMaxDepth)) {
    Reject("nested deeper than " + std::to_string(kMaxDepth) + " levels at byte " +
           std::to_string(*deep));
    return std::nullopt;
  }
  // With exceptions off, bad syntax yields a discarded value, which is tested next.
  auto contents = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (contents.is_discarded()) {
    Reject("not valid JSON");
    return std::nullopt;
  }
  return contents;
}

void JsonStateFile::Reject(const std::string& problem) {
  const auto kept = AtomicFile::KeepAside(file_, "unusable " + what_ + ": " + problem);
  if (!kept) {
    // Nothing sets this back to true, so the file stays untouched for the life of this object.
    mayWrite_ = false;
    spdlog::error(
        "{} file '{}' is unusable ({}) and could not be moved aside ({}); it is left "
        "as it is and changes are kept in memory only",
        what_, file_.string(), problem, kept.error());
    return;
  }
  keptAside_ = *kept;
  spdlog::warn("{} file '{}' is unusable ({}); kept it as '{}' and starting fresh", what_,
               file_.string(), problem, kept->string());
}

Status JsonStateFile::Save(const nlohmann::json& contents) {
  if (!mayWrite_) {
    return Status::Error(what_ + " not saved: the unusable file '" + file_.string() +
                         "' is left untouched");
  }
  Status written = AtomicFile::Write(file_, contents.dump(2) + "\n");
  if (!written) {
    spdlog::error("{} not saved: {}", what_, written.message());
  }
  return written;
}

}  // namespace anvil
