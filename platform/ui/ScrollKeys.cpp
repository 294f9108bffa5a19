#include "platform/ui/ScrollKeys.h"

#include "platform/engine/Engine.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/ScrollView.h"

namespace anvil {

void ScrollKeys::Update(float /*deltaTime*/) {
  if (!scrollView) return;
  const Input& input = engine().input();
  const bool up = input.GetKeyDown(KeyCode::Up);
  const bool down = input.GetKeyDown(KeyCode::Down);
  if (up == down) return;
  // Only the window in front takes the keys: a question open over it keeps them.
  const BackAction* topmost = BackAction::Topmost(engine());
  if (topmost && &topmost->gameObject() != &gameObject()) return;
  const Vector2 offset = scrollView->contentOffset();
  scrollView->SetContentOffset({offset.x, offset.y + (down ? step : -step)});
}

}  // namespace anvil
