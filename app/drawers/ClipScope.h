#pragma once

#include <optional>

#include "app/Renderer.h"

namespace anvil {

// Limits drawing to a widget's clip rectangle (the scroll viewports above it) for the life of
// the scope. Used by the drawers around each widget they draw.
class ClipScope {
 public:
  ClipScope(Renderer& renderer, const std::optional<Rect>& clip) : renderer_(renderer) {
    if (clip) {
      renderer_.PushClip(*clip);
      pushed_ = true;
    }
  }
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;
  ~ClipScope() {
    if (pushed_) renderer_.PopClip();
  }

 private:
  Renderer& renderer_;
  bool pushed_ = false;
};

}  // namespace anvil
