#include "items/catalogue/CatalogueLoader.h"

#include <optional>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "items/catalogue/CatalogueEntryReader.h"
#include "items/catalogue/CatalogueLayout.h"
#include "items/catalogue/CatalogueValidator.h"
#include "platform/storage/AtomicFile.h"

namespace anvil {

namespace {

std::optional<nlohmann::json> ReadDocument(const std::filesystem::path& path, const std::string& fileName,
                                           std::vector<CatalogueProblem>& problems) {
    const Result<std::string> text = AtomicFile::ReadText(path);
    if (!text) {
        problems.push_back({fileName, "", "cannot be read (" + path.string() + ")"});
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        problems.push_back({fileName, "", std::string("is not valid JSON: ") + error.what()});
        return std::nullopt;
    }
}

}  // namespace

MA_ItemList CatalogueLoader::ParseList(const nlohmann::json& document, std::size_t position,
                                       const std::string& fileName, std::vector<CatalogueProblem>& problems) {
    MA_ItemList list;
    if (!document.is_object()) {
        problems.push_back({fileName, "", "must hold an object with \"name\" and \"items\""});
        return list;
    }
    if (!document.contains("name") || !document["name"].is_string() || document["name"].get<std::string>().empty()) {
        problems.push_back({fileName, "", "needs a \"name\" string"});
    } else {
        list.name = document["name"].get<std::string>();
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "name" && key != "items") {
            problems.push_back({fileName, "", "unknown field \"" + key + "\""});
        }
    }
    if (!document.contains("items") || !document["items"].is_array()) {
        problems.push_back({fileName, "", "needs an \"items\" array"});
        return list;
    }
    const CatalogueEntryReader reader(fileName, position);
    const auto& items = document["items"];
    list.itemList.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        list.itemList.push_back(reader.Read(items[i], i, problems));
    }
    return list;
}

CatalogueLoadResult CatalogueLoader::ReadLists(const std::filesystem::path& contentDir) {
    CatalogueLoadResult result;
    for (std::size_t position = 0; position < CatalogueLayout::kLists.size(); ++position) {
        const std::string fileName(CatalogueLayout::kLists[position].fileName);
        const auto path = contentDir / CatalogueLayout::kFolder / fileName;
        const auto document = ReadDocument(path, fileName, result.problems);
        result.lists.push_back(document ? ParseList(*document, position, fileName, result.problems) : MA_ItemList{});
    }
    return result;
}

std::vector<CatalogueProblem> CatalogueLoader::LoadInto(MA_ItemListsManager& manager,
                                                        const std::filesystem::path& contentDir, bool checkIcons) {
    auto result = ReadLists(contentDir);
    const CatalogueValidator validator(contentDir, checkIcons);
    auto found = validator.Validate(result.lists);
    result.problems.insert(result.problems.end(), found.begin(), found.end());
    for (const auto& problem : result.problems) {
        spdlog::error("catalogue: {}", problem.ToString());
    }
    if (result.problems.empty()) {
        manager.itemLists = std::move(result.lists);
        spdlog::info("catalogue: loaded six lists from {}", contentDir.string());
    }
    return result.problems;
}

}  // namespace anvil
