#include "app/ShownFrames.h"

namespace anvil {

void ShownFrames::Shown(const std::vector<SDL_Rect>& changed) {
  if (frames_.size() == kRemembered) frames_.pop_back();
  frames_.push_front({.whole = false, .changed = changed});
}

void ShownFrames::ShownWhole() {
  if (frames_.size() == kRemembered) frames_.pop_back();
  frames_.push_front({.whole = true, .changed = {}});
}

const std::vector<SDL_Rect>* ShownFrames::Since(int age) {
  if (age <= 0 || static_cast<std::size_t>(age) > frames_.size()) return nullptr;
  if (age == 1) return frames_.front().whole ? nullptr : &frames_.front().changed;
  joined_.clear();
  for (int i = 0; i < age; ++i) {
    const Frame& frame = frames_[static_cast<std::size_t>(i)];
    if (frame.whole) return nullptr;
    joined_.insert(joined_.end(), frame.changed.begin(), frame.changed.end());
  }
  // Spans of several frames overlap: joined into one set of band spans, each pixel is copied once.
  return &merge_.Spans(joined_);
}

}  // namespace anvil
