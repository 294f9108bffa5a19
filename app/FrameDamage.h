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
// left; a renderer repaints each on its own and looks at a band's commands once. The working
// lists are kept from frame to frame, so a frame's comparison allocates nothing once the lists
// have grown. Used by the renderer.
class FrameDamage {
 public:
  static constexpr int kBandRows = 64;

  // The spans to repaint (valid until the next call).
  const std::vector<SDL_Rect>& Between(const std::vector<DrawCommand>& before,
                                       const std::vector<DrawCommand>& now);

  // Marked rectangles cut into band spans, as Between returns them.
  const std::vector<SDL_Rect>& Spans(const std::vector<SDL_Rect>& marked);

  static long long Area(const std::vector<SDL_Rect>& rects);

 private:
  using Covers = std::vector<std::pair<std::size_t, SDL_Rect>>;
  // A band's marked columns, with the rows they reach.
  struct Piece {
    int band;
    int left;
    int right;  // one past
    int top;
    int bottom;  // one past
  };

  static void CoversOf(const std::vector<DrawCommand>& frame, Covers& covers);
  static bool Hidden(SDL_Rect& rect, const std::vector<SDL_Rect>& covers);
  void MarkVisible(const std::vector<DrawCommand>& frame, const Covers& covers, std::size_t index);

  std::vector<std::pair<std::size_t, std::size_t>> positions_;  // (hash, index) of the old frame
  Covers coversBefore_;
  Covers coversNow_;
  std::vector<SDL_Rect> hiding_;  // the covers that can hide the command being marked
  std::vector<SDL_Rect> marked_;
  std::vector<Piece> pieces_;
  std::vector<SDL_Rect> spans_;
};

}  // namespace anvil
