#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace anvil {

// One row of the material price sheet: a material's identifier, sort, name, description and
// icon keys, and its buy and sell prices split into gold, silver and bronze. Read by ItemParse
// into the ItemManager's dictionary.
class ItemInfo {
 public:
  // Identity and texts.
  std::int32_t ID() const { return m_ID; }
  void SetID(std::int32_t value) { m_ID = value; }
  const std::string& SORT() const { return m_Sort; }
  void SetSORT(std::string value) { m_Sort = std::move(value); }
  const std::string& NAME() const { return m_Name; }
  void SetNAME(std::string value) { m_Name = std::move(value); }
  const std::string& EXPLANATION() const { return m_explanation; }
  void SetEXPLANATION(std::string value) { m_explanation = std::move(value); }
  const std::string& ICON() const { return m_icon; }
  void SetICON(std::string value) { m_icon = std::move(value); }

  // Buy price.
  std::int32_t BUY_COST_GOLD() const { return m_BuyCostGold; }
  void SetBUY_COST_GOLD(std::int32_t value) { m_BuyCostGold = value; }
  std::int32_t BUY_COST_SILVER() const { return m_BuyCostSilver; }
  void SetBUY_COST_SILVER(std::int32_t value) { m_BuyCostSilver = value; }
  std::int32_t BUY_COST_BRONZE() const { return m_BuyCostBronze; }
  void SetBUY_COST_BRONZE(std::int32_t value) { m_BuyCostBronze = value; }

  // Sell price.
  std::int32_t SELL_COST_GOLD() const { return m_SellCostGold; }
  void SetSELL_COST_GOLD(std::int32_t value) { m_SellCostGold = value; }
  std::int32_t SELL_COST_SILVER() const { return m_SellCostSilver; }
  void SetSELL_COST_SILVER(std::int32_t value) { m_SellCostSilver = value; }
  std::int32_t SELL_COST_BRONZE() const { return m_SellCostBronze; }
  void SetSELL_COST_BRONZE(std::int32_t value) { m_SellCostBronze = value; }

 private:
  std::int32_t m_ID = 0;
  std::string m_Sort;
  std::string m_Name;
  std::string m_explanation;
  std::string m_icon;
  std::int32_t m_BuyCostGold = 0;
  std::int32_t m_BuyCostSilver = 0;
  std::int32_t m_BuyCostBronze = 0;
  std::int32_t m_SellCostGold = 0;
  std::int32_t m_SellCostSilver = 0;
  std::int32_t m_SellCostBronze = 0;
};

}  // namespace anvil
