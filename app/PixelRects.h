#pragma once

#include <SDL.h>

#include <algorithm>

namespace anvil {

// Rectangles of whole pixels as SDL's own functions treat them (an empty one meets nothing),
// inline: a frame's recording and repainting ask these questions thousands of times.
struct PixelRects {
  static bool Meet(const SDL_Rect& a, const SDL_Rect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
           a.y < b.y + b.h && b.y < a.y + a.h;
  }

  // The common part of `a` and `b` into `both`; false when there is none.
  static bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& both) {
    if (!Meet(a, b)) return false;
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    both = {left, top, std::min(a.x + a.w, b.x + b.w) - left, std::min(a.y + a.h, b.y + b.h) - top};
    return true;
  }
};

}  // namespace anvil
