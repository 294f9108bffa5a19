#pragma once

#include "platform/content/ContentProblem.h"

namespace anvil {

// One thing wrong with the catalogue content: the shared content problem (the file, the entry,
// empty for a problem of the whole file, and what is wrong). Collected by the loader and the
// validator and shown at start-up and by the content check.
using CatalogueProblem = ContentProblem;

}  // namespace anvil
