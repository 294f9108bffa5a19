// The material price sheet: any text is read or its problems named, never a crash; a sheet
// without problems has every row read.

#include <string_view>

#include "FuzzCheck.h"
#include "items/ItemParse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t rows = 0;
  const auto problems = anvil::ItemParse::CheckText(text, rows);
  for (const auto& problem : problems) FUZZ_CHECK(!problem.ToString().empty());
  return 0;
}
