#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "items/catalogue/CatalogueProblem.h"
#include "items/catalogue/MA_Item.h"

namespace anvil {

// Turns one JSON entry of a catalogue list into an MA_Item, field by field, noting every
// missing required field, wrong type, out-of-range number, unknown enum name and unknown
// field. Used by the catalogue loader.
class CatalogueEntryReader {
public:
    CatalogueEntryReader(std::string fileName, std::size_t listPosition);

    // Reads the entry at an index of the list's items; problems are appended.
    MA_Item Read(const nlohmann::json& entry, std::size_t index,
                 std::vector<CatalogueProblem>& problems) const;

    // How problems name an entry: its index, and its ID and itemName when they could be read.
    static std::string DescribeEntry(std::size_t index, const MA_Item* item);

private:
    std::vector<std::string> RequiredFields() const;

    std::string fileName_;
    std::size_t listPosition_;
};

}  // namespace anvil
