#include "core/save/PlayerDataSerializer.h"

#include <spdlog/fmt/fmt.h>
#include <array>
#include <cstddef>
#include <memory_resource>

#include "core/save/Base64.h"
#include "core/save/CanonicalStreamReader.h"
#include "core/save/NrbfRecordParser.h"
#include "core/save/PlayerDataResolver.h"
#include "core/save/PlayerDataWriter.h"

namespace anvil {

std::vector<std::uint8_t> PlayerDataSerializer::Serialize(const PlayerData& data) {
  return PlayerDataWriter::Write(data);
}

Result<std::vector<std::uint8_t>> PlayerDataSerializer::StoredForm(const PlayerData& data) {
  return PlayerDataWriter::Write(data, kMaxStreamSize);
}

Result<PlayerData> PlayerDataSerializer::Deserialize(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxStreamSize) {
    return Result<PlayerData>::Error(
        fmt::format("the stream has {} bytes; a player record is never larger than {}",
                    bytes.size(), kMaxStreamSize),
        kMaxStreamSize);
  }
  if (auto data = CanonicalStreamReader::TryRead(bytes)) {
    return std::move(*data);
  }
  // Parsing needs a few kilobytes of short-lived tables; they come from the stack, and only
  // large streams reach the heap.
  constexpr std::size_t kArenaSize = 16 * 1024;
  std::array<std::byte, kArenaSize> arena;
  std::pmr::monotonic_buffer_resource memory(arena.data(), arena.size());
  NrbfRecordParser parser(bytes, &memory);
  if (!parser.Parse()) {
    return Result<PlayerData>::FromStatus(parser.Error());
  }
  // A record is read only when it can be saved again: an item list longer than a stream
  // within the limit can carry is refused before its entries are made, and the record's own
  // stream is measured once it is read.
  constexpr std::size_t kMaxEntries = kMaxStreamSize / PlayerDataWriter::kBytesPerEntry;
  auto data = PlayerDataResolver(parser.Table(), bytes, kMaxEntries).Resolve(parser.RootId());
  if (data.ok()) {
    if (const std::size_t size = PlayerDataWriter::StreamSize(data.value());
        size > kMaxStreamSize) {
      return Result<PlayerData>::Error(
          fmt::format("the record holds {} item entries and would take {} bytes when saved "
                      "again, more than the {} a saved game may have",
                      data.value().item.size(), size, kMaxStreamSize),
          0);
    }
  }
  return data;
}

std::string PlayerDataSerializer::ToLocalForm(const PlayerData& data) {
  return Base64::Encode(Serialize(data));
}

Result<std::string> PlayerDataSerializer::StoredLocalForm(const PlayerData& data) {
  auto bytes = StoredForm(data);
  if (!bytes.ok()) return Result<std::string>::FromStatus(bytes.status());
  return Base64::Encode(bytes.value());
}

Result<PlayerData> PlayerDataSerializer::FromLocalForm(std::string_view text) {
  const auto bytes = Base64::Decode(text);
  if (!bytes.ok()) {
    return Result<PlayerData>::FromStatus(bytes.status());
  }
  auto data = Deserialize(bytes.value());
  if (!data.ok()) {
    return Result<PlayerData>::Error(
        fmt::format("the decoded bytes are no player record: {} (at decoded byte {})", data.error(),
                    data.status().offset()),
        data.status().offset());
  }
  return data;
}

}  // namespace anvil
