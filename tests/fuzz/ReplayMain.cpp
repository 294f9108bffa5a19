// Runs a fuzz target without libFuzzer, as the test suite does: every input of the corpus
// folders given, then a fixed number of seeded variants of each (bytes flipped, cut, doubled or
// spliced from another input), so a fault the corpus or its neighbours reach fails the run.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FuzzCheck.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One variant of `input`, made by a few rng edits.
Bytes Variant(const Bytes& input, const Bytes& other, std::mt19937& rng) {
  Bytes out = input;
  const int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits; ++e) {
    const std::size_t at = out.empty() ? 0 : rng() % out.size();
    switch (rng() % 6) {
      case 0:  // flip a bit
        if (!out.empty()) out[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
        break;
      case 1:  // a byte of any value
        if (!out.empty()) out[at] = static_cast<std::uint8_t>(rng());
        break;
      case 2:  // cut the rest off
        out.resize(at);
        break;
      case 3: {  // repeat a stretch
        const std::size_t length = std::min<std::size_t>(out.size() - at, 1 + rng() % 64);
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at),
                   out.begin() + static_cast<std::ptrdiff_t>(at),
                   out.begin() + static_cast<std::ptrdiff_t>(at + length));
        break;
      }
      case 4:  // remove a stretch
        out.erase(
            out.begin() + static_cast<std::ptrdiff_t>(at),
            out.begin() + static_cast<std::ptrdiff_t>(std::min(out.size(), at + 1 + rng() % 16)));
        break;
      default: {  // splice in a piece of another input
        if (other.empty()) break;
        const std::size_t from = rng() % other.size();
        const std::size_t length = std::min<std::size_t>(other.size() - from, 1 + rng() % 64);
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at),
                   other.begin() + static_cast<std::ptrdiff_t>(from),
                   other.begin() + static_cast<std::ptrdiff_t>(from + length));
        break;
      }
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int variantsPerInput = 0;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("--variants=", 0) == 0) {
      variantsPerInput = std::atoi(argument.c_str() + 11);
      continue;
    }
    const std::filesystem::path path = argument;
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
    } else {
      files.push_back(path);
    }
  }
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::cerr << "usage: " << argv[0] << " [--variants=N] CORPUS_FOLDER_OR_FILE...\n"
              << "no inputs found\n";
    return 2;
  }
  std::vector<Bytes> inputs;
  for (const auto& file : files) inputs.push_back(ReadFile(file));
  std::mt19937 rng(20261225);
  std::size_t runs = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    LLVMFuzzerTestOneInput(inputs[i].data(), inputs[i].size());
    ++runs;
    for (int v = 0; v < variantsPerInput; ++v) {
      const Bytes variant = Variant(inputs[i], inputs[rng() % inputs.size()], rng);
      LLVMFuzzerTestOneInput(variant.data(), variant.size());
      ++runs;
    }
  }
  std::cout << "ran " << runs << " inputs (" << inputs.size() << " from the corpus)\n";
  return 0;
}
