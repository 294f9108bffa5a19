#pragma once

#include "platform/storage/DataDirectory.h"
#include "support/TempDirectory.h"

namespace anvil::testing {

// A player's data folder for one test: a fresh temporary directory, already opened as the
// game's DataDirectory, removed with everything the services wrote when the object goes.
class TempDataDirectory {
 public:
  TempDataDirectory();

  // The opened data folder, to hand to the file-backed services.
  const DataDirectory& Data() const { return data_; }
  // The same folder for looking at files: Files().Read("preferences.json"), Files().List("saves").
  const TempDirectory& Files() const { return folder_; }
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  TempDirectory folder_;
  DataDirectory data_;
};

}  // namespace anvil::testing
