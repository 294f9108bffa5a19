#include "items/catalogue/CatalogueEntryReader.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "items/catalogue/MA_ItemListsManager.h"

namespace anvil {

namespace {

using Json = nlohmann::json;

// Collects the problems of one entry; the entry's name is settled once ID and itemName are
// read, so every message names it the same way.
class EntryProblems {
public:
    EntryProblems(const std::string& file, std::size_t index, std::vector<CatalogueProblem>& sink)
        : file_(file), index_(index), sink_(sink) {}

    void Add(std::string message) { pending_.push_back(std::move(message)); }

    void Flush(const MA_Item& item, bool idRead, bool nameRead) {
        MA_Item named;
        named.ID = idRead ? item.ID : 0;
        named.itemName = nameRead ? item.itemName : std::string{};
        const std::string entry =
            CatalogueEntryReader::DescribeEntry(index_, idRead || nameRead ? &named : nullptr);
        for (auto& message : pending_) {
            sink_.push_back({file_, entry, std::move(message)});
        }
    }

private:
    const std::string& file_;
    std::size_t index_;
    std::vector<CatalogueProblem>& sink_;
    std::vector<std::string> pending_;
};

std::string TypeName(const Json& value) { return value.type_name(); }

std::optional<std::int32_t> ReadInt(const Json& value, std::string_view field, EntryProblems& problems) {
    if (!value.is_number_integer()) {
        problems.Add("field \"" + std::string(field) + "\" must be a whole number, not " + TypeName(value));
        return std::nullopt;
    }
    const auto wide = value.get<std::int64_t>();
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
        problems.Add("field \"" + std::string(field) + "\" is out of range");
        return std::nullopt;
    }
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
        problems.Add("field \"" + std::string(field) + "\" is out of range");
        return std::nullopt;
    }
    return static_cast<std::int32_t>(wide);
}

std::optional<std::string> ReadString(const Json& value, std::string_view field, EntryProblems& problems) {
    if (!value.is_string()) {
        problems.Add("field \"" + std::string(field) + "\" must be a string, not " + TypeName(value));
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<bool> ReadBool(const Json& value, std::string_view field, EntryProblems& problems) {
    if (!value.is_boolean()) {
        problems.Add("field \"" + std::string(field) + "\" must be true or false, not " + TypeName(value));
        return std::nullopt;
    }
    return value.get<bool>();
}

std::optional<float> ReadFloat(const Json& value, std::string_view field, EntryProblems& problems) {
    if (!value.is_number()) {
        problems.Add("field \"" + std::string(field) + "\" must be a number, not " + TypeName(value));
        return std::nullopt;
    }
    return value.get<float>();
}

template <typename Enum, typename Parser>
std::optional<Enum> ReadEnum(const Json& value, std::string_view field, Parser parse, EntryProblems& problems) {
    const auto name = ReadString(value, field, problems);
    if (!name) {
        return std::nullopt;
    }
    const auto parsed = parse(*name);
    if (!parsed) {
        problems.Add("field \"" + std::string(field) + "\" has unknown value \"" + *name + "\"");
    }
    return parsed;
}

// A reader for each field an entry may carry, keyed by its name in the file.
using FieldReader = std::function<void(const Json&, MA_Item&, EntryProblems&)>;

void ReadStats(const Json& value, Stats& stats, EntryProblems& problems);

const std::vector<std::pair<std::string_view, FieldReader>>& ItemFields() {
    static const std::vector<std::pair<std::string_view, FieldReader>> fields = [] {
        std::vector<std::pair<std::string_view, FieldReader>> f;
        auto integer = [&f](std::string_view name, std::int32_t MA_Item::*member) {
            f.emplace_back(name, [name, member](const Json& v, MA_Item& item, EntryProblems& p) {
                if (const auto read = ReadInt(v, name, p)) item.*member = *read;
            });
        };
        auto text = [&f](std::string_view name, std::string MA_Item::*member) {
            f.emplace_back(name, [name, member](const Json& v, MA_Item& item, EntryProblems& p) {
                if (auto read = ReadString(v, name, p)) item.*member = std::move(*read);
            });
        };
        auto flag = [&f](std::string_view name, bool MA_Item::*member) {
            f.emplace_back(name, [name, member](const Json& v, MA_Item& item, EntryProblems& p) {
                if (const auto read = ReadBool(v, name, p)) item.*member = *read;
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
        f.emplace_back("Quality", [](const Json& v, MA_Item& item, EntryProblems& p) {
            if (const auto read = ReadEnum<ItemQuality>(v, "Quality", ParseItemQuality, p)) item.Quality = *read;
        });
        f.emplace_back("EquipType", [](const Json& v, MA_Item& item, EntryProblems& p) {
            if (const auto read = ReadEnum<EquipmentType>(v, "EquipType", ParseEquipmentType, p)) item.EquipType = *read;
        });
        text("Type", &MA_Item::Type);
        text("Subtype", &MA_Item::Subtype);
        f.emplace_back("itemStats", [](const Json& v, MA_Item& item, EntryProblems& p) { ReadStats(v, item.itemStats, p); });
        flag("isMercenary", &MA_Item::isMercenary);
        f.emplace_back("mercenaryClass", [](const Json& v, MA_Item& item, EntryProblems& p) {
            if (const auto read = ReadEnum<MercenaryClass>(v, "mercenaryClass", ParseMercenaryClass, p)) {
                item.mercenaryClass = *read;
            }
        });
        flag("isBuyable", &MA_Item::isBuyable);
        integer("buyValue", &MA_Item::buyValue);
        flag("isSellable", &MA_Item::isSellable);
        integer("sellValue", &MA_Item::sellValue);
        flag("isUpgradeable", &MA_Item::isUpgradeable);
        integer("upgradeValue", &MA_Item::upgradeValue);
        flag("isDropable", &MA_Item::isDropable);
        f.emplace_back("dropRate", [](const Json& v, MA_Item& item, EntryProblems& p) {
            if (const auto read = ReadFloat(v, "dropRate", p)) item.dropRate = *read;
        });
        flag("isTradable", &MA_Item::isTradable);
        text("category", &MA_Item::category);
        text("tint", &MA_Item::tint);
        return f;
    }();
    return fields;
}

void ReadStats(const Json& value, Stats& stats, EntryProblems& problems) {
    if (!value.is_object()) {
        problems.Add("field \"itemStats\" must be an object, not " + TypeName(value));
        return;
    }
    const std::vector<std::pair<std::string_view, std::int32_t Stats::*>> numbers = {
        {"damage", &Stats::damage},         {"armor", &Stats::armor},
        {"durability", &Stats::durability}, {"strength", &Stats::strength},
        {"dexterity", &Stats::dexterity},   {"charisma", &Stats::charisma},
        {"increaseHP", &Stats::increaseHP}, {"increaseMP", &Stats::increaseMP},
    };
    for (const auto& [key, field] : value.items()) {
        const auto number = std::find_if(numbers.begin(), numbers.end(),
                                         [&key](const auto& n) { return n.first == key; });
        if (number != numbers.end()) {
            if (const auto read = ReadInt(field, "itemStats." + key, problems)) stats.*(number->second) = *read;
            continue;
        }
        bool known = false;
        for (int line = 1; line <= Stats::kLineCount && !known; ++line) {
            const std::string prefix = "material_" + std::to_string(line);
            if (key == prefix + "_name") {
                known = true;
                if (auto read = ReadString(field, "itemStats." + key, problems)) {
                    stats.SetMaterial(line, std::move(*read), stats.MaterialAmount(line));
                }
            } else if (key == prefix + "_amount") {
                known = true;
                if (const auto read = ReadInt(field, "itemStats." + key, problems)) {
                    stats.SetMaterial(line, stats.MaterialName(line), *read);
                }
            }
        }
        if (!known) {
            problems.Add("unknown field \"itemStats." + key + "\"");
        }
    }
}

}  // namespace

CatalogueEntryReader::CatalogueEntryReader(std::string fileName, std::size_t listPosition)
    : fileName_(std::move(fileName)), listPosition_(listPosition) {}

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

std::vector<std::string> CatalogueEntryReader::RequiredFields() const {
    std::vector<std::string> required = {"ID", "sort", "itemName", "explanation", "icon"};
    auto add = [&required](std::initializer_list<const char*> more) { required.insert(required.end(), more.begin(), more.end()); };
    switch (listPosition_) {
        case MA_ItemListsManager::kArmorList:
        case MA_ItemListsManager::kWeaponList:
            add({"smithLevel", "Quality", "EquipType", "sellValue", "itemStats"});
            break;
        case MA_ItemListsManager::kMaterialList: add({"category", "Quality", "buyValue", "sellValue"}); break;
        case MA_ItemListsManager::kMonsterList: add({"smithLevel", "sellValue", "itemStats"}); break;
        case MA_ItemListsManager::kMercenaryList: add({"smithLevel", "mercenaryClass", "itemStats"}); break;
        default: break;
    }
    return required;
}

MA_Item CatalogueEntryReader::Read(const Json& entry, std::size_t index,
                                   std::vector<CatalogueProblem>& problems) const {
    MA_Item item;
    EntryProblems found(fileName_, index, problems);
    if (!entry.is_object()) {
        found.Add("an entry must be an object, not " + TypeName(entry));
        found.Flush(item, false, false);
        return item;
    }
    for (const auto& field : RequiredFields()) {
        if (!entry.contains(field)) {
            found.Add("missing required field \"" + field + "\"");
        }
    }
    const auto& fields = ItemFields();
    for (const auto& [key, value] : entry.items()) {
        const auto reader = std::find_if(fields.begin(), fields.end(),
                                         [&key](const auto& f) { return f.first == key; });
        if (reader == fields.end()) {
            found.Add("unknown field \"" + key + "\"");
            continue;
        }
        reader->second(value, item, found);
    }
    const bool idRead = entry.contains("ID") && entry["ID"].is_number_integer();
    const bool nameRead = entry.contains("itemName") && entry["itemName"].is_string();
    found.Flush(item, idRead, nameRead);
    return item;
}

}  // namespace anvil
