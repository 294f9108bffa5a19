#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace anvil {

// The one instance of a kind that the whole game reaches by name: the game manager, the save
// controller, the item database and the price sheet (components), and the catalogue's list
// manager (owned by the game session). A class uses it as a base and keeps a single place for
// its instance: the first to claim the place keeps it until it gives it up, and tests may put
// their own instance in for a while. The game runs on one thread, so the place needs no lock.
template <class T>
class SingleInstance {
 public:
  // The instance, or none.
  static T* Instance() { return instance_; }

  // Taking and giving up the place. Claim makes `candidate` the instance when there is none
  // (or it is the instance already) and returns true; otherwise the present one stays and
  // Claim returns false. Release empties the place when `holder` has it, else does nothing.
  static bool Claim(T& candidate) {
    if (instance_ && instance_ != &candidate) return false;
    instance_ = &candidate;
    return true;
  }
  static void Release(const T& holder) {
    if (instance_ == &holder) instance_ = nullptr;
  }

  // Puts an instance in the place for the lifetime of the guard, whatever was there, and the
  // previous one back afterwards. Meant for tests.
  class ScopedInstance {
   public:
    explicit ScopedInstance(T& instance) : previous_(instance_) { instance_ = &instance; }
    ~ScopedInstance() { instance_ = previous_; }
    ScopedInstance(const ScopedInstance&) = delete;
    ScopedInstance& operator=(const ScopedInstance&) = delete;

   private:
    T* previous_;
  };

 protected:
  // For components, in Awake: true when `self` is now the instance; false when another one
  // is, and `self`'s object is then on its way out, so a scene loaded again keeps the one
  // already running. The component gives the place up with Release in OnDestroy.
  static bool ClaimInstance(T& self) {
    if (Claim(self)) return true;
    self.scene().Destroy(&self.gameObject());
    return false;
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace anvil
