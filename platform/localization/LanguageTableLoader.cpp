#include "platform/localization/LanguageTableLoader.h"

#include <algorithm>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/storage/AtomicFile.h"

namespace anvil {

namespace {

using nlohmann::json;

std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && entry.path().extension() == ".json") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Parses the text, noting keys that appear twice at the top level (JSON keeps only the last).
std::optional<json> ParseTable(const std::string& text, const std::string& fileName,
                               std::vector<std::string>& errors) {
  std::set<std::string> seen;
  json::parser_callback_t noteDuplicates = [&](int depth, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::key && depth == 1 && parsed.is_string()) {
      const auto key = parsed.get<std::string>();
      if (!seen.insert(key).second) {
        errors.push_back(fileName + ": key '" + key + "' appears twice");
      }
    }
    return true;
  };
  try {
    return json::parse(text, noteDuplicates);
  } catch (const json::parse_error& error) {
    errors.push_back(fileName + ": not valid JSON: " + error.what());
    return std::nullopt;
  }
}

}  // namespace

bool LanguageTableLoader::HasTables(const std::filesystem::path& folder) {
  return !JsonFilesIn(folder).empty();
}

Localization::Table LanguageTableLoader::LoadFolder(const std::filesystem::path& folder,
                                                    std::vector<std::string>& errors) {
  Localization::Table table;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    errors.push_back(folder.string() + ": missing language folder");
    return table;
  }
  const auto files = JsonFilesIn(folder);
  if (files.empty()) {
    errors.push_back(folder.string() + ": no *.json text tables in the language folder");
  }
  std::map<std::string, std::filesystem::path, std::less<>> origins;
  for (const auto& file : files) {
    LoadFile(file, table, origins, errors);
  }
  return table;
}

void LanguageTableLoader::LoadFile(const std::filesystem::path& file, Localization::Table& table,
                                   std::map<std::string, std::filesystem::path, std::less<>>& origins,
                                   std::vector<std::string>& errors) {
  const std::string fileName = file.string();
  const auto text = AtomicFile::ReadText(file);
  if (!text) {
    errors.push_back(text.error());
    return;
  }
  const auto root = ParseTable(*text, fileName, errors);
  if (!root) {
    return;
  }
  if (!root->is_object()) {
    errors.push_back(fileName + ": expected one JSON object of key -> text, found " +
                     std::string(root->type_name()));
    return;
  }
  for (const auto& [key, value] : root->items()) {
    if (!value.is_string()) {
      errors.push_back(fileName + ": entry '" + key + "' is not a text (found " +
                       std::string(value.type_name()) + ")");
      continue;
    }
    if (const auto earlier = origins.find(key); earlier != origins.end()) {
      errors.push_back("key '" + key + "' is in both " + earlier->second.string() + " and " +
                       fileName);
      continue;
    }
    origins.emplace(key, file);
    table.emplace(key, value.get<std::string>());
  }
}

}  // namespace anvil
