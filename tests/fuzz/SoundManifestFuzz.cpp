// The sound manifest: any text is read or its problems named, never a crash.

#include <string>

#include "FuzzCheck.h"
#include "app/SoundManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto manifest = anvil::SoundManifest::Parse(text, "sounds.json", "/content");
  if (!manifest.ok()) FUZZ_CHECK(!manifest.error().empty());
  return 0;
}
