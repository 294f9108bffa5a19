#pragma once

#include <map>
#include <string>
#include <utility>

namespace anvil {

// The orders the autoplay bot refused because it could not fill them, for the run's report:
// for lack of materials (those no source it reaches gives, counted by material), for lack of
// money to buy them at the vendor, or for lack of room in the grids for the new stacks and the
// piece. Kept by the order strategy, printed at the end of the run and in a dead end.
class LostOrders {
 public:
  // An order refused: `lacking` names the materials nowhere to be had, by catalogue name.
  void ForMaterials(const std::map<std::string, int>& lacking) {
    ++forMaterials_;
    for (const auto& [name, pieces] : lacking) byMaterial_[name] += pieces > 0 ? 1 : 0;
  }
  void ForMoney() { ++forMoney_; }
  void ForRoom() { ++forRoom_; }
  // What the last order refused asked and why it was refused, for a dead end's report.
  void SetLast(std::string text) { last_ = std::move(text); }
  const std::string& last() const { return last_; }

  int forMaterials() const { return forMaterials_; }
  int forMoney() const { return forMoney_; }
  int forRoom() const { return forRoom_; }
  // Orders that lacked each material.
  const std::map<std::string, int>& byMaterial() const { return byMaterial_; }

  // The report's lines, each ending in a newline.
  std::string Lines() const {
    std::string text = "orders lost for lack of materials: " + std::to_string(forMaterials_);
    std::string separator = " (orders lacking ";
    for (const auto& [name, orders] : byMaterial_) {
      text += separator + name + " " + std::to_string(orders);
      separator = ", ";
    }
    if (!byMaterial_.empty()) text += ")";
    text += "\norders lost for lack of money to buy their materials: " + std::to_string(forMoney_);
    text += "\norders lost for lack of room in the grids: " + std::to_string(forRoom_) + "\n";
    return text;
  }

 private:
  int forMaterials_ = 0;
  int forMoney_ = 0;
  int forRoom_ = 0;
  std::map<std::string, int> byMaterial_;
  std::string last_;
};

}  // namespace anvil
