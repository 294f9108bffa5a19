/*
 * Merges the JSON files of a folder into one key-to-text table. LoadFolder passes the table and
 * the origins map through LoadFile for each file, so the first file to give a key usable text
 * keeps it. Problems are appended to errors without ending the load, so a table may come back
 * partly filled.
 */
#include "platform/localization/LanguageTableLoader.h"

#include <algorithm>
#include <system_error>

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // A folder that cannot be opened gives an end iterator, so the result is empty.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && entry.path().extension() == ".json") {
      files.push_back(entry.path());
    }
  }
  // Directory order is unspecified; sorting fixes which file wins a key found in two.
  std::sort(files.begin(), files.end());
  return files;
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

void LanguageTableLoader::LoadFile(
    const std::filesystem::path& file, Localization::Table& table,
    std::map<std::string, std::filesystem::path, std::less<>>& origins,
    std::vector<std::string>& errors) {
  ContentReader reader =
      ContentReader::OpenJson(file, file.string(), ContentReader::DuplicateKeys::kProblem);
  // A file that did not open has no members; its problem still reaches errors below.
  for (const std::string& key : reader.Members("")) {
    const std::string entry = ContentReader::Child("", key);
    std::string text = reader.ReadText(entry);
    // A key with an unusable value is not entered in origins, so a later file can still supply it.
    if (reader.lastReadFailed()) continue;
    if (const auto earlier = origins.find(key); earlier != origins.end()) {
      reader.Note(entry, "is already in " + earlier->second.string());
      continue;
    }
    origins.emplace(key, file);
    table.emplace(key, std::move(text));
  }
  for (const ContentProblem& problem : reader.problems()) errors.push_back(problem.ToString());
}

}  // namespace anvil
