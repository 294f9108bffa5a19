#pragma once

#include <cstdint>
#include <span>

#include "core/save/PlayerData.h"
#include "platform/storage/Result.h"

namespace anvil {

// Which stored form a record was read from.
enum class StoredForm : std::uint8_t { Cloud, Local };

// A record together with the form it was stored in.
struct StoredRecord {
  PlayerData data;
  StoredForm form;
};

// Reads a record from bytes that hold either stored form, as the save tool gets them from a
// file: MS-NRBF bytes (they always begin with the stream header's 0x00), or otherwise the
// Base64 text of the local form, which may end in whitespace or a newline. Error messages
// carry their own position: a byte of the stream, an offset in the text, or a byte of the
// bytes the text decodes to.
class StoredFormReader {
 public:
  static Result<StoredRecord> Read(std::span<const std::uint8_t> bytes);
};

}  // namespace anvil
