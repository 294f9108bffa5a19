#include "scenes/SceneValues.h"

#include <nlohmann/json.hpp>

#include "platform/storage/AtomicFile.h"

namespace anvil {

namespace {

using nlohmann::json;

// Reads one value at a JSON pointer, naming the file and the value when it is absent or of
// another type.
template <class T>
T Read(const json& document, const std::string& pointer, const std::string& file) {
  const json::json_pointer at(pointer);
  if (!document.contains(at)) throw std::runtime_error(file + ": " + pointer + " is missing");
  try {
    return document.at(at).get<T>();
  } catch (const json::exception&) {
    throw std::runtime_error(file + ": " + pointer + " has the wrong type");
  }
}

Vector2 ReadPoint(const json& document, const std::string& pointer, const std::string& file) {
  const auto values = Read<std::vector<float>>(document, pointer, file);
  if (values.size() != 2) throw std::runtime_error(file + ": " + pointer + " needs two numbers");
  return {values[0], values[1]};
}

}  // namespace

Result<SceneValues> SceneValues::Load(const std::filesystem::path& contentDir) {
  const std::filesystem::path path = contentDir / "scene" / "game.json";
  const std::string file = path.string();
  const Result<std::string> text = AtomicFile::ReadText(path);
  if (!text) return Result<SceneValues>::Error(file + ": cannot be opened");
  const json document = json::parse(*text, nullptr, false);
  if (document.is_discarded()) return Result<SceneValues>::Error(file + ": is not valid JSON");
  try {
    SceneValues values;
    values.cameraMovingTime = Read<float>(document, "/gameManager/cameraMovingTime", file);
    values.birdSoundInterval = Read<float>(document, "/gameManager/birdSoundInterval", file);
    values.adsInterval = Read<int>(document, "/gameManager/adsInterval", file);
    const auto& stations = document.value("stations", json::array());
    for (std::size_t i = 0; i < stations.size(); ++i) {
      const std::string at = "/stations/" + std::to_string(i);
      values.stations.push_back({Read<std::string>(document, at + "/name", file),
                                 Read<std::string>(document, at + "/art", file)});
    }
    if (values.stations.empty()) throw std::runtime_error(file + ": /stations is empty");
    values.inventoryColumns = Read<int>(document, "/inventory/columns", file);
    values.inventoryRows = Read<int>(document, "/inventory/rows", file);
    values.slotSize = Read<float>(document, "/inventory/slotSize", file);
    values.slotGap = Read<float>(document, "/inventory/slotGap", file);
    if (values.inventoryColumns < 1 || values.inventoryRows < 1) {
      throw std::runtime_error(file + ": /inventory needs at least one column and one row");
    }
    values.leftCustomerButton = ReadPoint(document, "/counters/leftCustomerButton", file);
    values.rightCustomerButton = ReadPoint(document, "/counters/rightCustomerButton", file);
    return values;
  } catch (const std::runtime_error& error) {
    return Result<SceneValues>::Error(error.what());
  }
}

}  // namespace anvil
