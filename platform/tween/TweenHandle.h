#pragma once

#include <memory>

#include "platform/tween/TweenControls.h"

namespace anvil {

// A game component's grip on one tween (or, converted, on a sequence): set it up, control it,
// ask about it. Safe to keep after the tween has ended; a default handle names no tween.
class TweenHandle final : public TweenControls<TweenHandle> {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : TweenControls(std::move(tween)) {}
};

}  // namespace anvil
