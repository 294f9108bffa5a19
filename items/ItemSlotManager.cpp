/*
 * Holds one displayed item and carries out what clicks and drags do to it. Filling goes through
 * Assign, which first empties the slot with Unassign; that resets count, grade and enchantment, so
 * the drop methods copy grade and enchantment over afterwards. OnDrop runs on the receiving slot,
 * picks one DropOn method by the slot's state and flags, and reports a refusal through
 * OnAssignFailed, while OnEndDrag runs on the dragged slot for the trash and the grid tabs. The
 * slots share the onTooltip flag, and those without their own box share the game manager's
 * tooltip.
 */
#include "items/ItemSlotManager.h"

#include <spdlog/spdlog.h>

#include <array>
#include <optional>
#include <utility>

#include "core/DataController.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "items/Assign.h"
#include "items/MaterialSlotHandler.h"
#include "items/MercenaryEquipHandler.h"
#include "items/MercenaryWeaponRule.h"
#include "items/SellSlotHandler.h"
#include "items/catalogue/MA_Item.h"
#include "platform/audio/AudioManager.h"
#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TooltipBox.h"

namespace anvil {

bool ItemSlotManager::onTooltip = false;

namespace {

constexpr const char* kClickSound = "UI_Click";
constexpr int kMultiMaterialSkill = 3;
constexpr int kMultiMaterialSkillPoints = 2;

// Indexed by item quality, as is kRarityFrames, so both tables need the same order.
constexpr std::array<const char*, 6> kQualityColors = {"9d9d9dff", "ffffffff", "1eff00ff",
                                                       "0070ffff", "a335eeff", "ff8000ff"};
// Indexed by grade, from 0 for C to 3 for S.
constexpr std::array<const char*, 4> kGradeMarks = {
    ": <color=#8c4a46>C</color>", ": <color=#668199>B</color>", ": <color=#4fd672>A</color>",
    ": <color=#d6b64f>S</color>"};
// Indexed by mercenary class number, so the order must match those numbers; the first picture also
// serves any number out of range.
constexpr std::array<const char*, 9> kMercenaryPictures = {
    "UI/C_Knight",    "UI/C_Warrior",   "UI/C_Barbarian", "UI/C_Paladin", "UI/C_Archer",
    "UI/C_WhiteMage", "UI/C_BlackMage", "UI/C_Summoner",  "UI/C_Healer"};
constexpr std::array<const char*, 6> kRarityFrames = {
    "art/ui/slot_rarity_0_poor", "art/ui/slot_rarity_1_common", "art/ui/slot_rarity_2_uncommon",
    "art/ui/slot_rarity_3_rare", "art/ui/slot_rarity_4_epic",   "art/ui/slot_rarity_5_legendary"};

void Show(Graphic* graphic, bool shown) {
  if (graphic) graphic->SetEnabled(shown);
}

// Returns 0 without save data or for an index outside skillSet, so a skill that cannot be looked
// up counts as having no points.
int SkillPoints(int skill) {
  const DataController* saves = DataController::Instance();
  if (!saves || skill < 0 || static_cast<std::size_t>(skill) >= saves->playerData.skillSet.size()) {
    return 0;
  }
  return saves->playerData.skillSet[static_cast<std::size_t>(skill)];
}

}  // namespace

void ItemSlotManager::Start() {
  // An item may have been assigned before Start runs, and its icon must then stay visible.
  if (!IsAssigned()) Show(iconImage, false);
  if (!gameManager) gameManager = GameManager::Instance();
  if (!targetCanvas) targetCanvas = Canvas::FindTagged(scene());
}

// The slot can be used before Start has cached the manager, so the live instance is the fallback.
GameManager* ItemSlotManager::Manager() const {
  return gameManager ? gameManager : GameManager::Instance();
}

TooltipBox* ItemSlotManager::Tooltip() const {
  if (tooltipBox) return tooltipBox;
  const GameManager* game = Manager();
  return game && game->toolTip ? game->toolTip->GetComponent<TooltipBox>() : nullptr;
}

// Prefers the game manager's localization, then the one on the enclosing canvas; with neither,
// Translate returns the key itself.
Localization* ItemSlotManager::Texts() const {
  if (const GameManager* game = Manager(); game && game->services.localization) {
    return game->services.localization;
  }
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  return canvas ? canvas->localization : nullptr;
}

std::string ItemSlotManager::Translate(const std::string& key) const {
  const Localization* texts = Texts();
  return texts ? texts->Translate(key) : key;
}

std::string ItemSlotManager::TranslateOr(const std::string& key,
                                         const std::string& fallback) const {
  const Localization* texts = Texts();
  if (!texts || !texts->HasText(texts->CurrentLanguage(), key)) return fallback;
  return texts->Translate(key);
}

std::string ItemSlotManager::StatLine(const char* key, int value) const {
  return Localization::Fill(Translate(key), "{value}", std::to_string(value));
}

std::string ItemSlotManager::MercenaryPicture(int mercenaryClass) {
  if (mercenaryClass < 0 || static_cast<std::size_t>(mercenaryClass) >= kMercenaryPictures.size()) {
    return kMercenaryPictures[0];
  }
  return kMercenaryPictures[static_cast<std::size_t>(mercenaryClass)];
}

std::string ItemSlotManager::QualityColor(int quality) {
  if (quality < 0 || static_cast<std::size_t>(quality) >= kQualityColors.size()) {
    return kQualityColors[0];
  }
  return kQualityColors[static_cast<std::size_t>(quality)];
}

// ---- what the slot shows ------------------------------------------------------------------

bool ItemSlotManager::IsAssigned() const { return m_MyCustomInfo != nullptr; }

// A null info returns before anything is cleared. Otherwise Unassign runs first and the new item
// is stored after it, or it would be wiped again. Only a material takes the given amount; any
// other item keeps the count of 1 that Unassign set. onAssign fires before callers copy grade and
// enchantment, so its listeners see both as 0.
bool ItemSlotManager::Assign(MA_Item* info, int amount) {
  if (!info) return false;
  Unassign();
  ShowIcon(*info);
  if (info->IsMaterial()) {
    item_Amount = amount;
    if (amount_Text) {
      amount_Text->SetText(std::to_string(item_Amount));
      Show(amount_Text, true);
    }
  } else {
    Show(amount_Text, false);
  }
  m_MyCustomInfo = info;
  if (itemName) itemName->SetTextKey(info->itemName);
  if (itemDescription) itemDescription->SetTextKey(info->explanation);
  ShowRarity(info);
  onAssign.Invoke(*this);
  return true;
}

bool ItemSlotManager::Assign(SlotBase* source) {
  const auto* slot = dynamic_cast<const ItemSlotManager*>(source);
  // The count passed is this slot's own, not the source's, and it goes by value, so the Unassign
  // inside does not change it.
  return slot && Assign(slot->GetInfo(), item_Amount);
}

void ItemSlotManager::ShowIcon(const MA_Item& info) {
  if (!iconImage) return;
  iconImage->sprite =
      isMercenary ? MercenaryPicture(static_cast<int>(info.mercenaryClass)) : info.itemIcon;
  iconImage->SetEnabled(true);
}

void ItemSlotManager::ShowRarity(const MA_Item* info) {
  if (!rarityFrame) return;
  // A negative quality becomes a very large number in this cast, so the upper bound check hides
  // the frame for it too.
  const auto quality = info ? static_cast<std::size_t>(info->Quality) : 0;
  if (!info || quality >= kRarityFrames.size()) {
    rarityFrame->SetEnabled(false);
    return;
  }
  rarityFrame->sprite = kRarityFrames[quality];
  rarityFrame->SetEnabled(true);
}

// Also tells the handlers: an armour or weapon slot refreshes the mercenary panel with no item,
// and a sell slot syncs its currencies to 0. Since Assign calls this first, these calls and
// onUnassign happen on every successful assignment too, even into an empty slot.
void ItemSlotManager::Unassign() {
  SlotBase::Unassign();
  m_MyCustomInfo = nullptr;
  item_Amount = 1;
  Show(amount_Text, false);
  if (itemName) itemName->SetText({});
  if (itemDescription) itemDescription->SetText({});
  grade = 0;
  enchantment = 0;
  ShowRarity(nullptr);
  if ((isOnlyArmor || isOnlyWeapon) && mercenaryPanel) mercenaryPanel->RefreshInfo(nullptr, false);
  onUnassign.Invoke(*this);
  if (m_SellSlot && sellHandler) sellHandler->SyncCurrencies(0);
}

void ItemSlotManager::DecreaseItem(int amount) {
  // Taking 2 from 5 leaves 3; taking 5 or 7 from 5 empties the slot instead of leaving 0 or less.
  if (item_Amount - amount != 0 && amount <= item_Amount) {
    item_Amount -= amount;
    UpdateAmount();
  } else {
    Unassign();
  }
}

void ItemSlotManager::UpdateAmount() {
  if (amount_Text) amount_Text->SetText(std::to_string(item_Amount));
}

std::vector<ItemSlotManager*> ItemSlotManager::GetSlots() const {
  return scene().root().GetComponentsInChildren<ItemSlotManager>();
}

// ---- the tooltip --------------------------------------------------------------------------

void ItemSlotManager::OnClick(PointerButton button) {
  if (!IsAssigned() || button != PointerButton::Left) return;
  onClick.Invoke(*this);
  if (tooltipEnabled && !onTooltip && !m_onToolTip) {
    onTooltip = true;
    m_onToolTip = true;
    OnTooltip(true);
  } else if (tooltipEnabled && !onTooltip && m_onToolTip) {
    // HideTooltip lowers only the shared flag, so this slot's own can still be up while no tooltip
    // is open; the click then opens it again.
    onTooltip = true;
    OnTooltip(true);
  } else if (tooltipEnabled && onTooltip && !m_onToolTip) {
    // The open tooltip belongs to another slot, so it is hidden and this slot's is shown instead.
    m_onToolTip = true;
    OnTooltip(false);
    OnTooltip(true);
  } else {
    // Reached when both flags are up, so a second click closes the tooltip, and also by a slot
    // with tooltips turned off.
    onTooltip = false;
    m_onToolTip = false;
    OnTooltip(false);
  }
}

void ItemSlotManager::HideTooltip() {
  OnTooltip(false);
  onTooltip = false;
}

void ItemSlotManager::OnTooltip(bool show) {
  TooltipBox* box = Tooltip();
  if (!box) return;
  if (!show) {
    box->Hide();
    return;
  }
  // BuildTooltip dereferences the item and relies on this check.
  if (!m_MyCustomInfo) return;
  box->Clear();
  box->width = TooltipBox::kItemTooltipWidth;
  BuildTooltip(*box);
  box->AnchorTo(gameObject().WorldRect());
  box->Show();
}

void ItemSlotManager::BuildTooltip(TooltipBox& box) const {
  const MA_Item& item = *m_MyCustomInfo;
  const int quality = static_cast<int>(item.Quality);
  const std::string hex = QualityColor(quality);
  const std::string name = Translate(item.itemName);
  // An enchantment of 3 puts "+3 " before the name; 0 adds nothing.
  const std::string plus = enchantment >= 1 ? "+" + std::to_string(enchantment) + " " : "";
  box.SetTitle("<color=#" + hex + ">" + plus + name + "</color>");
  box.AddSpacer();
  // The catalogue keeps its own words; the tooltip says them in the player's language.
  box.AddColumnLine(TranslateOr("ItemType_" + item.Type, item.Type),
                    TranslateOr("ItemSubtype_" + item.Subtype, item.Subtype), "ItemAttribute");
  if (item.sort == MA_Item::kSortWeapon) {
    box.AddColumnLine(StatLine("Tooltip_Damage", item.itemStats.damage), {}, "ItemAttribute");
  } else if (item.sort == MA_Item::kSortArmor) {
    box.AddColumnLine(StatLine("Tooltip_Armor", item.itemStats.armor), {}, "ItemAttribute");
  }
  box.AddSpacer();
  if (item.IsEquipment()) {
    const Stats& stats = item.itemStats;
    for (const auto& [value, key] :
         {std::pair{stats.strength, "Tooltip_Strength"},
          std::pair{stats.dexterity, "Tooltip_Dexterity"},
          std::pair{stats.charisma, "Tooltip_Charisma"}, std::pair{stats.increaseHP, "Tooltip_HP"},
          std::pair{stats.increaseMP, "Tooltip_MP"}}) {
      if (value > 0) box.AddLine(StatLine(key, value), "ItemStat");
    }
    box.AddSpacer();
    if (grade >= 0 && static_cast<std::size_t>(grade) < kGradeMarks.size()) {
      box.AddLine(Translate("Grade") + kGradeMarks[static_cast<std::size_t>(grade)],
                  "ItemAttribute");
    }
    box.AddSpacer();
  }
  // Quality counts from 0 but the text keys count from 1: quality 2 reads "Quality_3".
  if (quality >= 0 && quality <= static_cast<int>(ItemQuality::Legendary)) {
    box.AddLine(Translate("Quality") + ": <color=#" + hex + ">" +
                    Translate("Quality_" + std::to_string(quality + 1)) + "</color>",
                "ItemAttribute");
  }
  if (item.smithLevel > 0) {
    box.AddLine(Translate("Blacksmith Level") + std::to_string(item.smithLevel), "ItemAttribute");
  }
  if (!item.Description.empty()) {
    box.AddSpacer();
    box.AddLine(item.Description, "ItemDescription");
  }
}

// ---- dropping -----------------------------------------------------------------------------

void ItemSlotManager::OnDrop(SlotBase* source) {
  auto* dragged = dynamic_cast<ItemSlotManager*>(source);
  // Recorded before the checks, so sourceItem changes even when the drop is refused.
  sourceItem = dragged ? dragged->GetInfo() : nullptr;
  if (!dragged || !dragged->IsAssigned() || !dragged->dragAndDropEnabled || !isActiveAndEnabled() ||
      !dragAndDropEnabled) {
    return;
  }
  bool placed = false;
  // An occupied slot is handled before its kind is looked at, so the methods further down run only
  // on an empty receiver.
  if (IsAssigned()) {
    placed = DropOnFilled(*dragged);
  } else if (isOnlyArmor && !isOnlyWeapon) {
    placed = DropOnArmorSlot(*dragged);
  } else if (isOnlyWeapon && !isOnlyArmor) {
    placed = DropOnWeaponSlot(*dragged);
  } else if (isOnlyArmor && isOnlyWeapon) {
    placed = false;
  } else if (m_SellSlot) {
    placed = DropOnSellSlot(*dragged);
  } else if (m_AbleMultiItem) {
    placed = DropOnMaterialSlot(*dragged);
  } else {
    placed = DropOnFree(*dragged);
  }
  if (!placed) OnAssignFailed(dragged);
}

bool ItemSlotManager::DropOnFilled(ItemSlotManager& source) {
  // A static receiver keeps its item. A static source is copied and keeps its own; otherwise both
  // slots must agree, and the source performs the swap with this slot as its target.
  if (isStatic) return false;
  if (source.isStatic) return Assign(&source);
  if (source.CanSwapWith(this) && CanSwapWith(&source)) return source.PerformSlotSwap(this);
  return false;
}

bool ItemSlotManager::DropOnArmorSlot(ItemSlotManager& source) {
  MA_Item* item = source.GetInfo();
  // Refusing before anything changes leaves the piece in the source slot.
  if (!mercenaryPanel || item->sort != MA_Item::kSortArmor) return false;
  if (!Assign(&source)) return false;
  grade = source.grade;
  enchantment = source.enchantment;
  // Has to follow Assign, whose inner Unassign has just refreshed the panel with no item.
  mercenaryPanel->RefreshInfo(item, false);
  source.Unassign();
  return true;
}

bool ItemSlotManager::DropOnWeaponSlot(ItemSlotManager& source) {
  MA_Item* item = source.GetInfo();
  if (!mercenaryPanel || item->sort != MA_Item::kSortWeapon) return false;
  const int mercenaryClass = mercenaryPanel->SelectedMercenaryClass();
  const std::optional<Noti> mismatch = MercenaryWeaponRule::MismatchMessage(mercenaryClass);
  // A class without a mismatch message is refused here, with no notification and before Suits is
  // asked.
  if (!mismatch) return false;
  if (!MercenaryWeaponRule::Suits(mercenaryClass, item->EquipType)) {
    if (GameManager* game = Manager()) game->Notification(*mismatch);
    return false;
  }
  if (!Assign(&source)) return false;
  grade = source.grade;
  enchantment = source.enchantment;
  mercenaryPanel->RefreshInfo(item, true);
  source.Unassign();
  return true;
}

bool ItemSlotManager::DropOnSellSlot(ItemSlotManager& source) {
  if (m_AbleMultiItem || !sellHandler || !sellHandler->TakesGoods()) return false;
  MA_Item* item = source.GetInfo();
  // Goods the vendor pays nothing for (the rune) are not for sale.
  if (item->sellValue <= 0) return false;
  sellHandler->SetSellItem(&source);
  // A stack of two or more stays in the source slot here and is left to ChooseMultiSell; a single
  // piece moves at once.
  if (source.item_Amount >= 2) {
    sellHandler->ChooseMultiSell();
    return true;
  }
  // The piece keeps its grade and enchantment while it waits in the sell slot.
  if (ItemSlotManager* sellSlot = sellHandler->SellItemSlot()) {
    sellSlot->Assign(item);
    sellSlot->grade = source.grade;
    sellSlot->enchantment = source.enchantment;
  }
  // Has to follow the sell slot's Assign, because the Unassign inside it can sync the currencies
  // to 0.
  sellHandler->SyncCurrencies(item->sellValue);
  source.Unassign();
  return true;
}

bool ItemSlotManager::DropOnMaterialSlot(ItemSlotManager& source) {
  if (!materialHandler) return false;
  materialHandler->SetMaterialItem(&source);
  MA_Item* item = source.GetInfo();
  ItemSlotManager* materialSlot = materialHandler->MaterialItemSlot();
  // A single unit moves and empties the source. For a stack, enough skill points open the choice
  // of several; otherwise one unit is taken, so 5 becomes 4 and the material slot gets 1.
  if (source.item_Amount == 1) {
    if (materialSlot) materialSlot->Assign(item);
    source.Unassign();
  } else if (SkillPoints(kMultiMaterialSkill) >= kMultiMaterialSkillPoints) {
    materialHandler->ChooseMultiMaterial();
  } else {
    source.item_Amount -= 1;
    source.UpdateAmount();
    if (materialSlot) materialSlot->Assign(item);
  }
  return true;
}

bool ItemSlotManager::DropOnFree(ItemSlotManager& source) {
  // A limited slot takes one unit from a stack: of 5, the source keeps 4. The count is set to 1
  // first because Assign(&source) shows this slot's own count.
  if (limit_Amount && source.item_Amount != 1) {
    item_Amount = 1;
    source.item_Amount -= 1;
    source.UpdateAmount();
    return Assign(&source);
  }
  const bool placed = Assign(&source);
  // Assign has shown this slot's old count, so a stack of 7 needs its count copied and the text
  // redrawn. Count, grade and enchantment must be read before source.Unassign resets them.
  item_Amount = source.item_Amount;
  UpdateAmount();
  grade = source.grade;
  enchantment = source.enchantment;
  if (source.mercenaryPanel && source.isOnlyArmor) source.mercenaryPanel->ClearStoredArmor();
  if (source.mercenaryPanel && source.isOnlyWeapon) source.mercenaryPanel->ClearStoredWeapon();
  if (!placed) return false;
  if (!source.isStatic) source.Unassign();
  return true;
}

bool ItemSlotManager::CanSwapWith(const SlotBase* target) const {
  // A mercenary's weapon or armour slot swaps with nothing: a piece goes on it only through
  // its own rules, and comes off it only into a free slot.
  if (isOnlyArmor || isOnlyWeapon) return false;
  return target && target != this && dynamic_cast<const ItemSlotManager*>(target) != nullptr;
}

bool ItemSlotManager::PerformSlotSwap(SlotBase* target) {
  auto* other = dynamic_cast<ItemSlotManager*>(target);
  if (!other) return false;
  // Nothing moves, but true makes OnDrop treat the drop as handled, so OnAssignFailed is not
  // called.
  if (other->limit_Amount || other->m_SellSlot) return true;
  // Slots share the catalogue's definition objects, so equal pointers mean the same material: 3
  // dragged onto 4 gives 7 and empties this slot.
  if (other->GetInfo() == GetInfo() && GetInfo() && GetInfo()->IsMaterial()) {
    other->item_Amount += item_Amount;
    other->UpdateAmount();
    Unassign();
    return true;
  }
  struct Piece {
    MA_Item* item;
    int amount, grade, enchantment;
  };
  // Both sides are copied before either changes, since the first take overwrites the other slot.
  const Piece mine{GetInfo(), item_Amount, grade, enchantment};
  const Piece theirs{other->GetInfo(), other->item_Amount, other->grade, other->enchantment};
  const auto take = [](ItemSlotManager& slot, const Piece& piece) {
    const bool placed = slot.Assign(piece.item, piece.amount);
    // Set after Assign, which resets grade and enchantment and ignores the amount of anything but
    // a material.
    slot.item_Amount = piece.amount;
    slot.grade = piece.grade;
    slot.enchantment = piece.enchantment;
    slot.UpdateAmount();
    return placed;
  };
  const bool otherPlaced = take(*other, mine);
  const bool minePlaced = take(*this, theirs);
  return otherPlaced && minePlaced;
}

// ---- the end of a drag --------------------------------------------------------------------

void ItemSlotManager::OnEndDrag(const PointerEventData& eventData) {
  if (IsPointerOverSelf(eventData)) return;
  const GameObject* under = eventData.hitObject;
  if (!under) return;
  if (under->name == kTrashName) {
    OnThrowAway();
    return;
  }
  const int grid = GridOfTab(under->tag);
  if (grid != 0) MoveToGrid(grid);
}

int ItemSlotManager::GridOfTab(const std::string& tag) {
  const std::string_view prefix = kGridTabTagPrefix;
  // Accepts the prefix plus exactly one digit from 1 to 3: a final 2 gives 2, while 4 or 12 gives
  // 0, which OnEndDrag takes as no tab.
  if (tag.size() != prefix.size() + 1 || tag.compare(0, prefix.size(), prefix) != 0) return 0;
  const char number = tag.back();
  return number >= '1' && number <= '3' ? number - '0' : 0;
}

void ItemSlotManager::MoveToGrid(int grid) {
  GameManager* game = Manager();
  if (!game || !IsAssigned()) return;
  // Qualified because plain Assign here names the member functions, not the grid type.
  anvil::Assign* target = game->Grid(grid);
  if (!target || (target->m_Container && target->m_Container->activeSelf())) return;
  if (!game->GridTabUsable(grid)) return;
  MA_Item* item = GetInfo();
  // A full grid still takes a material that passes CheckItemStock; anything else raises the notice
  // and stays in this slot.
  if (target->IsFull() && !(item->IsMaterial() && target->CheckItemStock(item, 1))) {
    game->Notification(Noti::FullInventory);
    return;
  }
  // Has to come before Unassign, which resets the count, grade and enchantment passed here.
  target->AssignItem(item, item_Amount, grade, false, enchantment, 0, kAnySlot);
  Unassign();
  if (game->services.audio) game->services.audio->Play(kClickSound);
}

// ---- throwing away ------------------------------------------------------------------------

void ItemSlotManager::OnThrowAway() {
  if (!throwAwayEnabled) return;
  // The slot is not emptied here; it is handed to the game manager for confirmation.
  if (GameManager* game = Manager()) game->Noti_ConfirmDeleteItem(this);
}

}  // namespace anvil
