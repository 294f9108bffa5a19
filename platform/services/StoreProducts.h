#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace anvil {

// The products of the game's store: gold and runes, sold by the vendor.
struct StoreProducts {
  static constexpr std::array<std::string_view, 8> kIds = {
      "1_Gold", "3_Gold", "5_Gold", "10_Gold", "10_Runes", "30_Runes", "50_Runes", "100_Runes"};

  static std::vector<std::string> All() { return {kIds.begin(), kIds.end()}; }
};

}  // namespace anvil
