#include "app/SoundManifest.h"

#include <nlohmann/json.hpp>

#include "platform/storage/AtomicFile.h"

namespace anvil {

namespace {

using Json = nlohmann::json;

struct Problem {
  std::string where;
  std::string what;
};

const Json& Member(const Json& object, const char* key, const std::string& where) {
  if (!object.is_object() || !object.contains(key)) throw Problem{where, std::string("has no \"") + key + "\""};
  return object.at(key);
}

std::string Text(const Json& value, const std::string& where) {
  if (!value.is_string() || value.get<std::string>().empty()) {
    throw Problem{where, "must be a non-empty text"};
  }
  return value.get<std::string>();
}

SoundManifest::Group ReadGroup(const std::string& name, const Json& entry,
                               const SoundManifest& manifest,
                               const std::filesystem::path& contentRoot) {
  const std::string where = "groups." + name;
  SoundManifest::Group group;
  const Json& files = Member(entry, "files", where);
  if (!files.is_array() || files.empty()) throw Problem{where + ".files", "must list at least one file"};
  for (const Json& file : files) group.files.push_back(contentRoot / Text(file, where + ".files"));
  const Json& volume = Member(entry, "volume", where);
  if (!volume.is_number() || volume.get<float>() < 0.0f || volume.get<float>() > 1.0f) {
    throw Problem{where + ".volume", "must be a number from 0 to 1"};
  }
  group.volume = volume.get<float>();
  const Json& loop = Member(entry, "loop", where);
  if (!loop.is_boolean()) throw Problem{where + ".loop", "must be true or false"};
  group.loop = loop.get<bool>();
  group.mixerGroup = Text(Member(entry, "mixer", where), where + ".mixer");
  if (!manifest.mixerGroupParameters.contains(group.mixerGroup)) {
    throw Problem{where + ".mixer", "names the unknown mixer group \"" + group.mixerGroup + "\""};
  }
  return group;
}

}  // namespace

Result<SoundManifest> SoundManifest::Parse(const std::string& json,
                                           const std::filesystem::path& file,
                                           const std::filesystem::path& contentRoot) {
  const Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded()) return Result<SoundManifest>::Error(file.string() + ": not valid JSON");
  try {
    SoundManifest manifest;
    const Json& mixer = Member(root, "mixer", "the file");
    manifest.masterParameter = Text(Member(mixer, "master", "mixer"), "mixer.master");
    const Json& mixerGroups = Member(mixer, "groups", "mixer");
    if (!mixerGroups.is_object()) throw Problem{"mixer.groups", "must be an object"};
    for (const auto& [name, parameter] : mixerGroups.items()) {
      manifest.mixerGroupParameters[name] = Text(parameter, "mixer.groups." + name);
    }
    const Json& groups = Member(root, "groups", "the file");
    if (!groups.is_object()) throw Problem{"groups", "must be an object"};
    for (const auto& [name, entry] : groups.items()) {
      manifest.groups[name] = ReadGroup(name, entry, manifest, contentRoot);
    }
    return manifest;
  } catch (const Problem& problem) {
    return Result<SoundManifest>::Error(file.string() + ": " + problem.where + " " + problem.what);
  }
}

Result<SoundManifest> SoundManifest::Load(const std::filesystem::path& contentRoot) {
  const std::filesystem::path file = contentRoot / "sounds" / "sounds.json";
  const Result<std::string> text = AtomicFile::ReadText(file);
  if (!text) return Result<SoundManifest>::Error("cannot read the sound manifest " + file.string());
  return Parse(*text, file, contentRoot);
}

}  // namespace anvil
