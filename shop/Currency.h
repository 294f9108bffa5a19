#pragma once

namespace anvil {

// A price as the shop shows it: gold, silver and bronze (1 silver = 1000 bronze, 1 gold = 100
// silver). The orders, the workstation and the visitors show prices through it.
struct Currency {
  int gold = 0;
  int silver = 0;
  int bronze = 0;
  bool operator==(const Currency&) const = default;
};

}  // namespace anvil
