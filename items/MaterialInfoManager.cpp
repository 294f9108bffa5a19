/*
 * Uses the panel's own x position as its record of which order it shows: SetPosition moves the
 * panel to an order display's x, and ShownSide and RefreshAmount compare the two again to find the
 * side. SetPosition writes name and rows through ShowRecipe; after that Update goes through
 * RefreshAmount, which rewrites just the held counts. Switching the object on and off drives the
 * scale through OnEnable and OnDisable.
 */
#include "items/MaterialInfoManager.h"

#include <string>

#include "items/ItemDatabase.h"
#include "items/catalogue/MA_Item.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"

namespace anvil {

namespace {

constexpr int kLeftPosition = 1;
constexpr int kRows = 3;

void SetNumber(Text* text, int value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

bool MaterialInfoManager::IsShown() const { return gameObject().activeSelf(); }

void MaterialInfoManager::SetPosition(int pos) {
  const int side = pos == kLeftPosition ? 0 : 1;
  GameObject* anchor = orderItem[static_cast<std::size_t>(side)];
  if (!anchor) return;
  const MA_Item* item = orderedItem ? orderedItem(side) : nullptr;
  if (!item) {
    // A side without an order closes the panel only if the panel stands at that side; one open at
    // the other order stays up.
    if (IsShown() && ShownSide() == side) gameObject().SetActive(false);
    return;
  }
  const float anchorX = anchor->WorldPosition().x;
  if (IsShown()) {
    // Compared before the panel is moved below. An equal x is a second tap, so the panel stays
    // off; otherwise it goes off and on again, which resets the scale and replays the opening.
    const bool otherOrder = gameObject().WorldPosition().x != anchorX;
    gameObject().SetActive(false);
    if (otherOrder) gameObject().SetActive(true);
  } else {
    gameObject().SetActive(true);
  }
  const Vector3 at = gameObject().WorldPosition();
  gameObject().SetWorldPosition({anchorX, at.y, at.z});
  ShowRecipe(*item);
}

void MaterialInfoManager::ShowRecipe(const MA_Item& item) {
  const Stats& stats = item.itemStats;
  if (matObject[0]) matObject[0]->SetActive(stats.material_2_amount != 0);
  if (matObject[1]) matObject[1]->SetActive(stats.material_3_amount != 0);
  if (item_Name) item_Name->SetTextKey(item.itemName);
  for (int row = 0; row < kRows; ++row) {
    // The first row has no object to hide. The others follow the switches set above: with
    // material_2_amount at 0, row 1 is skipped and its texts keep their old content.
    if (row > 0 && !(matObject[static_cast<std::size_t>(row - 1)] &&
                     matObject[static_cast<std::size_t>(row - 1)]->activeSelf())) {
      continue;
    }
    const auto at = static_cast<std::size_t>(row);
    if (mat_Name[at]) mat_Name[at]->SetTextKey(stats.MaterialName(row + 1));
    ShowHeld(row, item);
    SetNumber(mat_Amount_Need[at], stats.MaterialAmount(row + 1));
  }
}

void MaterialInfoManager::ShowHeld(int row, const MA_Item& item) const {
  const ItemDatabase* database = ItemDatabase::Instance();
  const std::string& name = item.itemStats.MaterialName(row + 1);
  SetNumber(mat_Amount_Current[static_cast<std::size_t>(row)],
            database ? database->GetAmountItem(name) : 0);
}

int MaterialInfoManager::ShownSide() const { return IsShown() ? SideShown() : -1; }

int MaterialInfoManager::SideShown() const {
  const GameObject* left = orderItem[0];
  // Relies on SetPosition having copied the display's x: anything but an exact match, a missing
  // left display included, counts as the right side.
  return left && gameObject().WorldPosition().x == left->WorldPosition().x ? 0 : 1;
}

void MaterialInfoManager::RefreshAmount() {
  const MA_Item* item = orderedItem ? orderedItem(SideShown()) : nullptr;
  if (!item) return;
  ShowHeld(0, *item);
  for (int row = 1; row < kRows; ++row) {
    const GameObject* shown = matObject[static_cast<std::size_t>(row - 1)];
    if (shown && shown->activeSelf()) ShowHeld(row, *item);
  }
}

void MaterialInfoManager::OnEnable() {
  engine().Tweens().Scale(gameObject(), originScale, duration).SetEase(Ease::OutBack);
}

void MaterialInfoManager::Update(float /*deltaTime*/) { RefreshAmount(); }

void MaterialInfoManager::OnDisable() {
  // Ends an opening still under way, so that it cannot go on scaling a hidden panel.
  engine().Tweens().KillTweensOf(&gameObject());
  transform().localScale = Vector3{};
}

}  // namespace anvil
