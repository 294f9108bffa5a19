/*
 * Turns a JSON object into an item by walking the keys it holds and looking each one up in a table
 * of field readers, so a field left out keeps the value of a fresh MA_Item. Required fields are
 * checked apart from this, by list position, before the walk. Problems do not stop the reading:
 * they gather in the ContentReader, where Read finally names the entry they belong to. The
 * itemStats object goes one level deeper through ReadStats, which matches its keys in a similar
 * way.
 */
#include "items/catalogue/CatalogueEntryReader.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

// Reads an enum by its name; a name the game does not know is a problem.
template <typename Enum, typename Parser>
void ReadEnum(ContentReader& reader, const std::string& at, Parser parse, Enum& value) {
  const std::string name = reader.ReadText(at);
  // Stops before parsing, so a value that could not be read as text is not reported again as an
  // unknown name. Here, as with an unknown name, value keeps what it held.
  if (reader.lastReadFailed()) {
    return;
  }
  if (const auto parsed = parse(name)) {
    value = *parsed;
  } else {
    reader.Note(at, "has unknown value \"" + name + "\"");
  }
}

// A reader for each field an entry may carry, keyed by its name in the file.
using FieldReader = std::function<void(ContentReader&, const std::string&, MA_Item&)>;

// Declared ahead because the itemStats reader in the table below calls it.
void ReadStats(ContentReader& reader, const std::string& at, Stats& stats);

const std::vector<std::pair<std::string_view, FieldReader>>& ItemFields() {
  // Built on the first call by the lambda invoked in place, then shared by later entries. The
  // string_view keys refer to literals, so they stay valid as long as the table does.
  static const std::vector<std::pair<std::string_view, FieldReader>> fields = [] {
    std::vector<std::pair<std::string_view, FieldReader>> f;
    // One helper serves every plain integer field, told apart by the member pointer. The inner
    // lambda captures that pointer by value because it runs long after this helper is gone.
    auto integer = [&f](std::string_view name, std::int32_t MA_Item::*member) {
      f.emplace_back(name, [member](ContentReader& r, const std::string& at, MA_Item& item) {
        item.*member = r.ReadInt(at, item.*member);
      });
    };
    auto text = [&f](std::string_view name, std::string MA_Item::*member) {
      f.emplace_back(name, [member](ContentReader& r, const std::string& at, MA_Item& item) {
        item.*member = r.ReadText(at, item.*member);
      });
    };
    auto flag = [&f](std::string_view name, bool MA_Item::*member) {
      f.emplace_back(name, [member](ContentReader& r, const std::string& at, MA_Item& item) {
        item.*member = r.ReadBool(at, item.*member);
      });
    };
    integer("ID", &MA_Item::ID);
    text("sort", &MA_Item::sort);
    integer("smithLevel", &MA_Item::smithLevel);
    text("itemName", &MA_Item::itemName);
    text("explanation", &MA_Item::explanation);
    integer("grade", &MA_Item::grade);
    integer("enchantment", &MA_Item::enchantment);
    integer("amount", &MA_Item::amount);
    text("icon", &MA_Item::itemIcon);
    text("Description", &MA_Item::Description);
    f.emplace_back("Quality", [](ContentReader& r, const std::string& at, MA_Item& item) {
      ReadEnum(r, at, ParseItemQuality, item.Quality);
    });
    f.emplace_back("EquipType", [](ContentReader& r, const std::string& at, MA_Item& item) {
      ReadEnum(r, at, ParseEquipmentType, item.EquipType);
    });
    text("Type", &MA_Item::Type);
    text("Subtype", &MA_Item::Subtype);
    f.emplace_back("itemStats", [](ContentReader& r, const std::string& at, MA_Item& item) {
      ReadStats(r, at, item.itemStats);
    });
    flag("isMercenary", &MA_Item::isMercenary);
    f.emplace_back("mercenaryClass", [](ContentReader& r, const std::string& at, MA_Item& item) {
      ReadEnum(r, at, ParseMercenaryClass, item.mercenaryClass);
    });
    flag("isBuyable", &MA_Item::isBuyable);
    integer("buyValue", &MA_Item::buyValue);
    flag("isSellable", &MA_Item::isSellable);
    integer("sellValue", &MA_Item::sellValue);
    flag("isUpgradeable", &MA_Item::isUpgradeable);
    integer("upgradeValue", &MA_Item::upgradeValue);
    flag("isDropable", &MA_Item::isDropable);
    f.emplace_back("dropRate", [](ContentReader& r, const std::string& at, MA_Item& item) {
      item.dropRate = r.ReadFloat(at, item.dropRate);
    });
    flag("isTradable", &MA_Item::isTradable);
    text("category", &MA_Item::category);
    text("tint", &MA_Item::tint);
    return f;
  }();
  return fields;
}

void ReadStats(ContentReader& reader, const std::string& at, Stats& stats) {
  const std::vector<std::pair<std::string_view, std::int32_t Stats::*>> numbers = {
      {"damage", &Stats::damage},         {"armor", &Stats::armor},
      {"durability", &Stats::durability}, {"strength", &Stats::strength},
      {"dexterity", &Stats::dexterity},   {"charisma", &Stats::charisma},
      {"increaseHP", &Stats::increaseHP}, {"increaseMP", &Stats::increaseMP},
  };
  for (const std::string& key : reader.Members(at)) {
    const std::string field = ContentReader::Child(at, key);
    const auto number = std::find_if(numbers.begin(), numbers.end(),
                                     [&key](const auto& n) { return n.first == key; });
    // Plain numbers are settled here; whatever key is left can only be a material field or an
    // unknown one.
    if (number != numbers.end()) {
      stats.*(number->second) = reader.ReadInt(field, stats.*(number->second));
      continue;
    }
    bool known = false;
    for (int line = 1; line <= Stats::kLineCount && !known; ++line) {
      const std::string prefix = "material_" + std::to_string(line);
      if (key == prefix + "_name") {
        known = true;
        // SetMaterial takes name and amount together, so the half not being read is passed back as
        // it stands. This lets the two keys come in either order without one wiping out the other.
        stats.SetMaterial(line, reader.ReadText(field, stats.MaterialName(line)),
                          stats.MaterialAmount(line));
      } else if (key == prefix + "_amount") {
        known = true;
        stats.SetMaterial(line, stats.MaterialName(line),
                          reader.ReadInt(field, stats.MaterialAmount(line)));
      }
    }
    if (!known) {
      reader.NoteUnknownField(field);
    }
  }
}

}  // namespace

CatalogueEntryReader::CatalogueEntryReader(std::size_t listPosition)
    : listPosition_(listPosition) {}

// With index 3, ID 18 and the name Ore the text is: entry 3 (ID 18, "Ore"). An empty name drops
// the quoted part, and a null item leaves just: entry 3.
std::string CatalogueEntryReader::DescribeEntry(std::size_t index, const MA_Item* item) {
  std::string text = "entry " + std::to_string(index);
  if (item != nullptr) {
    text += " (ID " + std::to_string(item->ID);
    if (!item->itemName.empty()) {
      text += ", \"" + item->itemName + "\"";
    }
    text += ")";
  }
  return text;
}

// Starts with the five fields needed in all lists and adds those of this list position. A position
// without a case of its own, such as the quest list's, needs only the five.
std::vector<std::string> CatalogueEntryReader::RequiredFields() const {
  std::vector<std::string> required = {"ID", "sort", "itemName", "explanation", "icon"};
  auto add = [&required](std::initializer_list<const char*> more) {
    required.insert(required.end(), more.begin(), more.end());
  };
  switch (listPosition_) {
    case MA_ItemListsManager::kArmorList:
    case MA_ItemListsManager::kWeaponList:
      add({"smithLevel", "Quality", "EquipType", "sellValue", "itemStats"});
      break;
    case MA_ItemListsManager::kMaterialList:
      add({"category", "Quality", "buyValue", "sellValue"});
      break;
    case MA_ItemListsManager::kMonsterList:
      add({"smithLevel", "sellValue", "itemStats"});
      break;
    case MA_ItemListsManager::kMercenaryList:
      add({"smithLevel", "mercenaryClass", "itemStats"});
      break;
    default:
      break;
  }
  return required;
}

MA_Item CatalogueEntryReader::Read(ContentReader& reader, std::size_t index) const {
  const std::string at = ContentReader::Child("/items", index);
  MA_Item item;
  if (!reader.IsObject(at)) {
    reader.Members(at);  // notes what the entry is instead of an object
    reader.NameEntry(at, DescribeEntry(index, nullptr));
    // The untouched item still takes the entry's place in the list, so indexes in the list match
    // those in the file.
    return item;
  }
  // Checked on its own, since the walk below sees only the keys that are present and could not
  // notice a missing one.
  for (const auto& field : RequiredFields()) {
    if (!reader.Has(ContentReader::Child(at, field))) {
      reader.NoteMissing(ContentReader::Child(at, field));
    }
  }
  const auto& fields = ItemFields();
  bool idRead = false;
  bool nameRead = false;
  for (const std::string& key : reader.Members(at)) {
    const auto field = std::find_if(fields.begin(), fields.end(),
                                    [&key](const auto& f) { return f.first == key; });
    if (field == fields.end()) {
      reader.NoteUnknownField(ContentReader::Child(at, key));
      continue;
    }
    field->second(reader, ContentReader::Child(at, key), item);
    // Tells about the latest read only, so it has to be asked right after this field's reader and
    // before the next key.
    const bool clean = !reader.lastReadFailed();
    idRead = idRead || (key == "ID" && clean);
    nameRead = nameRead || (key == "itemName" && clean);
  }
  // The entry's name is settled once ID and itemName are read, so every problem names it the
  // same way.
  MA_Item named;
  // Only values that were really read go into the name. An entry with a readable itemName but no
  // ID is shown with ID 0; with neither, the null passed below leaves the index alone.
  named.ID = idRead ? item.ID : 0;
  named.itemName = nameRead ? item.itemName : std::string{};
  reader.NameEntry(at, DescribeEntry(index, idRead || nameRead ? &named : nullptr));
  return item;
}

}  // namespace anvil
