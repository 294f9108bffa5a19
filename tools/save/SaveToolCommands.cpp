/*
 * Implements the commands as chains of results: the first error is written to err and ends the
 * command with 1. Dump and Check share ReadRecordFile, which reads the bytes and decodes either
 * stored form. Build goes the other way, from JSON through the serializer and optional Base64 to
 * the file, and writes only as its last step.
 */
#include "tools/save/SaveToolCommands.h"

#include <spdlog/fmt/fmt.h>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <ostream>
#include <vector>

#include "core/save/Base64.h"
#include "core/save/PlayerDataJson.h"
#include "core/save/PlayerDataSerializer.h"
#include "core/save/StoredFormReader.h"
#include "platform/storage/AtomicFile.h"

namespace anvil {
namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

// The whole content of a regular file, refusing files far larger than any record before
// reading them, and pipes and devices without waiting on them.
Result<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  // Base64 turns 3 bytes into 4 characters, so twice the largest stream leaves room for the text
  // form. The JSON given to Build falls under the same limit.
  constexpr std::size_t kMaxFileSize = PlayerDataSerializer::kMaxStreamSize * 2;
  return AtomicFile::ReadBytes(path, kMaxFileSize);
}

Result<StoredRecord> ReadRecordFile(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes.ok()) {
    return Result<StoredRecord>::Error(bytes.error());
  }
  auto record = StoredFormReader::Read(bytes.value());
  if (!record.ok()) {
    // The decoder is given only bytes, so the path is added here; a read error is passed on as it
    // is.
    return Result<StoredRecord>::Error(
        fmt::format("'{}' is not a valid player record: {}", path, record.error()));
  }
  return record;
}

std::string_view FormName(StoredForm form) {
  return form == StoredForm::Cloud ? "MS-NRBF bytes" : "Base64 local form";
}

}  // namespace

int SaveToolCommands::Dump(const std::string& file, std::ostream& out, std::ostream& err) {
  const auto record = ReadRecordFile(file);
  if (!record.ok()) {
    err << "anvilheart-save: " << record.error() << '\n';
    return kFailure;
  }
  // JSON has no notation for NaN or infinity. The warning goes to err so that out holds nothing
  // but the JSON, and the command still succeeds.
  if (!std::isfinite(record.value().data.exp)) {
    err << "anvilheart-save: warning: exp is not a finite number; JSON shows it as null\n";
  }
  out << PlayerDataJson::ToJson(record.value().data).dump(2) << '\n';
  return kSuccess;
}

int SaveToolCommands::Build(const std::string& jsonFile, const std::string& outFile, bool base64,
                            std::ostream& err) {
  const auto text = ReadWholeFile(jsonFile);
  if (!text.ok()) {
    err << "anvilheart-save: " << text.error() << '\n';
    return kFailure;
  }
  // A view into the bytes held by text, not a copy, so text must outlive the parsing.
  const std::string_view json(reinterpret_cast<const char*>(text.value().data()),
                              text.value().size());
  const auto data = PlayerDataJson::Parse(json);
  if (!data.ok()) {
    err << "anvilheart-save: '" << jsonFile << "' does not describe a record: " << data.error()
        << '\n';
    return kFailure;
  }
  // A record the game could not read back is refused before anything is written.
  auto stored = PlayerDataSerializer::StoredForm(data.value());
  if (!stored.ok()) {
    err << "anvilheart-save: '" << jsonFile << "' is not written: " << stored.error() << '\n';
    return kFailure;
  }
  std::vector<std::uint8_t> bytes = std::move(stored).value();
  if (base64) {
    // Encodes into a separate string first, since bytes is both the source and the place the
    // result goes.
    const std::string local = Base64::Encode(bytes);
    bytes.assign(local.begin(), local.end());
  }
  // Parsing, serializing and encoding are finished here, so an error in the input leaves an
  // existing output file untouched.
  if (const Status written = AtomicFile::Write(outFile, bytes); !written) {
    err << "anvilheart-save: " << written.message() << '\n';
    return kFailure;
  }
  return kSuccess;
}

int SaveToolCommands::Check(const std::string& file, std::ostream& out, std::ostream& err) {
  const auto record = ReadRecordFile(file);
  if (!record.ok()) {
    err << "anvilheart-save: " << record.error() << '\n';
    return kFailure;
  }
  out << file << ": valid player record (" << FormName(record.value().form) << ", level "
      << record.value().data.level << ", " << record.value().data.item.size() << " entries)\n";
  return kSuccess;
}

}  // namespace anvil
