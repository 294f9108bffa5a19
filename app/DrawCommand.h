#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "app/TexturePixels.h"

namespace anvil {

// One drawing call of a frame, in output pixels, with everything that decides the pixels it
// leaves: the texture and how it is blended and tinted, where it goes, the clip it is drawn
// within. The renderer records a frame as a list of these and runs them at the frame's end; two
// equal commands drawn over the same pixels leave the same pixels, which is what lets the
// software renderer keep a frame's unchanged parts from the frame before.
struct DrawCommand {
  enum class Kind : unsigned char { Fill, Copy, CopyPart, CopyTurned, Fan };

  Kind kind = Kind::Fill;
  SDL_Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Color color{255, 255, 255, 255};  // the fill colour, or the texture's tint
  SDL_Rect source{0, 0, 0, 0};          // CopyPart: the part of the texture
  SDL_FRect target{0.0f, 0.0f, 0.0f, 0.0f};
  float degrees = 0.0f;              // CopyTurned: clockwise, around the target's centre
  std::vector<SDL_Vertex> vertices;  // Fan: a triangle list
  SDL_Rect clip{0, 0, 0, 0};
  // Copy, drawn at the texture's own size on whole pixels: what the texture's owner kept of its
  // pixels, copied straight into the window's surface when there is one (see TexturePixels),
  // tinted where the command is, and whose visible bands say which pixels the copy can change.
  const TexturePixels* kept = nullptr;

  // The pixels the command can touch: its extent (with a pixel to spare for rounding) within
  // its clip. Set by Seal, with `covers` and the hash.
  SDL_Rect bounds{0, 0, 0, 0};
  // The pixels it surely paints over whatever was below: for an opaque fill or copy a pixel
  // short of its extent on every side, for a kept copy its solid middle; empty otherwise.
  SDL_Rect covers{0, 0, 0, 0};
  std::size_t hash = 0;

  // Works out `bounds`, `covers` and `hash` once the fields are set; false when it can touch no
  // pixel at all.
  bool Seal();
  // Draws the command, limited to `within` (a part of its clip). With `screen`, the window's
  // surface the renderer draws into, kept pixels are copied there directly.
  void Run(SDL_Renderer* renderer, const SDL_Rect& within, SDL_Surface* screen = nullptr) const;

  // Adds the pixels the command can change to `marked`: its bounds, or for a kept copy only its
  // visible bands.
  void Mark(std::vector<SDL_Rect>& marked) const;
  // Whether the command paints over every pixel of `rect`.
  bool Covers(const SDL_Rect& rect) const;
  // Whether the two draw the same pixels (everything but the derived fields compares).
  bool SameAs(const DrawCommand& other) const;

 private:
  // Copies the kept pixels, tinted as the command says, into `screen`; false when they cannot
  // stand in for SDL's drawing there.
  bool CopyPixels(SDL_Renderer* renderer, const SDL_Rect& within, SDL_Surface& screen) const;
};

}  // namespace anvil
