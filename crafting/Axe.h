#pragma once

#include <string>

#include "crafting/AxeMarker.h"
#include "crafting/CameraShake.h"
#include "crafting/TutorialSeam.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace anvil {

class Button;
class GameManager;
class GameObject;
class ItemSlotManager;
class OptionManager;
class ParticleHandle;
class SelectMaterialPanel;
class Slider;
class Text;
class UIWindow;
struct MA_Item;

// The chopping block: a tree log from the material panel goes on the block, a marker sweeps
// along a bar (narrower with the woodcutting skill, standing in the centre at its limit) and
// the axe swings when the player strikes: a hit inside the centre window on the first swing
// splits the log into two wood, a miss gives a branch and one more swing, whose hit gives one
// wood and whose miss a second branch. Each swing is taken once. Wired by the chopping
// block's builder.
class Axe : public Component {
 public:
  static constexpr int kOakTree = 47;
  static constexpr int kMapleTree = 49;
  static constexpr int kEbonyTree = 50;
  static constexpr int kOakWood = 307;
  static constexpr int kMapleWood = 354;
  static constexpr int kEbonyWood = 355;
  static constexpr int kBranches = 46;
  static constexpr const char* kSuccessSound = "Axe_Success";
  static constexpr const char* kFailedSound = "Axe_Failed";

  // Scene settings.
  float swingSpeedTime = 0.5f;
  float sliderMoveTime = 2.75f;  // seconds of one sweep of the marker
  float sliderMin = 40.0f;
  float sliderMax = 60.0f;
  float resultDelay = 1.0f;  // seconds the outcome shows before the goods come
  float shake_CameraDur = 0.5f;
  float shake_CameraStr = 3.0f;
  int shake_CameraVib = 10;
  float shake_CameraRan = 90.0f;
  float hitAngle = 0.0f;     // the axe's angle at a hit
  float missAngle = -37.0f;  // and at a miss
  Color successColor{0.35f, 0.85f, 0.35f, 1.0f};
  Color failedColor{0.9f, 0.3f, 0.25f, 1.0f};

  // Set in the scene.
  GameManager* gameManager = nullptr;
  SelectMaterialPanel* selectPanel = nullptr;
  UIWindow* resultPanel = nullptr;
  ItemSlotManager* resultSlot_1 = nullptr;
  ItemSlotManager* resultSlot_2 = nullptr;
  GameObject* axe = nullptr;
  GameObject* axeResting = nullptr;  // the axe left in the block between strikes
  GameObject* log = nullptr;
  GameObject* logHalf_1 = nullptr;
  GameObject* logHalf_2 = nullptr;
  Button* thisButton = nullptr;
  GameObject* axe_Canvas = nullptr;
  Slider* slider = nullptr;
  Text* result_Text = nullptr;
  Text* hintText = nullptr;
  int station = -1;  // the block's camera station: leaving it gives an unsplit log back
  ParticleHandle* impactEffect = nullptr;
  GameObject* mainCamera = nullptr;
  OptionManager* optionManager = nullptr;  // found in the scene when unset
  TutorialSeam tutorial;

  // State.
  MA_Item* oakTree = nullptr;
  MA_Item* mapleTree = nullptr;
  MA_Item* ebonyTree = nullptr;
  MA_Item* oakWood = nullptr;
  MA_Item* mapleWood = nullptr;
  MA_Item* ebonyWood = nullptr;
  MA_Item* oakTreeBranches = nullptr;
  Vector3 axe_defaultPos, axe_defaultRot, axe_swingRot;
  Vector3 logHalf_1_defaultPos, logHalf_2_defaultPos, logHalf_1_defaultRot, logHalf_2_defaultRot;
  Vector3 resultText_defaultPos;
  bool isReady = false;
  bool isOnMaterial = false;
  int chance = 0;
  int whichItem = 0;

  // Button handlers: the chopping block and the axe button, the material panel's axe button.
  void SwingAxe();
  void SelectMaterial();

  // The marker's sweep for the smith's woodcutting skill now.
  AxeMarker::Sweep CurrentSweep() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float deltaTime) override;

 private:
  void InitParam();
  void CheckInventory(MA_Item* wood);
  void CheckMaterial();
  void GetStart(MA_Item* tree);
  void Swing();
  void HitEffect();
  void HitResult();
  void MissResult();
  void Initialize();
  void TakeUpAxe(bool raised);
  void StartMarker();
  void StopMarker();
  void ResultText(const std::string& key, const Color& color);
  MA_Item* WoodOf(const MA_Item* tree) const;
  MA_Item* Wood() const;
  MA_Item* Tree() const;
  void GiveLogBack();
  void ShowResult(MA_Item* first, int firstAmount, MA_Item* second, int secondAmount);
  void Give(MA_Item* item, int amount) const;
  void SetAxeButton(bool on) const;
  void ShowHint();

  TweenHandle marker_;
  CameraShake shake_;
};

}  // namespace anvil
