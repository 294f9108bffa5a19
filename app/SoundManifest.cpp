/*
 * Turns the JSON manifest into sound groups in a single pass that carries on after a bad entry.
 * Problems gather in the reader, and Parse and Load check it once at the end, returning either the
 * whole manifest or an error with what was noted.
 */
#include "app/SoundManifest.h"

#include "platform/content/ContentReader.h"

namespace anvil {

namespace {

SoundManifest::Group ReadGroup(ContentReader& reader, const std::string& at,
                               const SoundManifest& manifest,
                               const std::filesystem::path& contentRoot) {
  SoundManifest::Group group;
  const std::string files = ContentReader::Child(at, "files");
  const std::size_t count = reader.Count(files);
  // Only a list that was read and is empty is noted here; a failed read is left to the reader's
  // own report.
  if (count == 0 && !reader.lastReadFailed()) {
    reader.Note(files, "must list at least one file");
  }
  for (std::size_t i = 0; i < count; ++i) {
    group.files.push_back(contentRoot / reader.ReadNonEmptyText(ContentReader::Child(files, i)));
  }
  group.volume = reader.ReadFloatIn(ContentReader::Child(at, "volume"), group.volume, 0.0f, 1.0f);
  group.loop = reader.ReadBool(ContentReader::Child(at, "loop"), group.loop);
  const std::string mixer = ContentReader::Child(at, "mixer");
  group.mixerGroup = reader.ReadNonEmptyText(mixer);
  // lastReadFailed speaks of the latest read, so this check must directly follow the read of the
  // mixer name.
  if (!reader.lastReadFailed() && !manifest.mixerGroupParameters.contains(group.mixerGroup)) {
    reader.Note(mixer, "names the unknown mixer group \"" + group.mixerGroup + "\"");
  }
  return group;
}

}  // namespace

std::filesystem::path SoundManifest::PathIn(const std::filesystem::path& contentRoot) {
  return contentRoot / "sounds" / "sounds.json";
}

// The mixer groups must be read before the sound groups, because ReadGroup looks each group's
// mixer name up in them. The result may be incomplete, so callers check the reader before using
// it.
SoundManifest SoundManifest::Read(ContentReader& reader, const std::filesystem::path& contentRoot) {
  SoundManifest manifest;
  manifest.masterParameter = reader.ReadNonEmptyText("/mixer/master");
  for (const std::string& name : reader.Members("/mixer/groups")) {
    manifest.mixerGroupParameters[name] =
        reader.ReadNonEmptyText(ContentReader::Child("/mixer/groups", name));
  }
  for (const std::string& name : reader.Members("/groups")) {
    manifest.groups[name] =
        ReadGroup(reader, ContentReader::Child("/groups", name), manifest, contentRoot);
  }
  return manifest;
}

Result<SoundManifest> SoundManifest::Parse(const std::string& json,
                                           const std::filesystem::path& file,
                                           const std::filesystem::path& contentRoot) {
  ContentReader reader = ContentReader::ParseJson(json, file.string());
  SoundManifest manifest = Read(reader, contentRoot);
  // Checked only after Read has gone through everything, so one run can report several problems.
  if (!reader.ok()) return Result<SoundManifest>::FromStatus(reader.status());
  return manifest;
}

Result<SoundManifest> SoundManifest::Load(const std::filesystem::path& contentRoot) {
  ContentReader reader = ContentReader::OpenJson(PathIn(contentRoot));
  SoundManifest manifest = Read(reader, contentRoot);
  if (!reader.ok()) return Result<SoundManifest>::FromStatus(reader.status());
  return manifest;
}

}  // namespace anvil
