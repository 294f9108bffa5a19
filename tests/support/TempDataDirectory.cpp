/*
 * Opens a new temporary folder as a DataDirectory and throws if that fails.
 */
#include "support/TempDataDirectory.h"

#include <stdexcept>

namespace anvil::testing {

namespace {

DataDirectory OpenOrThrow(const std::filesystem::path& root) {
  auto opened = DataDirectory::At(root);
  if (!opened) {
    throw std::runtime_error(opened.error());
  }
  return std::move(opened).value();
}

}  // namespace

// folder_ is declared before data_, so the folder exists when it is opened.
TempDataDirectory::TempDataDirectory() : data_(OpenOrThrow(folder_.Path())) {}

}  // namespace anvil::testing
