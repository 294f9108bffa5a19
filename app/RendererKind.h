#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

namespace anvil {

// What an SDL renderer really is, read back from SDL after it was made rather than assumed
// from what was asked: its driver's name, the OpenGL driver behind it (if any) and whether
// its pixels are drawn by the processor. A window asks it whether an "accelerated" renderer
// is in truth a software OpenGL driver, which costs far more than the game's own software
// path; the benchmark prints it.
struct RendererKind {
  std::string name;      // SDL's name of the renderer: "software", "opengl", "opengles2", ...
  std::string glDriver;  // the OpenGL driver's own name, empty without OpenGL
  bool software = false;

  // Reads the kind of a live renderer (its OpenGL context must be current, as SDL leaves it).
  static RendererKind Of(SDL_Renderer* renderer);

  // Whether an OpenGL driver's name is one of the drivers that rasterize on the processor.
  static bool IsSoftwareGlDriver(std::string_view glDriver);

  // Whether this renderer draws on the processor through OpenGL.
  bool softwareGl() const { return !software && IsSoftwareGlDriver(glDriver); }
  // "opengles2 (llvmpipe …)" or "software", for logs and the benchmark.
  std::string Describe() const;
};

}  // namespace anvil
