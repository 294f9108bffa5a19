/*
 * Links a component to its object, scene and engine, and handles its enabling and its routines.
 * SetEnabled touches liveness only when the scene is loaded and the object is active in its
 * hierarchy; otherwise it changes the flag and notes the change. Routines go to the engine's
 * scheduler with this component as owner, which is how StopAllRoutines finds them.
 */
#include "platform/scene/Component.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace anvil {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform; }

Scene& Component::scene() const { return owner_->scene(); }

Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (owner_) owner_->scene().NoteChange(*owner_);
  if (!owner_ || !scene().loaded() || !owner_->activeInHierarchy()) return;
  if (enabled_) {
    scene().Wake(*this);
  } else if (live_) {
    // Cleared before the hook runs, so isLive() already answers false inside OnDisable.
    live_ = false;
    scene().NoteAsleep(*this);
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !owner_->destroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Like the engine we model, a routine cannot start on an object that is not live.
  if (!owner_ || !owner_->activeInHierarchy() || owner_->destroyed()) return {};
  return engine().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { engine().Routines().Stop(handle); }

void Component::StopAllRoutines() { engine().Routines().StopAllOf(this); }

}  // namespace anvil
