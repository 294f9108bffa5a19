// The record reader on the Base64 text of the local form: any text is read or refused; text
// that decodes is exactly the encoding of what it decodes to; a record that reads writes back to
// text that reads to the same record.

#include <string_view>

#include "FuzzCheck.h"
#include "core/save/Base64.h"
#include "core/save/PlayerDataSerializer.h"

using anvil::PlayerDataSerializer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto decoded = anvil::Base64::Decode(text)) {
    FUZZ_CHECK(anvil::Base64::Encode(*decoded) == text);
  }
  const auto read = PlayerDataSerializer::FromLocalForm(text);
  if (read.ok()) {
    const std::string written = PlayerDataSerializer::ToLocalForm(*read);
    const auto again = PlayerDataSerializer::FromLocalForm(written);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(PlayerDataSerializer::ToLocalForm(*again) == written);
  }
  return 0;
}
