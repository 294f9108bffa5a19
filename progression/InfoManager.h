#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace anvil {

class LevelManager;
class Text;

// The level-info popup of the HUD's level badge: how far the smith is through the level, as a
// percentage, and the reputation. When shown it springs open to its full size; when hidden it
// shrinks to nothing at once. Built with the level badge.
class InfoManager : public Component {
 public:
  // Scene settings and references.
  float duration = 0.5f;  // seconds the popup takes to spring open
  LevelManager* levelManager = nullptr;
  Text* expValueText = nullptr;
  Text* reputationValueText = nullptr;
  Vector3 originScale = Vector3::One();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace anvil
