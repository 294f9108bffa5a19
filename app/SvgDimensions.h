#pragma once

#include <SDL.h>

#include <filesystem>
#include <string_view>

#include "platform/storage/Result.h"

namespace anvil {

// Looks at an SVG picture before the rasterizer does: the document must be well-formed XML
// whose root is an <svg> element, and its own size (width and height, else its viewBox) must
// be sane, so a damaged or enormous picture is refused with a message instead of costing the
// game a huge allocation or the rasterizer's memory. Used by the texture cache.
class SvgDimensions {
 public:
  // The largest side, in pixels, a picture may have of its own.
  static constexpr double kMaxSide = 16384.0;
  // The largest SVG file read.
  static constexpr std::size_t kMaxFileSize = std::size_t{8} << 20;

  // The picture's own size in whole pixels (at least 1 each), or why it is refused.
  static Result<SDL_Point> Of(std::string_view document);
  static Result<SDL_Point> OfFile(const std::filesystem::path& file);
};

}  // namespace anvil
