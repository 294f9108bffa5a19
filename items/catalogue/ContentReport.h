#pragma once

#include <string>
#include <vector>

namespace anvil {

// What `anvilheart --check-content [DIR]` prints: one line per checked part of the content
// (catalogue lists; other checks such as the localization tables append their own lines) and
// every problem found. The command exits non-zero when there is any problem.
struct ContentReport {
  std::vector<std::string> lines;
  std::vector<std::string> problems;

  bool ok() const { return problems.empty(); }
};

}  // namespace anvil
