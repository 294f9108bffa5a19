/*
 * Gives a world object its hit rectangle, its stacking order and a left-click event.
 */
#include "platform/ui/WorldClickable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/SpriteRenderer.h"

namespace anvil {

Rect WorldClickable::WorldRect() const { return gameObject().WorldRect(); }

int WorldClickable::SortingOrder() const {
  const SpriteRenderer* sprite = gameObject().GetComponent<SpriteRenderer>();
  // Without a sprite renderer the object ranks as order 0, level with sprites of that order.
  return sprite ? sprite->sortingOrder : 0;
}

void WorldClickable::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) onClick.Invoke();
}

}  // namespace anvil
