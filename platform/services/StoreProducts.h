#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace anvil {

// The products of the game's store: gold and runes, sold by the vendor. Each has the key of
// its name among the texts and its list price in cents, which the desktop game's test store
// shows on its confirmation and never charges.
struct StoreProducts {
  struct Product {
    std::string_view id;
    std::string_view nameKey;
    std::int32_t priceCents;
  };

  static constexpr std::array<Product, 8> kProducts = {{
      {"1_Gold", "UI_Store_1_Gold", 99},
      {"3_Gold", "UI_Store_3_Gold", 299},
      {"5_Gold", "UI_Store_5_Gold", 499},
      {"10_Gold", "UI_Store_10_Gold", 999},
      {"10_Runes", "UI_Store_10_Runes", 99},
      {"30_Runes", "UI_Store_30_Runes", 299},
      {"50_Runes", "UI_Store_50_Runes", 499},
      {"100_Runes", "UI_Store_100_Runes", 999},
  }};

  // The ids, and the product of an id (none for an id the game does not sell).
  static std::vector<std::string> All() {
    std::vector<std::string> ids;
    for (const Product& product : kProducts) ids.emplace_back(product.id);
    return ids;
  }
  static std::optional<Product> Find(std::string_view id) {
    for (const Product& product : kProducts) {
      if (product.id == id) return product;
    }
    return std::nullopt;
  }

  // A price as the store shows it: "$2.99".
  static std::string PriceText(std::int32_t cents) {
    const std::string fraction = std::to_string(cents % 100);
    return "$" + std::to_string(cents / 100) + "." + (fraction.size() < 2 ? "0" : "") + fraction;
  }
};

}  // namespace anvil
