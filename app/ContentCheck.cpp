#include "app/ContentCheck.h"

#include "app/SoundManifest.h"
#include "items/catalogue/CatalogueContentCheck.h"
#include "items/catalogue/ContentReport.h"
#include "platform/localization/Localization.h"

namespace anvil {

namespace {

void CheckLocalization(ContentReport& report, const std::filesystem::path& contentDir) {
  Localization localization;
  const Status loaded = localization.LoadFromContent(contentDir);
  if (!loaded.ok()) {
    report.problems.push_back(loaded.message());
    return;
  }
  std::size_t keys = localization.AvailableKeys("en").size();
  report.lines.push_back("localization: 7 languages, " + std::to_string(keys) + " English texts");
}

void CheckSounds(ContentReport& report, const std::filesystem::path& contentDir) {
  const auto manifest = SoundManifest::Load(contentDir);
  if (!manifest) {
    report.problems.push_back(manifest.error());
    return;
  }
  std::size_t missing = 0;
  for (const auto& [name, group] : manifest.value().groups) {
    for (const auto& file : group.files) {
      if (!std::filesystem::is_regular_file(file)) {
        report.problems.push_back("sounds.json: group " + name + " names the missing file " +
                                  file.string());
        ++missing;
      }
    }
  }
  report.lines.push_back("sounds: " + std::to_string(manifest.value().groups.size()) + " groups" +
                         (missing ? ", " + std::to_string(missing) + " missing files" : ""));
}

}  // namespace

int ContentCheck::Run(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err) {
  if (!std::filesystem::is_directory(contentDir)) {
    err << "anvilheart: the content folder " << contentDir.string() << " does not exist\n";
    return 1;
  }
  ContentReport report;
  CatalogueContentCheck::AddTo(report, contentDir);
  CheckLocalization(report, contentDir);
  CheckSounds(report, contentDir);
  for (const auto& line : report.lines) out << line << '\n';
  for (const auto& problem : report.problems) err << "problem: " << problem << '\n';
  out << (report.ok() ? "content is sound\n"
                      : std::to_string(report.problems.size()) + " problem(s) found\n");
  return report.ok() ? 0 : 1;
}

}  // namespace anvil
