#include "platform/tween/TweenManager.h"

namespace anvil {

void TweenManager::Tick(float /*scaledDelta*/, float /*unscaledDelta*/) {}

void TweenManager::KillTweensOf(const void* /*target*/) {}

}  // namespace anvil
