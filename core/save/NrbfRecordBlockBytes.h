#pragma once

#include <array>
#include <cstdint>

#include "core/save/NrbfRecordBlocks.h"

namespace anvil {

// The fixed parts of the record's stream as bytes, built at compile time from
// NrbfRecordBlocks. The writer copies them whole; the reader recognises a class record's
// metadata with one comparison and then knows its members without reading them one by one.
class NrbfRecordBlockBytes {
 public:
  // The blocks.
  using Blocks = NrbfRecordBlocks;
  static constexpr std::array kHeaderAndLibrary = Blocks::BytesOf<Blocks::HeaderAndLibraryBlock>();
  static constexpr std::array kPlayerDataMetadata =
      Blocks::BytesOf<Blocks::PlayerDataMetadataBlock>();
  static constexpr std::array kListMetadata = Blocks::BytesOf<Blocks::ListMetadataBlock>();
  static constexpr std::array kItemListMetadata = Blocks::BytesOf<Blocks::ItemListMetadataBlock>();
};

}  // namespace anvil
