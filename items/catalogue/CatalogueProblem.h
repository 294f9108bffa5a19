#pragma once

#include <string>

namespace anvil {

// One thing wrong with the catalogue content: the file it is in, the entry (empty for a
// problem of the whole file) and what is wrong. Collected by the loader and the validator and
// shown at start-up and by the content check.
struct CatalogueProblem {
    std::string file;
    std::string entry;
    std::string message;

    // "file: entry: message", or "file: message" for a whole-file problem.
    std::string ToString() const;
};

}  // namespace anvil
