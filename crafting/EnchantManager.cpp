/*
 * Runs an enchanting attempt as a chain of button handlers around two slots and two flags.
 * Open_EnchantInfoPanel moves the piece from ItemSlot to enchantSlot and sets isProcessing;
 * ShowOffer then fixes the chance and price that Open_ConfirmPanel and Enchant read later. Enchant
 * spends the scrolls and draws the outcome at once, and its timed sequence plays the effects
 * before ShowResult applies that outcome. Until then isEnchanting_ keeps the piece from being
 * handed back and a second attempt from starting. Pieces go back to the grids through ReturnPiece,
 * which leaves them in their slot when there is no room.
 */
#include "crafting/EnchantManager.h"

#include "core/DataController.h"
#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/animation/ParticleHandle.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"

namespace anvil {

namespace {

// The quests of enchanting: reaching +2 completes quest 12, ... reaching +12 quest 22.
constexpr int kFirstQuestLevel = 1;
constexpr int kLastQuestLevel = 11;
constexpr int kQuestOffset = 11;

// The ink of the scrolls held when there are too few.
constexpr Color kTooFew{0.72f, 0.12f, 0.08f, 1.0f};

// `text` with every "{0}" (and "{1}") replaced.
std::string Fill(std::string text, const std::string& first, const std::string& second = {}) {
  for (const auto& [mark, value] : {std::pair{"{0}", first}, std::pair{"{1}", second}}) {
    // The search resumes behind the inserted value, so a value that itself contains the mark is
    // not expanded again. The 3 below is the length of a mark. Without `second`, a "{1}" is simply
    // removed.
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size())) {
      text.replace(at, 3, value);
    }
  }
  return text;
}

std::string Plus(int level) { return "+" + std::to_string(level); }

void Show(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// ---- the rules ----------------------------------------------------------------------------

int EnchantManager::ChanceFor(const std::vector<int>& table, int level) {
  // With a table of 13 entries, level 12 reads the last one and level 13 falls back; an empty
  // table falls back at every level.
  if (level < 0 || static_cast<std::size_t>(level) >= table.size()) return kFallbackChance;
  return table[static_cast<std::size_t>(level)];
}

int EnchantManager::ScrollsFor(const std::vector<int>& table, int level) {
  if (level < 0 || static_cast<std::size_t>(level) >= table.size()) return kFallbackScrolls;
  return table[static_cast<std::size_t>(level)];
}

// `level` is the level before the success: 0 gives no quest, 1 gives 1 + 11 = 12, 11 gives 22, and
// 12 is past the last.
std::optional<int> EnchantManager::QuestFor(int level) {
  if (level < kFirstQuestLevel || level > kLastQuestLevel) return std::nullopt;
  return level + kQuestOffset;
}

// ---- helpers ------------------------------------------------------------------------------

GameManager* EnchantManager::Game() const {
  return gameManager ? gameManager : GameManager::Instance();
}

std::string EnchantManager::Translate(const std::string& key) const {
  const GameManager* game = Game();
  return game && game->services.localization ? game->services.localization->Translate(key) : key;
}

void EnchantManager::PlaySound(const char* sound) const {
  if (const GameManager* game = Game(); game && game->services.audio) {
    game->services.audio->Play(sound);
  }
}

void EnchantManager::LightRuneCircle(bool lit) {
  if (runeCircle) runeCircle->sprite = lit ? runeLitSprite : runeSprite;
}

void EnchantManager::RefreshHint() {
  if (!hintText) return;
  const GameManager* game = Game();
  // Without save data the level counts as 0, so the locked line shows for any limit of 1 or more.
  const int level = game && game->dataController ? game->dataController->playerData.level : 0;
  if (level < limitUseLevel) {
    hintText->SetText(Fill(Translate(kHintLocked), std::to_string(limitUseLevel)));
  } else {
    hintText->SetTextKey(kHintOpen);
  }
}

void EnchantManager::Update(float /*deltaTime*/) {
  // The two flags are equal only when the button is out of step with the table, so it is redrawn
  // on a change and not every frame.
  if (openButton && openButton->interactable == isProcessing) {
    openButton->interactable = !isProcessing;
    openButton->RefreshVisual();
  }
}

// ---- opening ------------------------------------------------------------------------------

void EnchantManager::Open_EnchantWindow() {
  if (isProcessing) return;
  GameManager* game = Game();
  if (!game) return;
  if (!game->dataController || game->dataController->playerData.level < limitUseLevel) {
    game->Notification(Noti::Limit_Level);
    return;
  }
  if (game->window_Inventory) game->window_Inventory->Show();
  if (enchant_Window) enchant_Window->Show();
}

void EnchantManager::Open_EnchantInfoPanel() {
  if (ItemSlot && ItemSlot->IsAssigned() && enchantSlot) {
    const MA_Item* piece = ItemSlot->GetInfo();
    if (!piece->IsEquipment()) {
      // With no room to give it back it stays in the slot, the window open.
      if (!GetBackItem()) return;
      if (enchant_Window) enchant_Window->Hide();
      if (GameManager* game = Game()) game->Notification(Noti::Disable_Material);
      return;
    }
    isProcessing = true;
    if (enchantInfo_Panel) enchantInfo_Panel->Show();
    Show(enchant_Progress, true);
    Show(enchant_Confirm, false);
    Show(enchant_Result, false);
    Show(enchant_Piece, true);
    // Only ever one piece goes onto the table; the rest of a stack stays in the input slot's
    // source (the slot takes one piece).
    enchantSlot->Assign(ItemSlot->GetInfo(), 1);
    // Grade and enchantment travel separately from Assign and must be copied before the input slot
    // is emptied; ShowOffer reads the level from this slot.
    enchantSlot->grade = ItemSlot->grade;
    enchantSlot->enchantment = ItemSlot->enchantment;
    ItemSlot->Unassign();
    ShowOffer(*enchantSlot);
  }
  if (enchant_Window) enchant_Window->Hide();
}

// Stores the offer as well as showing it: chance and scrollAmount keep these values until the next
// offer, so the attempt uses the very numbers the player saw.
void EnchantManager::ShowOffer(const ItemSlotManager& piece) {
  const int level = piece.enchantment;
  chance = ChanceFor(chanceProbability, level);
  scrollAmount = ScrollsFor(scrollPrice, level);
  const ItemDatabase* database = ItemDatabase::Instance();
  const int held = database ? database->GetAmountItem(kScrollName) : 0;
  if (itemName) itemName->SetTextKey(piece.GetInfo()->itemName);
  if (currentEnchant) currentEnchant->SetText(Plus(level));
  if (targetEnchant) targetEnchant->SetText(Plus(level + 1));
  if (EnchantChance) EnchantChance->SetText(Fill(Translate(kChanceText), std::to_string(chance)));
  if (scrollPriceText) {
    scrollPriceText->SetText(Fill(Translate(kScrollsText), std::to_string(scrollAmount)));
  }
  if (scrollHeldText) {
    scrollHeldText->SetText(Fill(Translate(kHeldText), std::to_string(held)));
    // Holding exactly the price is enough, as in Open_ConfirmPanel; the two tests must agree or
    // the colour would mislead.
    scrollHeldText->color = held >= scrollAmount ? Color{0.24f, 0.15f, 0.09f, 1.0f} : kTooFew;
  }
}

void EnchantManager::Open_ConfirmPanel() {
  // isEnchanting_ needs its own test because isProcessing stays true all through an attempt.
  if (!isProcessing || isEnchanting_ || !enchantSlot || !enchantSlot->IsAssigned()) return;
  Show(enchant_Progress, false);
  const ItemDatabase* database = ItemDatabase::Instance();
  if (database && database->GetAmountItem(kScrollName) >= scrollAmount) {
    Show(enchant_Confirm, true);
    return;
  }
  // With no room to give the piece back, the offer stays up with it.
  if (!GetBackItem()) {
    Show(enchant_Progress, true);
    return;
  }
  if (enchantInfo_Panel) enchantInfo_Panel->Hide();
  if (GameManager* game = Game()) game->Notification(Noti::Deficient_Material);
}

// ---- the attempt --------------------------------------------------------------------------

void EnchantManager::Enchant() {
  // One attempt at a time: a second press while one runs spends nothing.
  if (isEnchanting_ || !enchantSlot || !enchantSlot->IsAssigned()) return;
  GameManager* game = Game();
  ItemDatabase* database = ItemDatabase::Instance();
  if (!game || !database) return;
  isEnchanting_ = true;
  MA_Item* scroll = database->GetMaterialByItemName(kScrollName);
  // Paid before the draw, so a failure costs the same as a success. The number held was checked in
  // Open_ConfirmPanel and is not checked again here.
  if (scroll) game->RemoveItem(scroll, scrollAmount, true, scroll->grade);
  // The percentage is compared as a fraction: at a chance of 35 a draw of 0.2 succeeds and one of
  // 0.5 fails. Without a random source the draw is 1.0, which fails even at a chance of 100.
  randomChance = game->services.random ? game->services.random->Value() : 1.0f;
  isSuccess = randomChance < static_cast<float>(chance) * 0.01f;

  TweenManager& tweens = engine().Tweens();
  // The outcome already stands in isSuccess; the steps below only delay ShowResult, by 0.5 + 2 + 1
  // = 3.5 seconds with the default times.
  attempt_ = tweens.NewSequence();
  attempt_.AppendCallback([this] {
    Show(enchant_Confirm, false);
    if (enchantInfo_Panel) enchantInfo_Panel->Hide();
    // The table itself is in view while the spell works.
    if (GameManager* shop = Game(); shop && shop->window_Inventory) shop->window_Inventory->Hide();
    LightRuneCircle(true);
  });
  attempt_.AppendInterval(startDelay);
  attempt_.AppendCallback([this] {
    PlaySound(kStartSound);
    if (enchant_Particle_Start) enchant_Particle_Start->Play();
  });
  attempt_.AppendInterval(spellSeconds);
  attempt_.AppendCallback([this] {
    PlaySound(kResolveSound);
    if (enchant_Particle_Start) enchant_Particle_Start->Stop();
    if (enchant_Particle_End) enchant_Particle_End->Play();
  });
  attempt_.AppendInterval(resolveSeconds);
  attempt_.AppendCallback([this] { ShowResult(); });
  attempt_.SetTarget(&gameObject());
  attempt_.Play();
}

void EnchantManager::ShowResult() {
  LightRuneCircle(false);
  if (enchantInfo_Panel) enchantInfo_Panel->Show();
  if (GameManager* shop = Game(); shop && shop->window_Inventory) shop->window_Inventory->Show();
  Show(enchant_Result, true);
  Show(enchant_Progress, false);
  Show(enchant_Confirm, false);
  Show(enchant_Piece, false);
  MA_Item* piece = enchantSlot ? enchantSlot->GetInfo() : nullptr;
  if (piece) {
    // Read before either branch runs: SucceedWith raises the slot's level and both branches can
    // empty the slot, while the record still has to be searched by the old grade and level.
    const int grade = enchantSlot->grade;
    const int level = enchantSlot->enchantment;
    if (isSuccess) {
      SucceedWith(*piece, grade, level);
    } else {
      DestroyPiece(*piece, grade, level);
    }
  }
  isEnchanting_ = false;
  // A piece that found no room is still in enchantSlot, so isProcessing stays on, the station's
  // button stays off, and CloseTable can try the return again.
  isProcessing = enchantSlot && enchantSlot->IsAssigned();
  // Saved last, so that the save holds the spent scrolls together with what became of the piece.
  if (GameManager* game = Game()) game->Save();
}

void EnchantManager::SucceedWith(MA_Item& piece, int grade, int level) {
  Show(result_Success, true);
  Show(result_Failed, false);
  const int raised = level + 1;
  GameManager* game = Game();
  // The held list keeps one object per kind of goods; the record keeps this very piece.
  if (ItemDatabase* database = ItemDatabase::Instance())
    database->SetEnchant(&piece, grade, raised);
  if (game && game->dataController)
    game->dataController->EnchantPiece(piece.ID, grade, level, raised);
  // Must be raised before ReturnPiece below, which passes the slot's enchantment to AddItem;
  // otherwise the piece would go back at its old level.
  enchantSlot->enchantment = raised;
  if (resultSlot) {
    resultSlot->Assign(&piece, 1);
    resultSlot->grade = grade;
    resultSlot->enchantment = raised;
  }
  if (result_EnchantValue) result_EnchantValue->SetText(Plus(raised));
  PlaySound(kSuccessSound);
  // Back into the grids; with no room there it waits on the table until there is.
  ReturnPiece(*enchantSlot);
  // `level` is still the old level, as QuestFor expects. The QuestAchieved test keeps later
  // successes at the same level from completing the quest again.
  if (const std::optional<int> quest = QuestFor(level);
      quest && game && !game->QuestAchieved(*quest)) {
    game->AchieveQuest(*quest);
  }
}

// The grids need no change here, since the piece left them on its way to the table. The record is
// given the exact grade and level, so that a like piece at another level is not the one removed.
void EnchantManager::DestroyPiece(MA_Item& piece, int grade, int level) {
  Show(result_Failed, true);
  Show(result_Success, false);
  // Whatever grade the shared catalogue object last carried: one of its pieces goes.
  if (ItemDatabase* database = ItemDatabase::Instance()) database->DeleteItem(&piece, 1, kAnyGrade);
  if (GameManager* game = Game(); game && game->dataController) {
    game->dataController->DeletePiece(piece.ID, grade, level);
  }
  if (resultSlot) resultSlot->Unassign();
  if (result_EnchantValue) result_EnchantValue->SetText({});
  PlaySound(kFailureSound);
  enchantSlot->Unassign();
}

// ---- giving back --------------------------------------------------------------------------

bool EnchantManager::ReturnPiece(ItemSlotManager& slot) {
  GameManager* game = Game();
  // Nothing to give back counts as success, so that callers can go on to close their windows.
  if (!game || !slot.IsAssigned()) return true;
  MA_Item* item = slot.GetInfo();
  const bool room = game->CheckInventoryEmpty() || (item->IsMaterial() && game->CheckStock(item));
  if (!room) {
    game->Notification(Noti::FullInventory);
    return false;
  }
  // The slot is emptied only after AddItem has read it, and stays full when there is no room, so
  // the piece is not lost between slot and grids.
  game->AddItem(item, slot.item_Amount, slot.grade, false, slot.enchantment);
  slot.Unassign();
  return true;
}

bool EnchantManager::GetBackItem() {
  // Mid-attempt the piece stays on the table.
  if (isEnchanting_) return false;
  bool back = true;
  // The input slot goes first; the table's slot is tried only when the input slot is empty.
  if (ItemSlot && ItemSlot->IsAssigned()) {
    back = ReturnPiece(*ItemSlot);
  } else if (enchantSlot && enchantSlot->IsAssigned()) {
    back = ReturnPiece(*enchantSlot);
  }
  isProcessing = !back;
  return back;
}

void EnchantManager::CloseTable() {
  if (!GetBackItem()) return;
  if (enchant_Window) enchant_Window->Hide();
  if (enchantInfo_Panel) enchantInfo_Panel->Hide();
}

void EnchantManager::LeaveStation() {
  if (isEnchanting_) return;
  CloseTable();
}

}  // namespace anvil
