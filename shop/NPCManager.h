#pragma once

#include "platform/scene/Component.h"

namespace anvil {

// On every walker of the street: when its walker is put away (deactivated) or destroyed, it
// wipes the walker's visit, so the next spawn starts as a plain walker on the walking layer.
class NPCManager final : public Component {
 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Reset();
};

}  // namespace anvil
