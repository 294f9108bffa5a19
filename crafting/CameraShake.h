#pragma once

#include "platform/tween/TweenHandle.h"

namespace anvil {

class GameManager;
class GameObject;
class OptionManager;

// The camera's shake at a hammer blow or an axe swing, when the options' camera-shake switch
// is on: the main camera shakes around where it stands and comes back there. Used by Hammer
// and Axe.
struct CameraShake {
  float duration = 0.5f;
  float strength = 3.0f;
  int vibrato = 10;
  float randomness = 90.0f;

  // Shakes `camera` unless the options (found in the camera's scene when `options` is unset)
  // turn camera shake off, or the camera is on its way to another station. A shake still under
  // way ends first, so the camera always comes back to where it stood.
  void Play(GameObject* camera, OptionManager* options, const GameManager* game);

 private:
  TweenHandle last_;  // the shake under way, finished before the next begins
};

}  // namespace anvil
