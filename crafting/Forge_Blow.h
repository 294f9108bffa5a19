#pragma once

#include <string>

#include "crafting/HeatRule.h"
#include "crafting/TutorialSeam.h"
#include "platform/math/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace anvil {

class Animator;
class Button;
class Forge_Pot;
class GameManager;
class GameObject;
class ParticleHandle;
class SelectMaterialPanel;
class Slider;
class SpriteRenderer;
class Text;
struct MA_Item;

// The furnace's bellows: it opens the material panel for ore, melts what the melt button
// confirms, and turns each tap into heat against the fire's cooling until the bar is full and
// the metal rises; when the pot has poured it, a tap on the poured metal gives one ingot for
// each piece of ore melted. The fire grows with the heat and its sound follows it. Holds the
// pot (Forge_Pot), which holds it back; both are wired by the furnace's builder.
class Forge_Blow : public Component {
 public:
  static constexpr int kFirstOre = 18;
  static constexpr int kLastOre = 26;
  static constexpr int kIngotOffset = 290;
  // The ingot a piece of ore melts into; 0 for anything but ore.
  static int IngotOf(int ore);

  static constexpr const char* kFireSound = "Forge_Fire_Sound";
  static constexpr const char* kBlowSound = "Forge_Blow_Sound";

  // Scene settings.
  float touchPoint = 0.05f;
  float dropPoint = 0.03f;
  float limitSlideValue = 0.95f;
  float coolingInterval = 0.5f;  // seconds between cooling steps
  float riseDuration = 1.0f;     // seconds the molten metal takes to rise

  // Set in the scene.
  Forge_Pot* _Pot = nullptr;
  GameManager* gameManager = nullptr;
  SelectMaterialPanel* selectMatPanel = nullptr;
  GameObject* bar = nullptr;
  Slider* slider = nullptr;
  Animator* blowAnim = nullptr;
  GameObject* fireImage = nullptr;
  Button* thisButton = nullptr;
  Button* forgePotButton = nullptr;
  GameObject* liquid = nullptr;
  ParticleHandle* fireEffect = nullptr;
  Text* hintText = nullptr;  // the line that says what to do next
  int station = -1;  // the furnace's camera station: leaving a cold furnace gives its ore back
  SpriteRenderer* bellows = nullptr;  // the painted bellows, pressed for a moment by each tap
  std::string bellowsPressed;         // its picture while pressed
  float pressTime = 0.15f;
  Vector3 liquidTransPos;  // where the molten metal rises to
  TutorialSeam tutorial;

  // State.
  bool done = false;
  bool onDrop = false;
  bool isReady = false;
  int materialNum = 0;
  int materialAmount = 0;
  MA_Item* materialItem = nullptr;
  Vector3 liquidDefaultPos;

  // Button handlers: the bellows, the material panel's melt button, the poured metal.
  void Blow();
  void MeltButton();
  void GetIngotButton();

  // Called by the pot when it pours: the furnace goes cold and empty.
  void Initialize();
  // Writes the line that says what to do next, by the furnace's state.
  void ShowHint();

  // The rule the heat follows, with the bar's own top.
  HeatRule Rule() const;

 protected:
  void Awake() override;
  void Update(float deltaTime) override;

 private:
  Routine SlowDownValue();
  void GetIngot();
  void GiveOreBack();
  void ScaleFire(float heat) const;
  void PressBellows();
  float SkillBonus() const;
  void Hint(const std::string& key);

  std::string bellowsOpen_;  // the bellows' resting picture
};

}  // namespace anvil
