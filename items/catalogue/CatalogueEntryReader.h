#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "items/catalogue/MA_Item.h"

namespace anvil {

class ContentReader;

// Turns one JSON entry of a catalogue list into an MA_Item, field by field, noting every
// missing required field, wrong type, out-of-range number, unknown enum name and unknown
// field in the list's reader, under the entry's name (its index, ID and itemName). Used by the
// catalogue loader.
class CatalogueEntryReader {
 public:
  explicit CatalogueEntryReader(std::size_t listPosition);

  // Reads the entry at an index of the list's "items"; its problems stay in the reader.
  MA_Item Read(ContentReader& reader, std::size_t index) const;

  // How problems name an entry: its index, and its ID and itemName when they could be read.
  static std::string DescribeEntry(std::size_t index, const MA_Item* item);

 private:
  std::vector<std::string> RequiredFields() const;

  std::size_t listPosition_;
};

}  // namespace anvil
