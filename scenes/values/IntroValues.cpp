/*
 * Reads the privacy page's path and returns it only when its form keeps it inside the content
 * folder and a regular file stands there.
 */
#include "scenes/values/IntroValues.h"

#include <system_error>

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

// Why a page path cannot be opened from the content folder; empty when it can.
std::string PageProblem(const std::filesystem::path& contentDir, const std::string& page) {
  const std::filesystem::path path(page);
  // On Windows "C:page.html" has a root name and "/page.html" a root directory though neither is
  // absolute, so all three are asked. This comes before the join below, where an absolute path
  // would replace contentDir.
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
    return "\"" + page + "\" must be a path inside the content folder, not an absolute one";
  }
  // Whole parts are compared: "a..b.html" passes, while "intro/../x.html" is refused although it
  // ends up inside.
  for (const std::filesystem::path& part : path) {
    if (part == "..") return "\"" + page + "\" must not leave the content folder";
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(contentDir / path, error)) {
    return "\"" + page + "\" is no file of the content folder";
  }
  return {};
}

}  // namespace

Result<IntroValues> IntroValues::Read(const std::filesystem::path& contentDir) {
  ContentReader reader = ContentReader::OpenJson(contentDir / "scene" / "intro.json");
  reader.ForbidUnknownFields("", {"privacyPage"});
  IntroValues values;
  values.privacyPage = reader.ReadNonEmptyText("/privacyPage", values.privacyPage);
  if (!reader.lastReadFailed()) {
    if (const std::string problem = PageProblem(contentDir, values.privacyPage); !problem.empty()) {
      reader.Note("/privacyPage", problem);
    }
  }
  if (!reader.ok()) return Result<IntroValues>::FromStatus(reader.status());
  return values;
}

}  // namespace anvil
