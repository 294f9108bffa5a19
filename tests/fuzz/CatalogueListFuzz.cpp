// A list of the item catalogue, at each of the six list positions: any text is read or its
// problems noted, never a crash.

#include <string_view>

#include "FuzzCheck.h"
#include "items/catalogue/CatalogueLoader.h"
#include "platform/content/ContentReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t position = data[0] % 6;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  anvil::ContentReader reader = anvil::ContentReader::ParseJson(
      text, "catalogue.json", anvil::ContentReader::DuplicateKeys::kProblem);
  (void)anvil::CatalogueLoader::ParseList(reader, position);
  FUZZ_CHECK(reader.ok() || !reader.problems().empty());
  (void)reader.status();
  return 0;
}
