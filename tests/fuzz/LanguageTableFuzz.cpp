// A language table: any text is read or its problems named, never a crash.

#include <string_view>

#include "ContentFolder.h"
#include "FuzzCheck.h"
#include "platform/localization/LanguageTableLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ContentFolder folder({"lang/en/ui.json"});
  folder.Put("lang/en/ui.json", std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<std::string> errors;
  const auto table = anvil::LanguageTableLoader::LoadFolder(folder.root() / "lang" / "en", errors);
  for (const auto& error : errors) FUZZ_CHECK(!error.empty());
  return 0;
}
