#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/SequenceHandle.h"

namespace anvil {

class Button;
class GameManager;
class GameObject;
class ItemSlotManager;
class ParticleHandle;
class SpriteRenderer;
class Text;
class UIWindow;
struct MA_Item;

// The enchanting table: raises a weapon's or armour piece's enchantment by one for a number of
// enchant scrolls. The player puts a piece from the inventory into the window's slot, sees the
// offer (the levels, the chance of success, the scrolls it costs and those held), confirms
// after a warning that a failure destroys the piece, and watches the attempt; the scrolls are
// spent either way. Success gives the piece back one level higher and completes the
// enchantment quest of its new level; failure destroys exactly that piece in the grids, the
// record and the held list. The game is saved after every attempt. It opens only from a
// smith level. While a piece is on the table it is out of the grids but still in the record;
// cancelling, closing a window or leaving the station puts it back. One per game scene, built
// by the enchanting table's builder, whose buttons call its handlers.
class EnchantManager : public Component {
 public:
  // The enchant scrolls' material.
  static constexpr const char* kScrollName = "enchant scroll";
  // Past the tables (or for a level they do not list): the chance and the price.
  static constexpr int kFallbackChance = 1;
  static constexpr int kFallbackScrolls = 300;

  // Tuning, set in the scene: the smith level that opens enchanting, and per current
  // enchantment level 0..12 the chance of success in percent and the scrolls an attempt costs.
  int limitUseLevel = 1;
  std::vector<int> chanceProbability;
  std::vector<int> scrollPrice;

  // Set in the scene: the window with the input slot, the info panel and its three areas, the
  // banners, the slots, the texts and the effects.
  GameManager* gameManager = nullptr;
  UIWindow* enchant_Window = nullptr;
  UIWindow* enchantInfo_Panel = nullptr;
  GameObject* enchant_Progress = nullptr;
  GameObject* enchant_Confirm = nullptr;
  GameObject* enchant_Result = nullptr;
  GameObject* enchant_Piece = nullptr;  // the piece and its levels, beside the offer
  GameObject* result_Success = nullptr;
  GameObject* result_Failed = nullptr;
  ItemSlotManager* ItemSlot = nullptr;
  ItemSlotManager* enchantSlot = nullptr;
  ItemSlotManager* resultSlot = nullptr;
  Text* itemName = nullptr;
  Text* currentEnchant = nullptr;
  Text* targetEnchant = nullptr;
  Text* EnchantChance = nullptr;
  Text* scrollPriceText = nullptr;
  Text* scrollHeldText = nullptr;  // the scrolls the player holds, red when too few
  Text* result_EnchantValue = nullptr;
  Text* hintText = nullptr;      // what to do at the table, in one line
  Button* openButton = nullptr;  // the station's button; greyed while a piece is on the table
  ParticleHandle* enchant_Particle_Start = nullptr;
  ParticleHandle* enchant_Particle_End = nullptr;
  SpriteRenderer* runeCircle = nullptr;  // lit while an attempt runs
  std::string runeSprite;
  std::string runeLitSprite;
  float startDelay = 0.5f;  // seconds: before the attempt's effects, its spell, its end
  float spellSeconds = 2.0f;
  float resolveSeconds = 1.0f;

  // State of the current attempt.
  int chance = 0;
  int scrollAmount = 0;
  float randomChance = 0.0f;
  bool isSuccess = false;
  bool isProcessing = false;  // a piece is on the info panel
  bool isEnchanting() const { return isEnchanting_; }

  // Button handlers: the station, the window's continue, the offer's enchant, the
  // confirmation, and cancel and close. GetBackItem says whether nothing is left out of the
  // grids afterwards (false mid-attempt, or when the inventory has no room for the piece).
  void Open_EnchantWindow();
  void Open_EnchantInfoPanel();
  void Open_ConfirmPanel();
  void Enchant();
  bool GetBackItem();
  // Cancel and close: puts the piece back and, when nothing is left out, closes the window
  // and the panel.
  void CloseTable();
  // The player walks away from the table: as closing, unless an attempt runs.
  void LeaveStation();
  // Shows the hint line for the player's level (the station's arrival).
  void RefreshHint();

  // The rules. The chance and price for a piece at level `level`: the table's entry, or the
  // fallback for a level the table does not list.
  static int ChanceFor(const std::vector<int>& table, int level);
  static int ScrollsFor(const std::vector<int>& table, int level);
  // The quest a success from `level` to `level` + 1 completes, if any.
  static std::optional<int> QuestFor(int level);

  // The sounds of the attempt.
  static constexpr const char* kStartSound = "MAGIC_SPELL_Flyby_Whoosh_Airy_Pad_stereo";
  static constexpr const char* kResolveSound =
      "MAGIC_SPELL_Distinct_Thrust_Bright_Pad_Subtle_stereo";
  static constexpr const char* kSuccessSound = "MUSIC_EFFECT_Solo_Xylophone_Positive_12_stereo";
  static constexpr const char* kFailureSound = "MUSIC_EFFECT_Solo_Xylophone_Negative_15_stereo";
  // The hint lines and the offer's texts.
  static constexpr const char* kHintOpen = "Bench_EnchantHint";
  static constexpr const char* kHintLocked = "Bench_EnchantLocked";
  static constexpr const char* kChanceText = "Bench_EnchantChance";
  static constexpr const char* kScrollsText = "Bench_EnchantScrolls";
  static constexpr const char* kHeldText = "Bench_EnchantHeld";

 protected:
  void Update(float deltaTime) override;

 private:
  GameManager* Game() const;
  std::string Translate(const std::string& key) const;
  void PlaySound(const char* sound) const;
  void ShowOffer(const ItemSlotManager& piece);
  bool ReturnPiece(ItemSlotManager& slot);
  void ShowResult();
  void SucceedWith(MA_Item& piece, int grade, int level);
  void DestroyPiece(MA_Item& piece, int grade, int level);
  void LightRuneCircle(bool lit);

  bool isEnchanting_ = false;
  SequenceHandle attempt_;
};

}  // namespace anvil
