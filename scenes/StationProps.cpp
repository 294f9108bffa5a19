#include "scenes/StationProps.h"

#include <nlohmann/json.hpp>

#include "platform/storage/AtomicFile.h"

namespace anvil {

namespace {

using nlohmann::json;

std::string WithoutExtension(const std::string& file) {
  const auto dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

Vector2 Pair(const json& value) {
  return {value.at(0).get<float>(), value.at(1).get<float>()};
}

}  // namespace

Result<StationProps> StationProps::Load(const std::filesystem::path& contentDir) {
  const std::filesystem::path path = contentDir / "art" / "art.json";
  const Result<std::string> text = AtomicFile::ReadText(path);
  if (!text) return Result<StationProps>::Error(path.string() + ": cannot be opened");
  const json manifest = json::parse(*text, nullptr, false);
  if (manifest.is_discarded()) {
    return Result<StationProps>::Error(path.string() + ": is not valid JSON");
  }
  StationProps props;
  try {
    const json& pictures = manifest.at("props");
    for (const json& station : manifest.at("stations")) {
      std::vector<Prop> placed;
      for (const json& entry : station.at("props")) {
        const std::string name = entry.at("prop").get<std::string>();
        if (!pictures.contains(name)) {
          return Result<StationProps>::Error(path.string() + ": station " +
                                             station.value("name", "?") + " places the prop " +
                                             name + ", which has no picture");
        }
        const json& picture = pictures.at(name);
        placed.push_back({name, WithoutExtension(picture.at("file").get<std::string>()),
                          Pair(picture.at("size")), Pair(picture.at("pivot")),
                          {entry.at("x").get<float>(), entry.at("y").get<float>()},
                          entry.value("rotation", 0.0f), entry.value("visible", true)});
      }
      props.byStation.push_back(std::move(placed));
    }
  } catch (const json::exception& error) {
    return Result<StationProps>::Error(path.string() + ": " + error.what());
  }
  return props;
}

}  // namespace anvil
