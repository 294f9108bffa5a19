// The record reader on raw bytes: any bytes are read or refused, never a crash; the fast reader
// of streams laid out as our writer lays them out agrees with the general parser; and a record
// that reads writes back to bytes that read to the same record.

#include <span>

#include "FuzzCheck.h"
#include "core/save/CanonicalStreamReader.h"
#include "core/save/NrbfRecordParser.h"
#include "core/save/PlayerDataResolver.h"
#include "core/save/PlayerDataSerializer.h"
#include "core/save/StoredFormReader.h"

using anvil::PlayerData;
using anvil::PlayerDataSerializer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  anvil::NrbfRecordParser parser(bytes);
  std::optional<PlayerData> general;
  if (parser.Parse()) {
    auto resolved = anvil::PlayerDataResolver(parser.Table(), bytes).Resolve(parser.RootId());
    if (resolved) general = std::move(resolved).value();
  }
  if (const auto fast = anvil::CanonicalStreamReader::TryRead(bytes)) {
    FUZZ_CHECK(general.has_value());
    // Compared through their bytes, so an exp that is NaN compares too.
    FUZZ_CHECK(PlayerDataSerializer::Serialize(*fast) == PlayerDataSerializer::Serialize(*general));
  }
  const auto read = PlayerDataSerializer::Deserialize(bytes);
  FUZZ_CHECK(read.ok() == general.has_value());
  if (read.ok()) {
    const std::vector<std::uint8_t> written = PlayerDataSerializer::Serialize(*read);
    const auto again = PlayerDataSerializer::Deserialize(written);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(PlayerDataSerializer::Serialize(*again) == written);
  }
  (void)anvil::StoredFormReader::Read(bytes);
  return 0;
}
