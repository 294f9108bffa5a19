// The play-script parser: any text is a list of commands or an error naming its line, never a
// crash.

#include <string_view>

#include "FuzzCheck.h"
#include "app/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = anvil::ScriptParser::ParseText(text, "play.script");
  if (!parsed.ok()) FUZZ_CHECK(parsed.error().rfind("play.script:", 0) == 0);
  return 0;
}
