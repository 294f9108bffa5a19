#pragma once

#include <string>

namespace anvil {

// One thing wrong with a content file: the file, the entry (a JSON pointer such as
// "/stations/3/art", an element path such as "Materials/Material[12]@id", a name the loader
// gives an entry, or empty for a problem of the whole file) and what is wrong. Collected by
// ContentReader for every loader of content, and by the checks that judge how the content fits
// together; shown at start-up and by the content check.
struct ContentProblem {
  std::string file;
  std::string entry;
  std::string message;

  // "file: entry: message", or "file: message" for a problem of the whole file.
  std::string ToString() const;
};

}  // namespace anvil
