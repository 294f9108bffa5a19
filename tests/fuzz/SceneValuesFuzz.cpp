// The scene values and the station props: the first byte chooses the file the rest of the
// input replaces (content/scene/shop.json, content/scene/inventory.json or art/art.json); the
// scene is read as a run reads it, and any text is read or its problems named, never a crash.

#include <array>
#include <string_view>

#include "ContentFolder.h"
#include "FuzzCheck.h"
#include "scenes/SceneValues.h"
#include "scenes/StationProps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> files = {"scene/shop.json", "scene/inventory.json",
                                                 "art/art.json"};
  static const ContentFolder folder(files);
  if (size == 0) return 0;
  const std::string& file = files[data[0] % files.size()];
  folder.Put(file, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  const auto values = anvil::SceneValues::Load(folder.root());
  const auto props = anvil::StationProps::Load(folder.root());
  if (!values.ok()) FUZZ_CHECK(!values.error().empty());
  if (!props.ok()) FUZZ_CHECK(!props.error().empty());
  folder.Restore(file);
  return 0;
}
