#include "shop/OrderManager.h"

#include "core/MoneyDisplay.h"

namespace anvil {

void OrderManager::GetOrderItem(std::string_view /*whickWay*/) {}

Currency OrderManager::TransCurrency(int value) {
  const MoneyDisplay::Coins coins = MoneyDisplay::Split(value);
  return Currency{coins.gold, coins.silver, coins.bronze};
}

}  // namespace anvil
