/*
 * Works out the pixel size an SVG asks for from its root element alone, without drawing it. The
 * width and height attributes come first, the viewBox fills in a side they leave open, and the
 * result is checked against a limit before it is rounded.
 */
#include "app/SvgDimensions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "platform/storage/AtomicFile.h"

namespace anvil {

namespace {

// A length such as "120", "120px" or "12.5": its number; 0 when absent, a percentage or no
// number at all.
double LengthOf(const pugi::xml_attribute& attribute) {
  if (!attribute) return 0.0;
  const std::string text = attribute.as_string();
  if (text.find('%') != std::string::npos) return 0.0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod leaves end at the start when it finds no number; text after the number, such as "px",
  // is ignored.
  return end == text.c_str() ? 0.0 : value;
}

}  // namespace

Result<SDL_Point> SvgDimensions::Of(std::string_view document) {
  pugi::xml_document xml;
  const pugi::xml_parse_result parsed =
      xml.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    return Result<SDL_Point>::Error(std::string("not valid SVG (byte ") +
                                    std::to_string(parsed.offset) + "): " + parsed.description());
  }
  const pugi::xml_node root = xml.document_element();
  if (std::string_view(root.name()) != "svg") {
    return Result<SDL_Point>::Error("not an SVG document: its root element is <" +
                                    std::string(root.name()) + ">");
  }
  double width = LengthOf(root.attribute("width"));
  double height = LengthOf(root.attribute("height"));
  // A side given as "100%" arrives here as 0. With viewBox "0 0 200 100" and no usable attributes,
  // the size is 200x100.
  if (width <= 0.0 || height <= 0.0) {
    std::istringstream box(root.attribute("viewBox").as_string());
    double x = 0.0, y = 0.0, boxWidth = 0.0, boxHeight = 0.0;
    box >> x >> y >> boxWidth >> boxHeight;
    if (width <= 0.0) width = boxWidth;
    if (height <= 0.0) height = boxHeight;
  }
  // This must precede the rounding, since a huge value would not fit an int. strtod also accepts
  // "nan" and "inf", and NaN passes every comparison here, so isfinite has to catch it.
  if (!std::isfinite(width) || !std::isfinite(height) || width > kMaxSide || height > kMaxSide) {
    std::ostringstream message;
    message << "the picture is " << width << "x" << height
            << " pixels of its own, over the limit of " << kMaxSide << " a side";
    return Result<SDL_Point>::Error(message.str());
  }
  // Each side is at least 1: 0.4 rounds to 0 and is raised to 1, while 12.5 becomes 13.
  return SDL_Point{std::max(1, static_cast<int>(std::lround(width))),
                   std::max(1, static_cast<int>(std::lround(height)))};
}

Result<SDL_Point> SvgDimensions::OfFile(const std::filesystem::path& file) {
  const Result<std::string> text = AtomicFile::ReadText(file, kMaxFileSize);
  if (!text) return Result<SDL_Point>::FromStatus(text.status());
  return Of(*text);
}

}  // namespace anvil
