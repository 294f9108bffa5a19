/*
 * Paints world objects by turning their world rectangles into screen ones through the main camera.
 * Draw collects and sorts the live sprites, gives each to DrawSprite with the memo kept for its
 * place in the order, and then lays the particles over them all. The memos outlive the frame, so a
 * sprite that keeps its place meets its own memo again.
 */
#include "app/drawers/WorldSpriteDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/Renderer.h"
#include "app/TextureCache.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/math/Rounding.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SpriteRenderer.h"

namespace anvil {

namespace {

// A picture turns about its pivot (the axe about its grip, the hammer about its handle's end);
// the renderer turns a rectangle about its centre, so the rectangle moves where turning about
// the centre puts the pivot back in its place.
Rect TurnedAboutPivot(const Rect& screen, const Vector2& pivot, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // From the pivot to the centre, before and after the turn (clockwise, y down).
  const float dx = screen.width * (0.5f - pivot.x);
  const float dy = screen.height * (0.5f - pivot.y);
  // For a picture 40 by 100 with its pivot at the middle of the bottom edge, (dx, dy) is (0, -50);
  // a turn of 90 degrees makes it (50, 0), so the rectangle moves 50 right and 50 down.
  const float tx = dx * c - dy * s;
  const float ty = dx * s + dy * c;
  return {screen.x + tx - dx, screen.y + ty - dy, screen.width, screen.height};
}

}  // namespace

std::vector<const SpriteRenderer*> WorldSpriteDrawer::DrawOrder(DrawContext& context) {
  std::vector<const SpriteRenderer*> sprites;
  for (Scene* scene : context.engine.scenes()) {
    for (const SpriteRenderer* sprite : scene->ComponentsInTree<SpriteRenderer>()) {
      if (sprite->isActiveAndEnabled()) sprites.push_back(sprite);
    }
  }
  // The sort must be stable: sprites of equal order keep the sequence they were collected in, or
  // overlapping ones could swap.
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const auto* a, const auto* b) { return a->sortingOrder < b->sortingOrder; });
  return sprites;
}

std::size_t WorldSpriteDrawer::Draw(DrawContext& context) {
  const Camera* camera = Camera::Main(context.engine);
  if (!camera) return 0;
  const std::vector<const SpriteRenderer*> sprites = DrawOrder(context);
  // Resized before the loop, never in it, because `kept` refers into the vector. It does not
  // shrink when sprites go.
  if (memos_.size() < sprites.size()) memos_.resize(sprites.size());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    KeptMemo& kept = memos_[i];
    // Another sprite at this place starts with a blank memo. Only the addresses are compared, so
    // the remembered sprite is not read and may be gone.
    if (kept.sprite != sprites[i]) kept = {sprites[i], {}};
    DrawSprite(*sprites[i], *camera, kept.memo, context);
  }
  DrawParticles(*camera, context);
  // Counts the live sprites, including those DrawSprite passes over as transparent or out of view.
  return sprites.size();
}

void WorldSpriteDrawer::DrawParticles(const Camera& camera, DrawContext& context) {
  for (Scene* scene : context.engine.scenes()) {
    for (const ParticleHandle* handle : scene->ComponentsInTree<ParticleHandle>()) {
      if (!handle->isActiveAndEnabled() || !handle->IsPlaying()) continue;
      const GameObject& object = handle->gameObject();
      if (object.GetComponentInParent<Canvas>()) continue;  // drawn with its canvas
      const Vector3 position = object.WorldPosition();
      // An effect's size follows the x scale alone, times the zoom.
      particles_.DrawAt(*handle, camera.WorldToScreen(position),
                        object.WorldScale().x * camera.zoom, context);
    }
  }
}

void WorldSpriteDrawer::DrawSprite(const SpriteRenderer& sprite, const Camera& camera,
                                   TextureMemo& memo, DrawContext& context) {
  if (sprite.color.a <= 0.0f) return;
  const Rect world = sprite.WorldRect();
  const Vector2 corner = camera.WorldToScreen({world.x, world.y, 0.0f});
  const float degrees = sprite.gameObject().transform.localEulerAngles.z;
  // Only the corner goes through the camera; the size is just multiplied, so at zoom 2 a sprite 50
  // wide covers 100.
  Rect screen{corner.x, corner.y, world.width * camera.zoom, world.height * camera.zoom};
  if (degrees != 0.0f)
    screen = TurnedAboutPivot(screen, sprite.gameObject().transform.pivot, degrees);
  if (screen.width <= 0.0f || screen.height <= 0.0f || !context.renderer.Visible(screen)) return;
  const float scale = context.renderer.pixelScale();
  // A sprite zoomed down to a fraction of a pixel still asks for a picture of at least 1 by 1.
  const int width = std::max(1, RoundToInt(screen.width * scale));
  const int height = std::max(1, RoundToInt(screen.height * scale));
  const int flip =
      (sprite.flipX ? SDL_FLIP_HORIZONTAL : 0) | (sprite.flipY ? SDL_FLIP_VERTICAL : 0);
  // A sprite that names no picture is a plain box in its colour.
  if (sprite.sprite.empty()) {
    context.renderer.FillRect(screen, sprite.color);
    return;
  }
  const Animator* animator = sprite.gameObject().GetComponent<Animator>();
  const std::string& picture =
      animator ? frames_.FrameFor(sprite.sprite, *animator, context.textures) : sprite.sprite;
  // Mirrored pictures are kept mirrored: turning one while drawing costs far more.
  SDL_Texture* texture =
      context.textures.Get(picture, width, height, static_cast<SDL_RendererFlip>(flip), memo);
  context.renderer.DrawTexture(texture, screen, sprite.color, degrees);
}

}  // namespace anvil
