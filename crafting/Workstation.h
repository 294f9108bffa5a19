#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/MoneyDisplay.h"
#include "items/MaterialSlotHandler.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "shop/Currency.h"

namespace anvil {

class BackAction;
class Button;
class GameManager;
class GameObject;
class ItemSlotManager;
class LoadingImage;
class Localization;
class ScrollView;
class Slider;
class Text;
struct MA_Item;
struct MA_ItemList;
struct PlayerData;

// The workstation, where weapons and armour are assembled from recipes. The player picks an
// equipment kind; the list shows every recipe of that kind the smith's level and skills allow;
// a recipe shows its up to three materials with the counts held and needed and the piece's
// value in an order; Make takes the materials and gives one piece of a rolled grade C, B, A or
// S, shown in the result view after the making screen. It also hosts the amount chooser that
// opens when a stack is dropped on a station's material slot (the furnace's melt slot): the
// slot's drop hands it the stack through MaterialSlotHandler. Seated on the game manager; its
// builder wires every button to the handlers below.
class Workstation : public Component, public MaterialSlotHandler {
 public:
  // Set in the scene: the hub, the two views and the recipe list.
  GameManager* gameManager = nullptr;  // the live game manager when unset
  GameObject* result_window = nullptr;
  GameObject* work_window = nullptr;
  GameObject* contentsOjb = nullptr;
  std::vector<ItemSlotManager*> itemSlot;
  std::vector<Button*> slotButton;
  std::vector<GameObject*> slotObject;
  std::vector<GameObject*> selectionMarks;  // per list slot, shown while it is selected
  ScrollView* listScrollRect = nullptr;
  float scrollTime = 0.5f;

  // Set in the scene: the selected recipe's name, its material rows and its value.
  std::array<GameObject*, 3> mat_Object{};
  Text* selectedItemName = nullptr;
  std::array<Text*, 3> material_Name{};
  std::array<Text*, 3> material_Have{};
  std::array<Text*, 3> material_Need{};
  MoneyDisplay::CoinTexts price;

  // Set in the scene: the result view.
  ItemSlotManager* resultSlot = nullptr;
  GameObject* backLight = nullptr;
  Text* gradeValueText = nullptr;
  Text* gradeRewardText = nullptr;
  LoadingImage* makingScreen = nullptr;
  Color grade_S_Color = Color::White();
  Color grade_A_Color = Color::White();
  Color grade_B_Color = Color::White();
  Color grade_C_Color = Color::White();
  float backLightTurnTime = 10.0f;

  // The amount chooser: the slot a stack came from, the slot it was dropped on, and the panel.
  ItemSlotManager* material_Item = nullptr;
  ItemSlotManager* material_ItemSlot = nullptr;
  GameObject* choosePanel = nullptr;
  Slider* chooseSlider = nullptr;
  Text* sliderCurrentText = nullptr;
  Text* chooseItemName = nullptr;  // names what is being chosen from

  // Set in the scene: the back action of the window the workstation stands in. While that
  // window is the topmost one, Space or Enter makes the selected recipe in the work view and
  // closes the result in the result view.
  const BackAction* windowBack = nullptr;

  // State.
  MA_Item* selectedItem = nullptr;
  Vector3 backLightRot{0.0f, 0.0f, 180.0f};
  Currency currency;
  int ID = 0;
  int selectSlotNum = 0;
  int listAmount = 0;
  std::string grade;

  // The preference that counts the makes left before the next interstitial ad.
  static constexpr const char* kRewardAdsKey = "RewardAds";
  // The skill whose points let a smith take several pieces at once into a material slot.
  static constexpr int kMultiMaterialSkill = 3;

  // Kind buttons and the recipe list.
  void SelectType(int num);
  void SelectItem(bool selected);
  void LoadItem(int num);
  void RefreshInfo();

  // Making, and closing the result view.
  void MakeButton();
  void StopRotatingLight();
  void CloseResult();
  // Back to the work view at once (the station's window was closed).
  void ShowWorkView();

  // A station's material slot: `slot` takes dropped materials through this workstation.
  void AttachMaterialSlot(ItemSlotManager* slot);

  // The amount chooser (the MaterialSlotHandler part is called by the slot's drop).
  void SetMaterialItem(ItemSlotManager* source) override { material_Item = source; }
  void ChooseMultiMaterial() override;
  // The same chooser for another station's material slot: a stack from `source` dropped on
  // `target` (the furnace's melt slot).
  void ChooseMaterialFor(ItemSlotManager& source, ItemSlotManager& target);
  ItemSlotManager* MaterialItemSlot() override { return material_ItemSlot; }
  void Material_Plus();
  void Material_Minus();
  void ChooseAmount(int a);
  void ConfirmAmount();
  void Cancel_ReturnBack();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(float deltaTime) override;

 private:
  GameManager* Game() const;
  PlayerData* Record() const;
  Localization* Texts() const;
  std::string Translate(const std::string& key) const;
  int HeldCount(const std::string& material) const;
  int GridCount(const std::string& material) const;
  void PutOnItemList(MA_ItemList& list, int type);
  void LoadOrderInfo(ItemSlotManager* slot);
  void ClearInfo();
  void ReachTutorial(int line) const;
  void MarkSelected(int slot) const;
  void ShowHeldCounts() const;
  bool MaterialsHeld(const MA_Item& item) const;
  void TakeMaterials(const MA_Item& item) const;
  int GetItemWithGrade();  // the grade rolled
  void CountMade() const;
  void CountDownToAd() const;
  void StartLight();
  void HideMaterialPanel() const;
  void CloseChooser() const;
  int ChooserMaximum() const;
  void ShowChooserValue() const;

  // The key that opened the window is not read again as a make.
  std::uint64_t shownFrame_ = 0;
};

}  // namespace anvil
