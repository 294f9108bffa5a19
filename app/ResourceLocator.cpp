/*
 * Expands a resource name into an ordered list of candidate paths and returns the first that is a
 * regular file, so the order decides when several exist.
 */
#include "app/ResourceLocator.h"

#include <system_error>

namespace anvil {

ResourceLocator::ResourceLocator(std::filesystem::path contentRoot)
    : root_(std::move(contentRoot)) {}

std::vector<std::filesystem::path> ResourceLocator::Candidates(
    const std::filesystem::path& resource) const {
  std::vector<std::filesystem::path> bases;
  if (resource.is_absolute()) {
    bases.push_back(resource);
  } else {
    for (const char* folder : {"", "art", "icons"}) bases.push_back(root_ / folder / resource);
  }
  std::vector<std::filesystem::path> candidates;
  for (const auto& base : bases) {
    candidates.push_back(base);
    // "UI/C_Knight" gives nine candidates: bare, .svg and .png under the root, then under art,
    // then under icons.
    if (!base.has_extension()) {
      candidates.push_back(std::filesystem::path(base).concat(".svg"));
      candidates.push_back(std::filesystem::path(base).concat(".png"));
    }
  }
  return candidates;
}

std::optional<std::filesystem::path> ResourceLocator::Find(std::string_view resource) const {
  if (resource.empty()) return std::nullopt;
  for (const auto& candidate : Candidates(std::filesystem::path(resource))) {
    // With an error code, a path that cannot be examined counts as not found instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

}  // namespace anvil
