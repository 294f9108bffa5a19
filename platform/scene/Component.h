#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace anvil {

class Engine;
class GameObject;
class Scene;
class TriggerVolume;
struct Transform;

// The base of every behaviour attached to a scene object. The scene calls the life-cycle
// hooks: Awake once when the object is first live, OnEnable/OnDisable as it becomes active or
// inactive, Start before its first frame, Update every frame, FixedUpdate every physics step,
// the trigger hooks when volumes meet, and OnDestroy when it goes. Components hold plain
// non-owning pointers to each other, set when the scene is built.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // Where the component lives.
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;

  // Enabling. A disabled component gets no frame or physics calls.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // Whether it is live: OnEnable has run and OnDisable has not (while its scene loads, a
  // component may be active and enabled and not yet live).
  bool isLive() const { return live_; }

  // Resumable routines owned by this component. They stop when the component's object is
  // deactivated or destroyed; a stopped routine never resumes.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 protected:
  // Life-cycle hooks, called by the scene.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*deltaTime*/) {}
  virtual void FixedUpdate(float /*fixedDeltaTime*/) {}
  virtual void OnTriggerEnter(TriggerVolume& /*other*/) {}
  virtual void OnTriggerStay(TriggerVolume& /*other*/) {}
  virtual void OnTriggerExit(TriggerVolume& /*other*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;

  // Whether a kind of component has an Update or FixedUpdate of its own: the scene calls only
  // those that have, each frame and each physics step. Where its hook cannot be named from here
  // (declared protected or private by the kind or a base of it) it is one of its own; only the
  // hook that does nothing, the one declared here, can be named as this class's.
  template <class T>
  static constexpr bool TakesFrames() {
    if constexpr (requires { &T::Update; }) {
      return !std::is_same_v<decltype(&T::Update), void (Component::*)(float)>;
    } else {
      return true;
    }
  }
  template <class T>
  static constexpr bool TakesSteps() {
    if constexpr (requires { &T::FixedUpdate; }) {
      return !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)(float)>;
    } else {
      return true;
    }
  }

  // The kinds of component that searches made every frame look for up the tree (fading groups,
  // canvases, viewports): a kind names itself with a bit of its own in `kSearchedKind`, which
  // the kinds derived from it keep, so that a scene object knows which of them it carries
  // without asking each of its components.
  template <class T>
  static constexpr std::uint32_t SearchedKind() {
    if constexpr (requires { T::kSearchedKind; }) {
      return T::kSearchedKind;
    } else {
      return 0;
    }
  }

  friend class Scene;
  friend class PhysicsWorld;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;            // OnEnable has run and OnDisable has not
  bool takesFrames_ = false;     // in the scene's list of frame calls
  bool takesSteps_ = false;      // in the scene's list of physics steps
  std::uint64_t callOrder_ = 0;  // its place in the scene's creation order
};

}  // namespace anvil
