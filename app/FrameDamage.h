#pragma once

#include <SDL.h>

#include <vector>

#include "app/DrawCommand.h"

namespace anvil {

// Where a frame's pixels can differ from the frame before, found from the two frames' command
// lists. The lists are matched in order (a common subsequence: a command of the new frame
// matches the next equal one of the old); every command left unmatched on either side marks
// the pixels it can touch. A pixel no unmatched command touches is drawn by the same commands in
// the same order in both frames, so it keeps its colour. The marked areas come back as a few
// rectangles that do not overlap, each a repaint of its own. Used by the renderer.
class FrameDamage {
 public:
  static std::vector<SDL_Rect> Between(const std::vector<DrawCommand>& before,
                                       const std::vector<DrawCommand>& now);

  // The rectangles merged until none overlaps or touches another (each merge takes the
  // bounding box of the two).
  static std::vector<SDL_Rect> Merge(std::vector<SDL_Rect> rects);

  static long long Area(const std::vector<SDL_Rect>& rects);
};

}  // namespace anvil
