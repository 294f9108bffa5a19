/*
 * Flattens a canvas's draw order into two arrays, objects and drawn components, where each object
 * holds an index range into the second. IsFor tells whether the arrays still match the canvas;
 * Build replaces both, which also empties the picture memos.
 */
#include "app/drawers/CanvasDrawList.h"

#include "app/drawers/CanvasPlacements.h"
#include "app/drawers/ComponentDrawer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace anvil {

bool CanvasDrawList::IsFor(const Canvas& canvas) const {
  return canvas_ == &canvas && stamp_ == canvas.DrawOrderStamp();
}

void CanvasDrawList::Build(const Canvas& canvas,
                           const std::vector<std::unique_ptr<ComponentDrawer>>& drawers) {
  canvas_ = &canvas;
  stamp_ = canvas.DrawOrderStamp();
  objects_.clear();
  drawn_.clear();
  const std::vector<GameObject*>& order = canvas.DrawOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const GameObject& object = *order[i];
    Object entry{&object, CanvasPlacements::EnabledGroup(object),
                 CanvasPlacements::EnabledMask(object), static_cast<std::uint32_t>(drawn_.size()),
                 0};
    for (const auto& component : object.components()) {
      if (!component->enabled()) continue;
      for (const auto& drawer : drawers) {
        // The first drawer that accepts wins, so the order of `drawers` matters and a component is
        // listed at most once.
        if (drawer->Accepts(*component)) {
          drawn_.push_back({component.get(), drawer.get(), {}});
          break;
        }
      }
    }
    entry.endDrawn = static_cast<std::uint32_t>(drawn_.size());
    // An object's first child, when it has one in the order, comes right after it.
    const bool hasChildren = i + 1 < order.size() && order[i + 1]->parent() == &object;
    // An object that draws nothing but has children stays, because CanvasPlacements::Enter needs
    // the parent entered before them.
    if (entry.endDrawn > entry.firstDrawn || hasChildren || i == 0) objects_.push_back(entry);
  }
}

}  // namespace anvil
