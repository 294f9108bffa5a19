/*
 * Runs the recipe list, the making of a piece and the amount chooser from button handlers and two
 * keys. SelectType stores the kind and SelectItem then fills the slots from it; selectSlotNum,
 * checked against listAmount, decides which recipe the info view, the held counts and MakeButton
 * use. A make takes the materials, rolls a grade, adds the piece and shows the result, and
 * CloseResult leads back to the work view. The chooser works apart from this on a source and a
 * target slot, and ends in ConfirmAmount or Cancel_ReturnBack.
 */
#include "crafting/Workstation.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "crafting/GradeRoll.h"
#include "crafting/LoadingImage.h"
#include "crafting/RecipeBook.h"
#include "items/Assign.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/MaterialInfoManager.h"
#include "items/catalogue/MA_ItemList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/services/GameServices.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/SkillManager.h"
#include "progression/TutorialManager.h"
#include "shop/OrderManager.h"

namespace anvil {

namespace {

// An order's mark-up over the sell value while the scene has no orders to ask.
constexpr int kDefaultRewardPercent = 30;
// The making quests: a made piece of rarity Uncommon, Rare, Epic or Legendary completes quest
// 0, 1, 2 or 3.
constexpr int kFirstMakingQuest = 0;

}  // namespace

// Recipe slots and the chooser start hidden, whatever state the scene left them in; PutOnItemList
// later shows just the slots it fills.
void Workstation::Awake() {
  for (GameObject* slot : slotObject) {
    if (slot) slot->SetActive(false);
  }
  if (choosePanel) choosePanel->SetActive(false);
}

void Workstation::OnEnable() { shownFrame_ = engine().frameCount(); }

void Workstation::Update(float /*deltaTime*/) {
  ShowHeldCounts();
  // A key press stays readable for its whole frame, so the frame recorded in OnEnable is skipped.
  if (engine().frameCount() == shownFrame_) return;
  const Input& keys = engine().input();
  if (!keys.GetKeyDown(KeyCode::Space) && !keys.GetKeyDown(KeyCode::Return)) return;
  // Another window on top keeps Space and Return for itself. With windowBack unset the keys do
  // nothing here.
  if (!windowBack || BackAction::Topmost(engine()) != windowBack) return;
  // One press does one thing: the else keeps it from making a piece and closing its result in the
  // same frame.
  if (work_window && work_window->activeInHierarchy()) {
    MakeButton();
  } else if (makingScreen && makingScreen->content && makingScreen->content->activeInHierarchy()) {
    CloseResult();
  }
}

GameManager* Workstation::Game() const {
  return gameManager ? gameManager : GameManager::Instance();
}

// Null until a game manager with a data controller exists, so callers bring their own defaults,
// such as level 1 or 0 grading points.
PlayerData* Workstation::Record() const {
  GameManager* game = Game();
  return game && game->dataController ? &game->dataController->playerData : nullptr;
}

Localization* Workstation::Texts() const {
  GameManager* game = Game();
  return game ? game->services.localization : nullptr;
}

std::string Workstation::Translate(const std::string& key) const {
  Localization* texts = Texts();
  return texts ? texts->Translate(key) : key;
}

int Workstation::HeldCount(const std::string& material) const {
  const ItemDatabase* database = ItemDatabase::Instance();
  return database ? database->GetAmountItem(material) : 0;
}

// ---- kinds and the list ------------------------------------------------------------------

void Workstation::SelectType(int num) {
  // SelectItem reads this ID, so the kind has to be stored before the list is filled.
  ID = num;
  if (!listScrollRect) return;
  ScrollView* list = listScrollRect;
  TweenManager& tweens = engine().Tweens();
  // A scroll still running from an earlier pick would fight this one over the offset, so it ends
  // first. SetTarget below lets the next call find this tween.
  tweens.KillTweensOf(list);
  tweens
      .To([list] { return list->contentOffset(); },
          [list](Vector2 offset) { list->SetContentOffset(offset); }, Vector2{}, scrollTime)
      .SetTarget(list);
}

// Rebuilds the list from ID alone; the flag is not read. An unknown kind or a missing list leaves
// the view empty and listAmount at 0, which also keeps MakeButton from making anything.
void Workstation::SelectItem(bool /*selected*/) {
  // Every slot is emptied as well as hidden, so no recipe of the kind shown before stays
  // behind a hidden slot for Make to find.
  for (std::size_t i = 0; i < itemSlot.size(); ++i) {
    if (i < slotObject.size() && slotObject[i]) slotObject[i]->SetActive(false);
    if (itemSlot[i]) itemSlot[i]->Unassign();
  }
  listAmount = 0;
  selectSlotNum = 0;
  const std::optional<RecipeBook::Kind> kind = RecipeBook::KindOf(ID);
  ItemDatabase* database = ItemDatabase::Instance();
  MA_ItemList* list = nullptr;
  if (kind && database) list = kind->weapons ? database->_WeaponList : database->_ArmorList;
  if (!list) {
    ClearInfo();
    MarkSelected(-1);
    return;
  }
  PutOnItemList(*list, static_cast<int>(kind->type));
}

void Workstation::PutOnItemList(MA_ItemList& list, int type) {
  listAmount = 0;
  const PlayerData* record = Record();
  const int level = record ? record->level : 1;
  GameManager* game = Game();
  const auto atLimit = [game](int skill) { return game && game->SkillAtLimit(skill); };
  const std::vector<MA_Item*> recipes =
      RecipeBook::Recipes(list, static_cast<EquipmentType>(type), level, atLimit);
  // Recipes beyond the last slot are left out: 14 recipes for 12 slots show the first 12.
  if (recipes.size() > itemSlot.size()) {
    spdlog::warn("the workstation's list has {} slots for {} recipes; the rest are not shown",
                 itemSlot.size(), recipes.size());
  }
  for (MA_Item* recipe : recipes) {
    const std::size_t at = static_cast<std::size_t>(listAmount);
    // Slots fill without gaps, so the indexes below listAmount are exactly the filled ones. A null
    // slot ends the list early, since a hole would break that rule.
    if (at >= itemSlot.size() || !itemSlot[at]) break;
    if (at < slotObject.size() && slotObject[at]) slotObject[at]->SetActive(true);
    itemSlot[at]->Assign(recipe, 1);
    ++listAmount;
  }
  // Has to follow the loop, because LoadOrderInfo shows nothing while listAmount is 0.
  LoadOrderInfo(itemSlot.empty() ? nullptr : itemSlot[0]);
  selectSlotNum = 0;
  MarkSelected(listAmount > 0 ? 0 : -1);
}

void Workstation::LoadItem(int num) {
  // Bounded by listAmount as well as the slot vector, so picking a slot past the shown recipes
  // changes nothing.
  if (num < 0 || num >= listAmount || static_cast<std::size_t>(num) >= itemSlot.size()) return;
  LoadOrderInfo(itemSlot[static_cast<std::size_t>(num)]);
  selectSlotNum = num;
  MarkSelected(num);
}

// Redraws the kept selection with fresh counts, as after a make has used up materials, and then
// tells the tutorial.
void Workstation::RefreshInfo() {
  if (selectSlotNum >= 0 && static_cast<std::size_t>(selectSlotNum) < itemSlot.size()) {
    LoadOrderInfo(itemSlot[static_cast<std::size_t>(selectSlotNum)]);
  } else {
    ClearInfo();
  }
  ReachTutorial(TutorialManager::kWorkstationOpenedLine);
}

void Workstation::ReachTutorial(int line) const {
  if (GameManager* game = Game(); game && game->tutorialManager) {
    game->tutorialManager->Resume(line);
  }
}

void Workstation::ClearInfo() {
  if (selectedItemName) selectedItemName->SetText("");
  for (GameObject* row : mat_Object) {
    if (row) row->SetActive(false);
  }
  price.Clear();
}

// A null slot, an empty slot and an empty list all end in ClearInfo, so callers need not check
// first.
void Workstation::LoadOrderInfo(ItemSlotManager* slot) {
  const MA_Item* item = slot ? slot->GetInfo() : nullptr;
  if (!item || listAmount == 0) {
    ClearInfo();
    return;
  }
  const Stats& stats = item->itemStats;
  for (int line = 1; line <= 3; ++line) {
    const std::size_t row = static_cast<std::size_t>(line - 1);
    const bool used = stats.MaterialAmount(line) != 0;
    if (mat_Object[row]) mat_Object[row]->SetActive(used);
    if (!used && line != 1) continue;
    const std::string& name = stats.MaterialName(line);
    if (material_Name[row]) material_Name[row]->SetText(Translate(name));
    if (material_Have[row]) material_Have[row]->SetText(std::to_string(HeldCount(name)));
    if (material_Need[row]) material_Need[row]->SetText(std::to_string(stats.MaterialAmount(line)));
  }
  if (selectedItemName) selectedItemName->SetText(Translate(item->itemName));
  GameManager* game = Game();
  const int percent =
      game && game->orderManager ? game->orderManager->rewardPercent : kDefaultRewardPercent;
  // The sell value plus the reward percentage, rounded down: at 30 percent a sell value of 155
  // gives 1.3 * 155 = 201.5, so 201 is passed on.
  const float offered =
      (static_cast<float>(percent) * 0.01f + 1.0f) * static_cast<float>(item->sellValue);
  currency = OrderManager::TransCurrency(static_cast<int>(std::floor(offered)));
  price.Show(currency);
}

// Called on each Update, so it leaves early unless a listed recipe is selected, and rewrites a
// held count just when the number differs. Names and needed amounts are left to LoadOrderInfo.
void Workstation::ShowHeldCounts() const {
  // Goods bought, sold or thrown away while the workstation is open change what it shows.
  if (!work_window || !work_window->activeInHierarchy() || selectSlotNum < 0 ||
      selectSlotNum >= listAmount || static_cast<std::size_t>(selectSlotNum) >= itemSlot.size()) {
    return;
  }
  const MA_Item* item = itemSlot[static_cast<std::size_t>(selectSlotNum)]->GetInfo();
  if (!item) return;
  for (int line = 1; line <= 3; ++line) {
    Text* have = material_Have[static_cast<std::size_t>(line - 1)];
    if (!have || item->itemStats.MaterialAmount(line) == 0) continue;
    const std::string held = std::to_string(HeldCount(item->itemStats.MaterialName(line)));
    if (have->text() != held) have->SetText(held);
  }
}

// At most one mark stays on; -1 matches no index and so clears them all.
void Workstation::MarkSelected(int slot) const {
  for (std::size_t i = 0; i < selectionMarks.size(); ++i) {
    if (selectionMarks[i]) selectionMarks[i]->SetActive(static_cast<int>(i) == slot);
  }
}

// ---- making ------------------------------------------------------------------------------

int Workstation::GridCount(const std::string& material) const {
  // Grids are numbered from 1. Stacks of 5 in one grid and 3 in another give 8; the material check
  // keeps out other goods of the same name.
  GameManager* game = Game();
  int total = 0;
  for (int grid = 1; game && grid <= kInventoryGrids; ++grid) {
    const Assign* slots = game->Grid(grid);
    if (!slots) continue;
    for (const ItemSlotManager* slot : slots->slots) {
      const MA_Item* shown = slot ? slot->GetInfo() : nullptr;
      if (shown && shown->itemName == material && shown->IsMaterial()) total += slot->item_Amount;
    }
  }
  return total;
}

// Lines with amount 0 are skipped, so a recipe that needs no materials passes.
bool Workstation::MaterialsHeld(const MA_Item& item) const {
  for (int line = 1; line <= 3; ++line) {
    const int amount = item.itemStats.MaterialAmount(line);
    if (amount == 0) continue;
    const std::string& name = item.itemStats.MaterialName(line);
    // Pieces waiting in another station's slot are still held but no longer in the grids;
    // only what the grids hold can be taken.
    if (HeldCount(name) < amount || GridCount(name) < amount) return false;
  }
  return true;
}

// Does not check stock itself, so MaterialsHeld must have passed for the same recipe. A material
// name the database does not know is passed over.
void Workstation::TakeMaterials(const MA_Item& item) const {
  GameManager* game = Game();
  ItemDatabase* database = ItemDatabase::Instance();
  if (!game || !database) return;
  for (int line = 1; line <= 3; ++line) {
    const int amount = item.itemStats.MaterialAmount(line);
    if (amount == 0) continue;
    MA_Item* material = database->GetMaterialByItemName(item.itemStats.MaterialName(line));
    if (material) game->RemoveItem(material, amount, true, material->grade);
  }
}

// Checks room in the inventory, then a shown recipe, then its materials. Nothing is taken until
// all three hold, so a refused make leaves the materials untouched.
void Workstation::MakeButton() {
  GameManager* game = Game();
  // With no recipe on show there is nothing to make, whatever a hidden slot may hold.
  const bool recipeShown = listAmount > 0 && selectSlotNum >= 0 && selectSlotNum < listAmount &&
                           static_cast<std::size_t>(selectSlotNum) < itemSlot.size();
  if (!game) return;
  if (!game->CheckInventoryEmpty()) {
    game->Notification(Noti::FullInventory);
  } else if (recipeShown) {
    // GetItemWithGrade reads selectedItem, so it is set before the roll.
    selectedItem = itemSlot[static_cast<std::size_t>(selectSlotNum)]->GetInfo();
    if (selectedItem && !MaterialsHeld(*selectedItem)) {
      game->Notification(Noti::Deficient_Material);
    } else if (selectedItem) {
      if (work_window) work_window->SetActive(false);
      if (makingScreen) {
        // Update closes the result by key just while this content is active, so hiding it first
        // means a press during the making screen closes nothing.
        if (makingScreen->content) makingScreen->content->SetActive(false);
        makingScreen->gameObject().SetActive(true);
      }
      if (result_window) result_window->SetActive(true);
      TakeMaterials(*selectedItem);
      const int made = GetItemWithGrade();
      CountDownToAd();
      // This slot is for display; the piece itself was added inside GetItemWithGrade. Assign takes
      // no grade, so the grade is written after it.
      if (resultSlot) {
        resultSlot->Assign(selectedItem, 1);
        resultSlot->grade = made;
      }
      StartLight();
    }
  }
  HideMaterialPanel();
}

// Rolls the grade, shows it, adds the piece and updates the make count and quests in one go, so a
// second call makes a second piece. Without a game or a selected recipe it returns grade C and
// adds nothing.
int Workstation::GetItemWithGrade() {
  GameManager* game = Game();
  const PlayerData* record = Record();
  if (!game || !selectedItem) return GradeRoll::kGradeC;
  // A skill list too short to hold the grading skill counts as 0 points instead of being read out
  // of bounds.
  const int points =
      record && record->skillSet.size() > static_cast<std::size_t>(GradeRoll::kGradingSkill)
          ? record->skillSet[GradeRoll::kGradingSkill]
          : 0;
  const int limit = game->skillManager ? game->skillManager->LimitOf(GradeRoll::kGradingSkill) : -1;
  Random fallback(0);
  Random& random = game->services.random ? *game->services.random : fallback;
  const int value = GradeRoll::GradeOf(GradeRoll::Roll(random, points, limit));
  grade = std::string(GradeRoll::Letter(value));
  // Indexed by the grade value, so the order has to stay C, B, A, S: 0 picks the C colour and 3
  // the S colour.
  const std::array<Color, 4> colors = {grade_C_Color, grade_B_Color, grade_A_Color, grade_S_Color};
  const Color color = colors[static_cast<std::size_t>(value)];
  if (gradeValueText) {
    gradeValueText->SetText(grade);
    gradeValueText->color = color;
  }
  if (gradeRewardText) {
    gradeRewardText->SetTextKey("UI_Workstation_Reward_" + grade);
    gradeRewardText->color = color;
  }
  game->AddItem(selectedItem, 1, value, true, 0, kAnySlot);
  // The piece is counted the moment it is added, however soon the result is closed.
  CountMade();
  const int quality = static_cast<int>(selectedItem->Quality);
  // Rarities below Uncommon complete no quest, and a quest already achieved is not achieved again.
  if (quality >= static_cast<int>(ItemQuality::Uncommon)) {
    const int quest = kFirstMakingQuest + quality - static_cast<int>(ItemQuality::Uncommon);
    if (!game->QuestAchieved(quest)) game->AchieveQuest(quest);
  }
  return value;
}

void Workstation::CountMade() const {
  PlayerData* record = Record();
  if (!record) return;
  // The count stops at INT_MAX, as going past it would be signed overflow. The achievement is
  // looked up from the new count, so the raise comes first.
  if (record->productionNum < INT_MAX) ++record->productionNum;
  const std::string_view achievement = LoadingImage::AchievementAt(record->productionNum);
  GameManager* game = Game();
  if (achievement.empty() || !game || !game->services.gameServices) return;
  game->services.gameServices->UnlockAchievement(achievement, [](const Status&) {});
}

// A missing preference starts at the interval. With an interval of 3, three makes store 2, 1 and
// 0; the fourth finds 0, sets 3 again and shows the ad.
void Workstation::CountDownToAd() const {
  GameManager* game = Game();
  PreferenceStore* prefs = game ? game->services.preferences : nullptr;
  if (!prefs) return;
  const int left = prefs->GetInt(kRewardAdsKey, game->adsInterval);
  if (left != 0) {
    prefs->SetInt(kRewardAdsKey, left - 1);
    return;
  }
  prefs->SetInt(kRewardAdsKey, game->adsInterval);
  game->ShowInterstitialAd();
}

void Workstation::StartLight() {
  if (!backLight) return;
  TweenManager& tweens = engine().Tweens();
  tweens.KillTweensOf(backLight);
  // The loop count of -1 repeats without end, and linear easing keeps the speed even across the
  // joins. At the default 180 degrees in 10 seconds the light needs 20 seconds for a full turn.
  tweens.Rotate(*backLight, backLightRot, backLightTurnTime, RotateMode::Full)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental)
      .SetTarget(backLight);
}

void Workstation::StopRotatingLight() {
  if (!backLight) return;
  engine().Tweens().KillTweensOf(backLight);
  // Killing the tween leaves the light at the angle it had reached, so it is turned back for the
  // next result.
  backLight->transform.localEulerAngles = Vector3{};
}

void Workstation::HideMaterialPanel() const {
  GameManager* game = Game();
  MaterialInfoManager* panel = game ? game->materialInfo : nullptr;
  if (panel && panel->IsShown()) panel->gameObject().SetActive(false);
}

// The tutorial hears the grade line before RefreshInfo sends the opened line. RefreshInfo also
// shows the counts left after the make.
void Workstation::CloseResult() {
  StopRotatingLight();
  if (makingScreen) makingScreen->CloseWindow();
  ReachTutorial(TutorialManager::kGradeSeenLine);
  ShowWorkView();
  RefreshInfo();
}

// Works from either view: a result still open has its light stopped and its screen closed before
// the windows are switched.
void Workstation::ShowWorkView() {
  if (result_window && result_window->activeSelf()) {
    StopRotatingLight();
    if (makingScreen) makingScreen->CloseWindow();
  }
  if (result_window) result_window->SetActive(false);
  if (makingScreen) {
    if (makingScreen->content) makingScreen->content->SetActive(false);
    makingScreen->gameObject().SetActive(true);
  }
  if (work_window) work_window->SetActive(true);
}

// ---- the amount chooser --------------------------------------------------------------------

void Workstation::AttachMaterialSlot(ItemSlotManager* slot) {
  // The slot is stored even when null, which just forgets the earlier one. Otherwise its drops
  // reach the chooser through the handler set below.
  material_ItemSlot = slot;
  if (!slot) return;
  slot->m_AbleMultiItem = true;
  slot->materialHandler = this;
}

// The smaller of stack and skill points, but at least 1: a stack of 12 with 5 points allows 5, and
// 0 points still allow 1.
int Workstation::ChooserMaximum() const {
  const PlayerData* record = Record();
  const int stack = material_Item ? material_Item->item_Amount : 1;
  const int points =
      record && record->skillSet.size() > static_cast<std::size_t>(kMultiMaterialSkill)
          ? record->skillSet[kMultiMaterialSkill]
          : 1;
  return std::max(1, std::min(stack, points));
}

void Workstation::ChooseMultiMaterial() {
  if (choosePanel) choosePanel->SetActive(true);
  const MA_Item* item = material_Item ? material_Item->GetInfo() : nullptr;
  if (chooseItemName) chooseItemName->SetText(item ? Translate(item->itemName) : std::string());
  if (!chooseSlider) return;
  chooseSlider->SetWholeNumbers(true);
  // The range comes before the value, so that 1 is set against this stack's limits and not the
  // previous one's.
  chooseSlider->SetRange(1.0f, static_cast<float>(ChooserMaximum()));
  chooseSlider->SetValue(1.0f);
  ShowChooserValue();
}

void Workstation::ChooseMaterialFor(ItemSlotManager& source, ItemSlotManager& target) {
  material_Item = &source;
  material_ItemSlot = &target;
  ChooseMultiMaterial();
}

void Workstation::ShowChooserValue() const {
  if (sliderCurrentText && chooseSlider) {
    sliderCurrentText->SetText(std::to_string(static_cast<int>(chooseSlider->value())));
  }
}

void Workstation::Material_Plus() {
  // The maximum is the one set when the chooser opened; ConfirmAmount checks the stack again.
  if (!chooseSlider || chooseSlider->value() >= chooseSlider->maxValue()) return;
  chooseSlider->SetValue(chooseSlider->value() + 1.0f);
  ShowChooserValue();
}

void Workstation::Material_Minus() {
  if (!chooseSlider || chooseSlider->value() <= 1.0f) return;
  chooseSlider->SetValue(chooseSlider->value() - 1.0f);
  ShowChooserValue();
}

void Workstation::ChooseAmount(int /*a*/) { ShowChooserValue(); }

// The panel closes whether or not anything could be moved.
void Workstation::ConfirmAmount() {
  GameManager* game = Game();
  MA_Item* item = material_Item ? material_Item->GetInfo() : nullptr;
  // The stack is read again: only what its slot still holds can be taken.
  if (game && item && material_ItemSlot && chooseSlider) {
    // The upper bound is held at 1 or more because std::clamp needs it not to be below the lower
    // one. A slider at 4 over a stack shrunk to 2 gives 2.
    const int amount = std::clamp(static_cast<int>(chooseSlider->value()), 1,
                                  std::max(1, material_Item->item_Amount));
    material_ItemSlot->Assign(item, amount);
    game->RemoveItem(item, amount, false, kAnyGrade);
  }
  CloseChooser();
}

// Returns the goods waiting in the target slot to the inventory. AddItem gets its item and amount
// from that slot, so Unassign has to come after it.
void Workstation::Cancel_ReturnBack() {
  GameManager* game = Game();
  if (game && material_ItemSlot && material_ItemSlot->IsAssigned()) {
    MA_Item* item = material_ItemSlot->GetInfo();
    game->AddItem(item, material_ItemSlot->item_Amount, item->grade, false, 0, kAnySlot);
    material_ItemSlot->Unassign();
  }
  CloseChooser();
}

void Workstation::CloseChooser() const {
  if (choosePanel) choosePanel->SetActive(false);
}

}  // namespace anvil
