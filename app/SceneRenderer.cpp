#include "app/SceneRenderer.h"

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
  for (const Canvas* canvas : Canvas::LiveCanvases(context.engine)) {
    placements_.Start(canvas->gameObject());
    laidOver_.clear();
    for (const GameObject* object : canvas->DrawOrder()) {
      context.placement = &placements_.Enter(*object);
      for (const auto& component : object->components()) {
        if (component->enabled()) DrawComponent(*component, context);
      }
    }
    context.placement = nullptr;
    for (const DrawContext::LaidOver& over : laidOver_) {
      const ClipScope clip(context.renderer, over.clip);
      ImageDrawer::LayOver(over.sprite, over.rect, over.alpha, context);
    }
  }
  laidOver_.clear();
  context.laidOver = nullptr;
  context.placement = nullptr;
}

void SceneRenderer::DrawComponent(const Component& component, DrawContext& context) {
  for (const auto& drawer : drawers_) {
    if (drawer->TryDraw(component, context)) {
      ++stats_.widgets;
      return;
    }
  }
}

}  // namespace anvil
