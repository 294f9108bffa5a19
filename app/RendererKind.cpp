/*
 * Reads from SDL what a live renderer is, and asks OpenGL for its driver string only when the
 * renderer's name starts with "opengl" and it does not count as software. That string is later
 * searched, in lower case, for the names of drivers that rasterize on the processor.
 */
#include "app/RendererKind.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace anvil {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GetString = const unsigned char* (*)(unsigned);

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string GlDriverName() {
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  // glGetString has a meaningful answer only with a current context; without one, or without the
  // function, the driver name stays empty.
  if (!getString || !SDL_GL_GetCurrentContext()) return {};
  const unsigned char* name = getString(kGlRenderer);
  return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

}  // namespace

RendererKind RendererKind::Of(SDL_Renderer* renderer) {
  RendererKind kind;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) {
    kind.name = "unknown";
    return kind;
  }
  kind.name = info.name ? info.name : "unknown";
  kind.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || kind.name == "software";
  // rfind from position 0 is a prefix test, so "opengles2" passes as well as "opengl".
  if (!kind.software && kind.name.rfind("opengl", 0) == 0) kind.glDriver = GlDriverName();
  return kind;
}

bool RendererKind::IsSoftwareGlDriver(std::string_view glDriver) {
  static constexpr std::array<std::string_view, 4> kSoftwareDrivers = {
      "llvmpipe", "softpipe", "swrast", "software rasterizer"};
  const std::string lower = Lower(glDriver);
  // A substring is enough, since driver strings carry more than the name: "Mesa llvmpipe" matches
  // "llvmpipe". An empty name matches none.
  return std::any_of(
      kSoftwareDrivers.begin(), kSoftwareDrivers.end(),
      [&lower](std::string_view driver) { return lower.find(driver) != std::string::npos; });
}

std::string RendererKind::Describe() const {
  return glDriver.empty() ? name : name + " (" + glDriver + ")";
}

}  // namespace anvil
