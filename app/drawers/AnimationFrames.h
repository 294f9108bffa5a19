#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace anvil {

class Animator;
class TextureCache;

// Picks the picture a sprite with an animator shows. The sprite names the character's frame
// set ("art/characters/villager_farmer/villager_farmer"); the animator's current state picks
// the frames: "<set>_<state>" for a still state ("Idle" shows ..._idle), or "<set>_<state>_1",
// "_2", … for a cycle ("Walk" steps through ..._walk_1 to ..._walk_4 at 8 frames a second of
// the state's time). A state without frames shows the sprite itself. Which files exist is
// looked up once per set and state. Used by the world sprite drawer.
class AnimationFrames {
 public:
  static constexpr float kFramesPerSecond = 8.0f;

  const std::string& FrameFor(const std::string& sprite, const Animator& animator,
                              TextureCache& textures);

 private:
  const std::vector<std::string>& FramesOf(const std::string& sprite, const std::string& state,
                                           TextureCache& textures);

  // By sprite and state; looked up without copying either.
  std::map<std::tuple<std::string, std::string>, std::vector<std::string>, std::less<>> frames_;
};

}  // namespace anvil
