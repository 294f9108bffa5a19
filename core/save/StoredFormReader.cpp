/*
 * Picks the stored form by the first byte and brings both forms to the same Deserialize call: 0x00
 * sends the input there directly, and anything else is decoded from Base64 first. A failure at any
 * step comes back as an error with an offset, never as a partly read record.
 */
#include "core/save/StoredFormReader.h"

#include <spdlog/fmt/fmt.h>
#include <string_view>

#include "core/save/Base64.h"
#include "core/save/PlayerDataSerializer.h"

namespace anvil {

Result<StoredRecord> StoredFormReader::Read(std::span<const std::uint8_t> bytes) {
  using Stored = Result<StoredRecord>;
  if (bytes.empty()) {
    return Stored::Error("the input is empty; it holds no record", 0);
  }
  if (bytes.front() == 0x00) {
    auto data = PlayerDataSerializer::Deserialize(bytes);
    if (!data.ok()) {
      return Stored::Error(fmt::format("{} (at byte {})", data.error(), data.status().offset()),
                           data.status().offset());
    }
    return StoredRecord{std::move(data).value(), StoredForm::Cloud};
  }
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const auto end = text.find_last_not_of(" \t\r\n");
  // Trailing whitespace is cut but leading whitespace stays. Input of nothing but whitespace has
  // no last character to keep, so npos is turned into an empty text explicitly.
  text = text.substr(0, end == std::string_view::npos ? 0 : end + 1);
  const auto decoded = Base64::Decode(text);
  if (!decoded.ok()) {
    return Stored::Error(
        fmt::format("neither MS-NRBF bytes (those begin with 0x00, this begins with 0x{:02X}) "
                    "nor Base64 text of them: {}",
                    bytes.front(), decoded.error()),
        decoded.status().offset());
  }
  auto data = PlayerDataSerializer::Deserialize(decoded.value());
  if (!data.ok()) {
    return Stored::Error(
        fmt::format("Base64 text whose bytes are no player record: {} (at decoded byte {})",
                    data.error(), data.status().offset()),
        data.status().offset());
  }
  return StoredRecord{std::move(data).value(), StoredForm::Local};
}

}  // namespace anvil
