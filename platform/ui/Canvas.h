#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace anvil {

class Engine;
class GameObject;
class Localization;
class Scene;

// Marks the root of a screen-space UI: everything under the canvas object is placed in screen
// pixels of the logical 1280×720 screen (y down), drawn in hierarchy order (a later sibling in
// front, children in front of their parent) and hit by the EventSystem in the reverse order.
// Canvases are stacked by `sortOrder`; the one tagged "TopCanvas" carries dragged icons. The
// canvas object itself sits at the origin with scale 1. A canvas nested under another one
// starts a layer of its own with its own sort order. Used by scene builders, the EventSystem
// and the front end. Texts under a canvas translate their keys through the canvas's
// localization unless they are given one of their own.
class Canvas : public Component {
 public:
  static constexpr Vector2 kScreenSize{1280.0f, 720.0f};
  static constexpr std::string_view kTopCanvasTag = "TopCanvas";

  int sortOrder = 0;
  Localization* localization = nullptr;  // set in the scene; must outlive the scene

  // Drawing order: the live objects of this canvas back to front, the canvas object first;
  // the subtrees of nested canvases are left out (they are layers of their own). Kept until the
  // scene's tree next changes.
  const std::vector<GameObject*>& DrawOrder() const;
  // A number given anew each time the draw order is found anew, and never to another canvas:
  // what a drawer works out from the order and its objects' components (which drawer draws
  // which component, the fading groups and masks) stays right while the stamp stands still.
  std::uint64_t DrawOrderStamp() const {
    DrawOrder();
    return orderStamp_;
  }

  // The live canvases of every scene of the engine, back to front: by sort order, and for
  // equal sort orders the persistent scene before the active one, then in hierarchy order.
  static std::vector<Canvas*> LiveCanvases(Engine& engine);
  // The live canvas on the object tagged `tag` in `scene`, or none.
  static Canvas* FindTagged(const Scene& scene, std::string_view tag = kTopCanvasTag);

 protected:
  void Awake() override;

 private:
  mutable std::vector<GameObject*> order_;
  mutable std::uint64_t orderAt_ = ~std::uint64_t{0};  // the scene's change count it was found at
  mutable std::uint64_t orderStamp_ = 0;
};

}  // namespace anvil
