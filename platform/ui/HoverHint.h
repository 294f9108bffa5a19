#pragma once

#include "platform/scene/Component.h"

namespace anvil {

class GameObject;
class Selectable;

// Shows a hint while the pointer rests on a widget, for as long as a condition object is
// active: a locked tab says how it is opened, and says nothing once it is open. The hint is
// hidden whenever the widget is not pointed at. Added by the widget factory to locked tabs.
class HoverHint : public Component {
 public:
  Selectable* widget = nullptr;     // set in the scene
  GameObject* hint = nullptr;       // set in the scene
  GameObject* onlyWhile = nullptr;  // the hint shows only while this is active; none: always

  // Whether the hint should be on screen now.
  bool Due() const;

 protected:
  void Update(float deltaTime) override;
  void OnDisable() override;
};

}  // namespace anvil
