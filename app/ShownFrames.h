#pragma once

#include <SDL.h>

#include <deque>
#include <vector>

#include "app/FrameDamage.h"

namespace anvil {

// What each of the last few frames shown changed, so that a back buffer still holding a frame
// shown earlier is brought up to date by copying only what changed since, instead of the whole
// picture. A back buffer's age says which frame it holds: 1 the last one shown, 2 the one
// before, 0 unknown (it may hold anything, so all of it is copied). The renderer records each
// frame it shows and asks what to copy into the back buffer for it.
class ShownFrames {
 public:
  // Frames further back are forgotten: a back buffer older than this is copied whole.
  static constexpr int kRemembered = 4;

  // A frame about to be shown that changed `changed` (output pixels), or all of the picture.
  void Shown(const std::vector<SDL_Rect>& changed);
  void ShownWhole();

  // What to copy into a back buffer of `age` for the frame recorded last: the spans changed by
  // the last `age` frames recorded, joined; nullptr when all of it must be copied (age 0, a
  // back buffer older than the frames remembered, or a whole frame among them). Valid until the
  // next call.
  const std::vector<SDL_Rect>* Since(int age);

 private:
  struct Frame {
    bool whole = true;
    std::vector<SDL_Rect> changed;
  };
  std::deque<Frame> frames_;  // the newest first
  std::vector<SDL_Rect> joined_;
  FrameDamage merge_;
};

}  // namespace anvil
