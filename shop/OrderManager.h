#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "shop/Currency.h"

namespace anvil {

class GameObject;
class MaterialInfoManager;
struct MA_Item;

// The orders at the shop's two counters, left and right: a buyer who reaches a free counter is
// given an order, the player opens it with the counter's customer button, accepts or refuses
// it, and completes it with a piece from the inventory. Seated on the game manager; the buyer
// trigger of the street hands it each buyer, the workstation reads its mark-up and its
// material panel.
class OrderManager : public Component {
 public:
  // Scene settings.
  int rewardPercent = 30;  // mark-up of an order's price over the item's sell value

  // Set in the scene: the material panel beside the order signs.
  MaterialInfoManager* materialInfo = nullptr;

  // The buyer at each counter (set by the street's buyer trigger) and the item ordered there.
  GameObject* customer_Left = nullptr;
  GameObject* customer_Right = nullptr;
  MA_Item* item_1 = nullptr;
  MA_Item* item_2 = nullptr;

  // Gives the buyer who just claimed a counter ("Left" or "Right") its order.
  void GetOrderItem(std::string_view whickWay);

  // A count of bronze split as the money display splits it.
  static Currency TransCurrency(int value);
};

}  // namespace anvil
