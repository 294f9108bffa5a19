#include "app/ContentCheck.h"

#include <set>
#include <sstream>

#include "app/SoundManifest.h"
#include "items/ItemParse.h"
#include "items/catalogue/CatalogueContentCheck.h"
#include "items/catalogue/CatalogueLoader.h"
#include "items/catalogue/ContentReport.h"
#include "items/catalogue/MA_ItemListsManager.h"
#include "platform/content/ContentReader.h"
#include "platform/localization/Localization.h"
#include "scenes/SceneValues.h"
#include "scenes/StationProps.h"

namespace anvil {

namespace {

// Every key any language has, and every name and description key of the catalogue.
std::set<std::string> KeysInUse(const Localization& localization,
                                const std::filesystem::path& contentDir) {
  std::set<std::string> keys;
  for (const std::string_view code : Localization::kLanguageCodes) {
    for (std::string& key : localization.AvailableKeys(code)) keys.insert(std::move(key));
  }
  for (const MA_ItemList& list : CatalogueLoader::ReadLists(contentDir).lists) {
    for (const MA_Item& item : list.itemList) {
      if (!item.itemName.empty()) keys.insert(item.itemName);
      if (!item.explanation.empty()) keys.insert(item.explanation);
    }
  }
  return keys;
}

// One line per language with its count of texts, and a problem for every key in use that a
// language has no text for.
void CheckLocalization(ContentReport& report, const std::filesystem::path& contentDir) {
  Localization localization;
  const Status loaded = localization.LoadFromContent(contentDir);
  if (!loaded.ok()) {
    report.problems.push_back(loaded.message());
    return;
  }
  const std::set<std::string> inUse = KeysInUse(localization, contentDir);
  for (const std::string_view code : Localization::kLanguageCodes) {
    const std::vector<std::string> texts = localization.AvailableKeys(code);
    report.lines.push_back("lang/" + std::string(code) + ": " + std::to_string(texts.size()) +
                           " texts");
    const std::set<std::string> has(texts.begin(), texts.end());
    for (const std::string& key : inUse) {
      if (!has.contains(key)) {
        report.problems.push_back("lang/" + std::string(code) + ": no text for the key \"" + key +
                                  "\"");
      }
    }
  }
}

// One line with the count of sound groups, every problem of the manifest and every file it
// names that is not there.
void CheckSounds(ContentReport& report, const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(SoundManifest::PathIn(contentDir));
  const SoundManifest manifest = SoundManifest::Read(reader, contentDir);
  if (!reader.ok()) {
    for (const ContentProblem& problem : reader.problems()) {
      report.problems.push_back(problem.ToString());
    }
    return;
  }
  std::size_t missing = 0;
  for (const auto& [name, group] : manifest.groups) {
    const std::string files = ContentReader::Child(ContentReader::Child("/groups", name), "files");
    for (std::size_t i = 0; i < group.files.size(); ++i) {
      if (!std::filesystem::is_regular_file(group.files[i])) {
        const ContentProblem problem{reader.file(), ContentReader::Child(files, i),
                                     "names the missing file " + group.files[i].string()};
        report.problems.push_back(problem.ToString());
        ++missing;
      }
    }
  }
  report.lines.push_back("sounds: " + std::to_string(manifest.groups.size()) + " groups" +
                         (missing ? ", " + std::to_string(missing) + " missing files" : ""));
}

// The values the game scene is built with and the props of its stations: a line with what they
// hold, or every problem of each file, one a line.
void CheckScene(ContentReport& report, const std::filesystem::path& contentDir) {
  const Result<SceneValues> values = SceneValues::Load(contentDir);
  const Result<StationProps> props = StationProps::Load(contentDir);
  for (const Status* failed : {&values.status(), &props.status()}) {
    if (failed->ok()) continue;
    std::istringstream lines(failed->message());
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty()) report.problems.push_back(line);
    }
  }
  if (!values || !props) return;
  // The expeditions open with somebody to hire.
  const std::vector<MA_ItemList> lists = CatalogueLoader::ReadLists(contentDir).lists;
  if (lists.size() > MA_ItemListsManager::kMercenaryList) {
    for (std::string& problem :
         values->adventure.CheckMercenaries(lists[MA_ItemListsManager::kMercenaryList])) {
      report.problems.push_back(std::move(problem));
    }
  }
  std::size_t placed = 0;
  for (const auto& station : props->byStation) placed += station.size();
  report.lines.push_back("scene: " + std::to_string(values->shop.stations.size()) + " stations, " +
                         std::to_string(placed) + " props");
}

// One line with the count of rows of the price sheet, or every problem the game's read of it
// meets, and every row that repeats an id.
void CheckPriceSheet(ContentReport& report, const std::filesystem::path& contentDir) {
  std::size_t rows = 0;
  const std::vector<ContentProblem> problems = ItemParse::Check(contentDir, rows);
  for (const ContentProblem& problem : problems) report.problems.push_back(problem.ToString());
  if (problems.empty()) {
    report.lines.push_back(std::string(ItemParse::kSheetName) + ": " + std::to_string(rows) +
                           " rows");
  }
}

}  // namespace

int ContentCheck::Run(const std::filesystem::path& contentDir, std::ostream& out,
                      std::ostream& err) {
  if (!std::filesystem::is_directory(contentDir)) {
    err << "anvilheart: the content folder " << contentDir.string() << " does not exist\n";
    return 1;
  }
  ContentReport report;
  CatalogueContentCheck::AddTo(report, contentDir);
  CheckLocalization(report, contentDir);
  CheckSounds(report, contentDir);
  CheckScene(report, contentDir);
  CheckPriceSheet(report, contentDir);
  for (const auto& line : report.lines) out << line << '\n';
  for (const auto& problem : report.problems) err << "problem: " << problem << '\n';
  out << (report.ok() ? "content is sound\n"
                      : std::to_string(report.problems.size()) + " problem(s) found\n");
  return report.ok() ? 0 : 1;
}

}  // namespace anvil
