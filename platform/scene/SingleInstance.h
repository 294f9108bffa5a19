#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace anvil {

// The one live instance of a component kind the whole game reaches by `T::Instance()` (the
// game manager, the save controller, the item database). The first to wake claims it; a second
// one removes itself with its object, so a scene loaded again keeps the one already running.
// A component uses it as a base beside Component, claims in Awake and gives it up in OnDestroy.
template <class T>
class SingleInstance {
 public:
  static T* Instance() { return instance_; }

 protected:
  // True when `self` is now the instance; false when another one is, and `self`'s object is on
  // its way out.
  static bool ClaimInstance(T& self) {
    if (instance_ && instance_ != &self) {
      self.scene().Destroy(&self.gameObject());
      return false;
    }
    instance_ = &self;
    return true;
  }
  static void ReleaseInstance(const T& self) {
    if (instance_ == &self) instance_ = nullptr;
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace anvil
