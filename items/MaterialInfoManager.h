#pragma once

#include <array>
#include <functional>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace anvil {

class GameObject;
class Text;
struct MA_Item;

// The material panel: a small floating panel beside a counter's order that lists the ordered
// piece's recipe, up to three materials with the count held and the count needed. Tapping an
// order's display opens it there, tapping the same display again closes it, tapping the other
// order's display moves it across; a display with no order behind it keeps the panel closed.
// While it is up its held counts follow the goods as they change. Crafting steps and purchases
// refresh its held counts. It pops open with an out-back scale and vanishes at once. Used by the
// order displays' buttons and by the features that change held goods.
class MaterialInfoManager : public Component {
 public:
  // The item ordered at a counter (0 left, 1 right), or none; the orders supply it.
  std::function<const MA_Item*(int side)> orderedItem;

  // Set in the scene.
  float duration = 0.25f;
  std::array<GameObject*, 2> matObject{};  // material rows 2 and 3
  Text* item_Name = nullptr;
  std::array<GameObject*, 2> orderItem{};  // the order displays: [0] left, [1] right
  std::array<Text*, 3> mat_Name{};
  std::array<Text*, 3> mat_Amount_Current{};
  std::array<Text*, 3> mat_Amount_Need{};
  Vector3 originScale = Vector3::One();

  // Button handler of the order displays: 1 the left order, any other value the right one.
  void SetPosition(int pos);
  // Rewrites the held counts of the rows shown.
  void RefreshAmount();

  // Whether the panel is up, and the order it shows: 0 left, 1 right, -1 while it is hidden.
  bool IsShown() const;
  int ShownSide() const;

 protected:
  void OnEnable() override;
  void Update(float deltaTime) override;
  void OnDisable() override;

 private:
  int SideShown() const;
  void ShowRecipe(const MA_Item& item);
  void ShowHeld(int row, const MA_Item& item) const;
};

}  // namespace anvil
