#pragma once

#include <SDL.h>

#include <vector>

#include "app/DrawCommand.h"

namespace anvil {

// Where a frame's pixels can differ from the frame before, found from the two frames' command
// lists. The lists are matched in order (a common subsequence: a command of the new frame
// matches the next equal one of the old); every command left unmatched on either side marks
// the pixels it can touch. A pixel no unmatched command touches is drawn by the same commands in
// the same order in both frames, so it keeps its colour.
//
// The marked pixels come back as spans of screen bands: the picture is cut into bands of
// kBandRows rows, and within each band the marked columns are joined into spans (each only as
// tall as what marked it). The spans never overlap and come ordered by band, then from the
// left; a renderer repaints each on its own and looks at a band's commands once. Used by the
// renderer.
class FrameDamage {
 public:
  static constexpr int kBandRows = 32;

  static std::vector<SDL_Rect> Between(const std::vector<DrawCommand>& before,
                                       const std::vector<DrawCommand>& now);

  // Marked rectangles cut into band spans, as Between returns them.
  static std::vector<SDL_Rect> Spans(const std::vector<SDL_Rect>& marked);

  static long long Area(const std::vector<SDL_Rect>& rects);
};

}  // namespace anvil
