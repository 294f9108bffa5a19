#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/TextString.h"
#include "items/ItemSlotManager.h"
#include "items/MaterialInfoManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "progression/LevelManager.h"
#include "scenes/features/OrderBuilder.h"
#include "shop/OrderManager.h"
#include "tests/integration/items/InventoryFixture.h"

namespace anvil {

// The game scene with the counters in view, and buyers placed at them as the street's buyer
// trigger places them: the walker seated on its counter, the counter marked occupied, the
// order drawn, the customer button shown by the greeting. The player then plays the order
// through the scene's buttons.
class OrderFixture : public InventoryFixture {
 protected:
  using Ui = OrderBuilder;
  static constexpr int kLeft = 0;
  static constexpr int kRight = 1;
  static constexpr int kHatchet = 115;  // copper hatchet, sells for 105: offered for 136

  // Starts the game on a record of this level, experience, reputation and money.
  void StartShop(int level = 1, float exp = 0.0f, int reputation = 0, int money = 50000) {
    PlayerData stored;
    stored.level = level;
    stored.exp = exp;
    stored.reputation = reputation;
    stored.money = money;
    StoreRecord(stored);
    StartGame(1.5f);
    TextString::Shared(localization).SetString();
  }

  OrderManager& orders() const { return *game().orderManager; }

  // A walker at a counter, as the buyer trigger leaves it, and the order it is given. With an
  // item id, the order is that item (the draw is replaced, as a scripted buyer would ask).
  GameObject& Seat(int side, const std::string& tag = "Buyer", int itemId = 0) {
    GameObject* walker = scene().CreateObject("Walker_" + std::to_string(walkers_++));
    walker->tag = tag;
    walker->layer = 10;
    walker->AddComponent<Animator>();
    if (side == kLeft) {
      game().customer_LeftOn = true;
      orders().customer_Left = walker;
      orders().GetOrderItem("Left");
    } else {
      game().customer_RightOn = true;
      orders().customer_Right = walker;
      orders().GetOrderItem("Right");
    }
    if (itemId != 0) (side == kLeft ? orders().item_1 : orders().item_2) = Item(itemId);
    // The greeting puts a claimed walker back on the walking layer and shows the button of an
    // occupied counter.
    const bool occupied = side == kLeft ? game().customer_LeftOn : game().customer_RightOn;
    if (walker->layer == 10) walker->layer = 9;
    if (GameObject* button = game().customerButton[static_cast<std::size_t>(side)]) {
      button->SetActive(occupied);
    }
    Run(0.05f);
    return *walker;
  }

  void OpenCounter(int side) {
    Click(side == kLeft ? Ui::kCustomerLeft : Ui::kCustomerRight);
    Run(0.3f);
  }

  // Opens the counter's order and accepts it.
  void AcceptAt(int side) {
    OpenCounter(side);
    ASSERT_TRUE(Visible(Ui::kOrderWindow));
    Click(Ui::kAcceptButton);
    Run(0.3f);
  }

  // Long waits, in coarse frames.
  void Wait(float seconds) { session->Run(seconds, 0.1f); }

  // A piece in the inventory, recorded as the workstation records what it makes.
  void GivePiece(int id, int grade, int enchant = 0) {
    game().AddItem(Item(id), 1, grade, true, enchant);
  }

  // Makes the next draw of the random source land below or above a bound.
  void NextDrawBelow(float bound, bool below) {
    for (std::uint32_t seed = 1;; ++seed) {
      Random probe{seed};
      const float draw = probe.Value();
      if ((draw <= bound) == below) {
        random = Random{seed};
        return;
      }
    }
  }

  bool Visible(const std::string& window) const {
    const GameObject* object = scene().Find(window);
    const auto* kit = object ? object->GetComponent<UIWindow>() : nullptr;
    return kit && kit->IsVisible();
  }
  bool Shown(const std::string& name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }
  std::string TextOf(const std::string& name) const {
    return Object(name).GetComponent<Text>()->text();
  }
  Slider& PatienceBar(int side) const {
    return *(side == kLeft ? orders().timer_1Slider : orders().timer_2Slider);
  }
  int Money() const { return record().money; }
  int Reputation() const { return record().reputation; }

 private:
  int walkers_ = 0;
};

}  // namespace anvil
