/*
 * Chooses a sprite's picture from its animator's state and the time spent in it. FrameFor asks
 * FramesOf for the state's frame names, which are looked for among the textures once and then
 * kept, even when none exist.
 */
#include "app/drawers/AnimationFrames.h"

#include <algorithm>
#include <cmath>

#include "app/AsciiCase.h"
#include "app/TextureCache.h"
#include "platform/animation/Animator.h"

namespace anvil {

const std::vector<std::string>& AnimationFrames::FramesOf(const std::string& sprite,
                                                          const std::string& state,
                                                          TextureCache& textures) {
  if (const auto found =
          frames_.find(std::tuple<std::string_view, std::string_view>(sprite, state));
      found != frames_.end()) {
    return found->second;
  }
  const std::string lower = ToLowerAscii(state);
  std::vector<std::string> frames;
  const std::string still = sprite + "_" + lower;
  if (!lower.empty() && textures.Exists(still)) {
    frames.push_back(still);
  } else if (!lower.empty()) {
    // Numbering starts at 1 and ends at the first gap: with _1, _2 and _4 present, the cycle has
    // two frames.
    for (int i = 1; textures.Exists(still + "_" + std::to_string(i)); ++i) {
      frames.push_back(still + "_" + std::to_string(i));
    }
  }
  // Map entries stay in place as others are added, so references given out earlier remain good.
  return frames_.emplace(std::tuple{sprite, state}, std::move(frames)).first->second;
}

const std::string& AnimationFrames::FrameFor(const std::string& sprite, const Animator& animator,
                                             TextureCache& textures) {
  const std::vector<std::string>& frames = FramesOf(sprite, animator.CurrentState(), textures);
  if (frames.empty()) return sprite;
  // Negative time counts as 0, as the cast needs. With 4 frames, 0.6 s gives step 4, which wraps
  // round to the first.
  const auto step =
      static_cast<std::size_t>(std::floor(std::max(0.0f, animator.StateTime()) * kFramesPerSecond));
  return frames[step % frames.size()];
}

}  // namespace anvil
