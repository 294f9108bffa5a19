#include "shop/CustomerManager.h"

namespace anvil {

void CustomerManager::SpawnBuyer(bool /*way*/, bool /*isBuyer*/) {}

}  // namespace anvil
