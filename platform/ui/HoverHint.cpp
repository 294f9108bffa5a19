/*
 * Compares each frame whether the hint is due with whether it is shown, and switches it only when
 * the two differ.
 */
#include "platform/ui/HoverHint.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"

namespace anvil {

bool HoverHint::Due() const {
  return widget && widget->IsPointerInside() && (!onlyWhile || onlyWhile->activeSelf());
}

void HoverHint::Update(float /*deltaTime*/) {
  if (!hint) return;
  const bool due = Due();
  if (hint->activeSelf() != due) hint->SetActive(due);
}

void HoverHint::OnDisable() {
  if (hint) hint->SetActive(false);
}

}  // namespace anvil
