#pragma once

#include <array>
#include <string>

#include "crafting/CameraShake.h"
#include "crafting/ShapeTable.h"
#include "crafting/TutorialSeam.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace anvil {

class Button;
class GameManager;
class GameObject;
class Image;
class ItemSlotManager;
class ParticleHandle;
class SelectMaterialPanel;
class Slider;
class Text;
class UIWindow;
class OptionManager;
struct MA_Item;

// The anvil: an ingot from the material panel is laid on it, the shapes its table allows come
// up (each with the part it makes and its own progress bar), and each hammer blow adds to the
// chosen shape's bar (more with the hammering skill) until it is full and the part can be
// taken. The blow is a swing of the hammer, with sparks, its sound and a camera shake when the
// options allow it; the hammer button rests while the hammer is on its way down. Cancel gives
// an ingot back as long as no shape has been chosen. Wired by the anvil's builder.
class Hammer : public Component {
 public:
  static constexpr const char* kClingSound = "Hammer_Cling";
  static constexpr const char* kCompleteSound = "Hammer_Complete";

  // Scene settings.
  float touchPoint = 5.0f;
  float hammeringSpeedTime = 0.15f;
  float afterImpact = 0.3f;  // seconds the hammer rests on the iron
  float shake_CameraDur = 0.5f;
  float shake_CameraStr = 3.0f;
  int shake_CameraVib = 10;
  float shake_CameraRan = 90.0f;
  float highlightFade = 0.3f;

  // Set in the scene.
  GameManager* gameManager = nullptr;
  SelectMaterialPanel* selectMatPanel = nullptr;
  GameObject* hammer = nullptr;
  GameObject* hitIron = nullptr;
  std::array<GameObject*, ShapeTable::kShapes> formedObj{};
  std::array<ItemSlotManager*, 2> resultSlot{};
  UIWindow* resultPanel = nullptr;
  GameObject* UI = nullptr;
  std::array<Slider*, ShapeTable::kShapes> slider{};
  std::array<GameObject*, ShapeTable::kShapes> btn{};
  std::array<Image*, ShapeTable::kShapes> btnImage{};
  std::array<Image*, ShapeTable::kShapes> partIcon{};  // the part each shape makes of this ingot
  std::array<Text*, ShapeTable::kShapes> partName{};
  Button* hammer_Button = nullptr;
  GameObject* getButton = nullptr;
  GameObject* cancelButton = nullptr;
  ParticleHandle* sparkEffect = nullptr;
  GameObject* mainCamera = nullptr;
  OptionManager* optionManager = nullptr;  // found in the scene when unset
  Text* hintText = nullptr;
  int station = -1;  // the anvil's camera station: leaving it gives an unhammered ingot back
  Vector3 hammerSetRot{0.0f, 0.0f, 0.0f};  // the hammer's angles at impact
  TutorialSeam tutorial;

  // State.
  MA_Item* resultItem = nullptr;
  MA_Item* materialItem = nullptr;
  Vector3 hammerDefaultPos;
  Vector3 hammerDfaultRot;
  int selectNum = 0;
  bool isReady = false;
  bool isReadyMatter = false;
  bool startHammering = false;
  bool isSelected = false;
  bool isHammering = false;

  // Button handlers: the anvil, the material panel's hammer button, the shape buttons, the
  // hammer, the Get button, Cancel.
  void ReadyHammering();
  void SelectMaterialButton();
  void SelectType(int type);
  void HammeringButton();
  void GetTheFormed();
  void CancelButton();

  // Whether Cancel gives the ingot back now: one lies on the anvil, unhammered and with no
  // shape chosen.
  bool CanCancel() const;

 protected:
  void Awake() override;
  void Update(float deltaTime) override;

 private:
  void Set();
  void ShowParts(int ingot);
  void SetValue(Slider& bar);
  void Initialize();
  void ShakeCamera();
  void RefreshHammerButton() const;
  void ShowHint();
  void Hint(const std::string& key);

  CameraShake shake_;
};

}  // namespace anvil
