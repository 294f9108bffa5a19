#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace anvil {

class Engine;
class GameObject;
class Graphic;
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
  static constexpr std::uint32_t kSearchedKind = 1u << 1;  // see Component

  static constexpr Vector2 kScreenSize{1280.0f, 720.0f};
  static constexpr std::string_view kTopCanvasTag = "TopCanvas";

  int sortOrder = 0;
  Localization* localization = nullptr;  // set in the scene; must outlive the scene

  // Drawing order: the live objects of this canvas back to front, the canvas object first;
  // the subtrees of nested canvases are left out (they are layers of their own). Kept until the
  // canvas's branch next changes or the canvas goes live or stops being live.
  const std::vector<GameObject*>& DrawOrder() const;
  // A number given anew whenever the scene's tree has changed since it was last given (so at
  // least each time the draw order is found anew), and never to another canvas:
  // what a drawer works out from the order and its objects' components (which drawer draws
  // which component, the fading groups and masks) stays right while the stamp stands still.
  std::uint64_t DrawOrderStamp() const {
    DrawOrder();
    return orderStamp_;
  }
  // The graphics of the object at `index` in the drawing order DrawOrder() last gave, in the
  // order of its components: what the pointer may hit there. Kept with the drawing order.
  std::span<Graphic* const> GraphicsAt(std::size_t index) const;

  // The live canvases of every scene of the engine, back to front: by sort order, and for
  // equal sort orders the persistent scene before the active one, then in hierarchy order.
  static std::vector<Canvas*> LiveCanvases(Engine& engine);
  // The live canvas on the object tagged `tag` in `scene`, or none.
  static Canvas* FindTagged(const Scene& scene, std::string_view tag = kTopCanvasTag);

 protected:
  void Awake() override;

 private:
  void KeepDrawOrder() const;

  mutable std::vector<GameObject*> order_;
  mutable std::vector<Graphic*> graphics_;             // those of order_[i] from graphicsFrom_[i]
  mutable std::vector<std::size_t> graphicsFrom_;      // one more than order_, the end last
  mutable std::uint64_t orderAt_ = ~std::uint64_t{0};  // the branch's change count it was found at
  mutable bool orderLive_ = false;                     // whether the canvas was live then
  mutable std::uint64_t orderStamp_ = 0;
  mutable std::uint64_t stampAt_ = ~std::uint64_t{0};  // the scene's change count it was given at
};

}  // namespace anvil
