#pragma once

#include "core/MoneyDisplay.h"

namespace anvil {

// A price as the shop shows it: gold, silver and bronze (1 silver = 1000 bronze, 1 gold = 100
// silver), the same split as the player's money. The orders, the workstation and the visitors
// show prices through it.
using Currency = MoneyDisplay::Coins;

}  // namespace anvil
