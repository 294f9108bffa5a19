/*
 * Draws a frame in one pass: the world first, then the canvases in the order the engine lists
 * them, so later ones cover earlier ones. A single DrawContext is shared by the whole frame, and
 * its pointers are re-aimed as the walk moves from widget to widget. Draw lists outlive the frame,
 * so widgets are matched to drawers again only when a canvas needs a new list.
 */
#include "app/SceneRenderer.h"

#include <algorithm>

#include "app/Renderer.h"
#include "app/TextRenderer.h"
#include "app/drawers/ClipScope.h"
#include "app/drawers/ImageDrawer.h"
#include "app/drawers/ParticleDrawer.h"
#include "app/drawers/TextDrawer.h"
#include "app/drawers/TooltipDrawer.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace anvil {

SceneRenderer::SceneRenderer(Renderer& renderer, TextureCache& textures, TextRenderer& text)
    : renderer_(renderer), textures_(textures), text_(text) {
  drawers_.push_back(std::make_unique<ImageDrawer>());
  drawers_.push_back(std::make_unique<TextDrawer>());
  drawers_.push_back(std::make_unique<TooltipDrawer>());
  drawers_.push_back(std::make_unique<ParticleDrawer>());
}

void SceneRenderer::Draw(Engine& engine) {
  DrawContext context{renderer_, textures_, text_, engine};
  renderer_.BeginFrame(background);
  stats_ = {};
  stats_.sprites = world_.Draw(context);
  DrawCanvases(context);
  renderer_.EndFrame();
  text_.EndFrame();
}

void SceneRenderer::DrawCanvases(DrawContext& context) {
  context.laidOver = &laidOver_;
  ++frames_;
  for (const Canvas* live : Canvas::LiveCanvases(context.engine)) {
    const Canvas& canvas = *live;
    CanvasDrawList& list = ListFor(canvas);
    placements_.Start(canvas.gameObject());
    laidOver_.clear();
    std::vector<CanvasDrawList::Drawn>& drawn = list.drawn();
    for (const CanvasDrawList::Object& entry : list.objects()) {
      context.placement = &placements_.Enter(*entry.object, entry.group, entry.mask);
      for (std::uint32_t d = entry.firstDrawn; d < entry.endDrawn; ++d) {
        // The memo lives in the kept list, so what a drawer stores there is still at hand next
        // frame unless the list is built anew.
        context.memo = &drawn[d].memo;
        drawn[d].drawer->DrawAccepted(*drawn[d].component, context);
        ++stats_.widgets;
      }
    }
    context.memo = nullptr;
    context.placement = nullptr;
    // Done after the canvas's last widget, so these pictures cover its widgets but are covered by
    // the next canvas.
    for (const DrawContext::LaidOver& over : laidOver_) {
      const ClipScope clip(context.renderer, over.clip);
      ImageDrawer::LayOver(over.sprite, over.rect, over.alpha, context);
    }
  }
  laidOver_.clear();
  context.laidOver = nullptr;
  context.placement = nullptr;
  // A list that ListFor did not stamp this frame goes: with frames_ at 8, one stamped 7 is erased.
  std::erase_if(lists_, [this](const KeptList& kept) { return kept.drawnAt != frames_; });
}

CanvasDrawList& SceneRenderer::ListFor(const Canvas& canvas) {
  auto kept = std::find_if(lists_.begin(), lists_.end(),
                           [&canvas](const KeptList& k) { return k.list.canvas() == &canvas; });
  // Inserting can move the lists, so a reference from an earlier call must not be used after this
  // one.
  if (kept == lists_.end()) kept = lists_.insert(lists_.end(), KeptList{});
  kept->drawnAt = frames_;
  if (!kept->list.IsFor(canvas)) kept->list.Build(canvas, drawers_);
  return kept->list;
}

}  // namespace anvil
