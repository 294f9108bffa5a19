// The preference file: any text is read or refused with its problems; what reads writes back
// to a file that reads to the same values without a problem.

#include <string_view>

#include "FuzzCheck.h"
#include "platform/prefs/PreferenceFileFormat.h"

using anvil::PreferenceFileFormat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const PreferenceFileFormat::Parsed parsed = PreferenceFileFormat::Read(text);
  const std::string written = PreferenceFileFormat::Write(parsed.values);
  const PreferenceFileFormat::Parsed again = PreferenceFileFormat::Read(written);
  FUZZ_CHECK(again.problems.empty());
  FUZZ_CHECK(again.values == parsed.values);
  return 0;
}
