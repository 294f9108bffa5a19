#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace anvil {

// A picture kept for drawing straight into the window's pixels, row by row as runs: each row
// lists its runs of solid pixels (copied as they are) and of see-through ones (blended over
// what is there); clear pixels are not kept at all. Drawing a walker this way copies its body
// and blends only its soft edge. Any part of a row can be drawn, so a repaint of a few rows or
// columns touches only those. Pixels are 32-bit words (alpha, red, green, blue from the top
// byte), the layout of the window's surface.
class RunLengthPicture {
 public:
  // The picture's pixels, which must already be in that layout (SDL_PIXELFORMAT_ARGB8888).
  explicit RunLengthPicture(const SDL_Surface& plain);

  // The picture as the software renderer draws it tinted (a greyed button, a fading puff of
  // smoke): each channel and the alpha scaled by the tint's, c·t / 255 rounded down, and a
  // see-through pixel laid over what is there as c·a / 255 + u·(255 − a) / 255, each term
  // rounded down. Drawn into a window surface without alpha (SDL_PIXELFORMAT_RGB888), it
  // leaves exactly the pixels that copying the texture tinted through SDL leaves.
  RunLengthPicture Tinted(SDL_Color tint) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool opaque() const { return opaque_; }

  // Draws the picture with its top-left corner at (x, y) of `target` (32-bit pixels, no
  // locking needed), only within `clip`.
  void DrawInto(SDL_Surface& target, int x, int y, const SDL_Rect& clip) const;

  // The columns of rows [top, top + rows) holding any pixel that is not clear, as {x, top,
  // width, rows}; empty (zero width) when they are all clear.
  SDL_Rect VisibleColumns(int top, int rows) const;

 private:
  struct Run {
    std::uint16_t x;
    std::uint16_t length;
    bool solid;
    std::uint32_t first;  // index of its first pixel in pixels_
  };

  RunLengthPicture() = default;

  // Draws rows [top, bottom) of the screen within columns [left, right), the picture's top-left
  // corner at (x, y).
  template <bool kTinted>
  static void DrawRows(const Run* runs, const std::uint32_t* rowStarts, const std::uint32_t* pixels,
                       Uint8* rows, int pitch, int x, int y, int top, int bottom, int left,
                       int right);

  int width_ = 0;
  int height_ = 0;
  bool opaque_ = true;
  // Tinted: see-through pixels hold their colour already scaled by their alpha, and every pixel
  // drawn leaves the top byte clear, as the renderer's tinted copy does.
  bool tinted_ = false;
  std::vector<std::uint32_t> pixels_;  // the runs' pixels, run after run
  std::vector<Run> runs_;
  std::vector<std::uint32_t> rowStarts_;  // index of each row's first run; one more at the end
};

}  // namespace anvil
