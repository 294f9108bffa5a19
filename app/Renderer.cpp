/*
 * Records a frame's drawing as a list of commands in output pixels and paints only what differs
 * from the frame before. `BeginFrame` fixes the output size and base clip, the drawing calls add
 * commands, `EndFrame` compares and paints, and `Present` shows the result, so they must be called
 * in that order. What may be repainted in pieces depends on whether the target keeps its pixels: a
 * window surface does, a canvas texture is made to, and otherwise one change repaints everything.
 * Because commands run only in `EndFrame`, their textures must stay alive until then. `Compose` is
 * the exception and draws at once.
 */
#include "app/Renderer.h"

#include "app/BackBufferAge.h"
#include "app/FrameDamage.h"
#include "app/PixelRects.h"
#include "platform/math/Rounding.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace anvil {

namespace {

// Values outside 0..1 are clamped first, since converting an out-of-range number to `Uint8` would
// wrap it; 0.55 becomes 140.
Uint8 Channel(float value) {
  return static_cast<Uint8>(RoundToInt(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

void SetDrawColor(SDL_Renderer* renderer, const Color& color) {
  SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                         Channel(color.a));
}

// std::round, without a call into the maths library where the value is within int's range.
float Rounded(float value) {
  return std::fabs(value) < 1e9f ? static_cast<float>(RoundToInt(value)) : std::round(value);
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{0, 0, 0, 0};
  // Rectangles that do not meet give an empty one, which in turn meets nothing, so everything
  // nested inside such a clip stays hidden.
  if (!PixelRects::Intersect(a, b, both)) return {a.x, a.y, 0, 0};
  return both;
}

}  // namespace

// SDL stores the bare pointer and takes no ownership, so `pixels` must live as long as the texture
// is drawn with. Null is allowed and makes the texture count as not known to be opaque.
void Renderer::Describe(SDL_Texture* texture, const TexturePixels* pixels) {
  SDL_SetTextureUserData(texture, const_cast<TexturePixels*>(pixels));
}

bool Renderer::IsOpaque(SDL_Texture* texture) {
  const auto* pixels = static_cast<const TexturePixels*>(SDL_GetTextureUserData(texture));
  return pixels && pixels->opaque;
}

// A texture made for this size (within rounding) is placed on whole pixels at its own size, so
// it is copied without scaling.
SDL_FRect Renderer::SnapToTexture(SDL_FRect out, SDL_Texture* texture, const TexturePixels* kept) {
  int width = kept ? kept->width : 0;
  int height = kept ? kept->height : 0;
  if (!kept && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return out;
  // Up to 1.5 pixels of difference on each axis counts as rounding. The leftover is split on both
  // sides to keep the centre: a 100 wide texture asked for at x 10.1 and width 100.4 is moved to
  // 10.3, rounded to 10, and drawn 100 wide. Anything further off is really being scaled and keeps
  // its rectangle.
  if (std::fabs(out.w - static_cast<float>(width)) > 1.5f ||
      std::fabs(out.h - static_cast<float>(height)) > 1.5f) {
    return out;
  }
  const float x = Rounded(out.x + (out.w - static_cast<float>(width)) * 0.5f);
  const float y = Rounded(out.y + (out.h - static_cast<float>(height)) * 0.5f);
  return {x, y, static_cast<float>(width), static_cast<float>(height)};
}

// The target decides how frames are repainted: pixels of a window surface survive from frame to
// frame, while a canvas is created later, by the first `EndFrame` that has an output size. The
// letterbox starts at logical size and is replaced by each `BeginFrame`.
Renderer::Renderer(SDL_Renderer* renderer, Target target)
    : renderer_(renderer),
      keepsPixels_(target == Target::kWindowSurface),
      canvasWanted_(target == Target::kCanvas),
      backBufferAge_(canvasWanted_ ? BackBufferAge::Of(renderer) : 0),
      letterbox_(Letterbox::kLogicalSize) {}

void Renderer::BeginFrame(const Color& background) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // Neither the size nor the background is recorded as a command, so comparing the two lists would
  // miss a change in them; the whole frame is asked for instead.
  if (width != outputSize_.x || height != outputSize_.y || !(background == background_)) {
    repaintAll_ = true;
  }
  outputSize_ = {width, height};
  background_ = background;
  letterbox_ = Letterbox({static_cast<float>(width), static_cast<float>(height)});
  clips_.clear();
  recorded_.clear();
  // This base clip stays at the bottom of the stack for the whole frame. It keeps drawing off the
  // border, and `RepaintAll` uses it as the area of the background.
  PushClip({0.0f, 0.0f, Letterbox::kLogicalSize.x, Letterbox::kLogicalSize.y});
}

void Renderer::EndFrame() {
  // First, so that the old canvas of a resized output counts among this frame's freed textures.
  bool intoCanvas = MakeCanvas();
  // The last frame's commands hold bare texture pointers, and a new texture may get the address of
  // a freed one. Two commands could then look equal with different pictures behind them, so a
  // frame in which the count moved is painted whole.
  if (SdlDeleter::texturesFreed != texturesFreedAtLastFrame_) repaintAll_ = true;
  texturesFreedAtLastFrame_ = SdlDeleter::texturesFreed;
  repaint_ = {.whole = true, .commands = recorded_.size(), .rects = 1, .pixels = 0, .shown = 0};
  // Stays null when `repaintAll_` is set; `repaint_.whole` is then still true, so the branches
  // that dereference it are not reached.
  const std::vector<SDL_Rect>* changed = nullptr;
  if (!repaintAll_) {
    changed = &damage_.Between(lastFrame_, recorded_);
    // Past half the picture one repaint of everything costs less than pieces; a target that
    // keeps no pixels repaints everything whenever anything changed.
    const long long picture = static_cast<long long>(outputSize_.x) * outputSize_.y;
    const long long area = FrameDamage::Area(*changed);
    // The condition groups as (keepsPixels_ || intoCanvas) ? … : …. At 1280×720 the picture has
    // 921600 pixels, so 460800 changed ones are still painted in pieces and one more makes the
    // repaint whole.
    repaint_.whole = keepsPixels_ || intoCanvas ? area * 2 > picture : area > 0;
    if (!repaint_.whole && area == 0) {
      // Nothing changed: the target is not even touched.
      repaint_.rects = 0;
      std::swap(lastFrame_, recorded_);
      return;
    }
  }
  if (intoCanvas && SDL_SetRenderTarget(renderer_, canvas_.get()) != 0) {
    spdlog::info("the renderer cannot paint into its canvas ({}); changed frames are painted whole",
                 SDL_GetError());
    // The window's own buffer does not hold the last frame as the canvas did, so this frame has to
    // be whole. Clearing `canvasWanted_` keeps later frames from trying again.
    canvas_.reset();
    canvasWanted_ = false;
    intoCanvas = false;
    repaint_.whole = true;
  }
  // Asked for only after the target is set, because `DirectSurface` gives nothing while a texture
  // is the target.
  screen_ = DirectSurface();
  if (repaint_.whole) {
    RepaintAll();
    repaint_.pixels = static_cast<long long>(outputSize_.x) * outputSize_.y;
  } else {
    RepaintSpans(*changed);
    repaint_.rects = changed->size();
    repaint_.pixels = FrameDamage::Area(*changed);
  }
  // `FillBackground` leaves its clip and blend mode behind; without this reset the clip could cut
  // off whatever is drawn next.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (intoCanvas) {
    SDL_SetRenderTarget(renderer_, nullptr);
    ShowCanvas(repaint_.whole ? nullptr : changed);
  }
  // SDL invalidates a window's surface when the window is resized, so the pointer is not kept
  // beyond this frame.
  screen_ = nullptr;
  repaintAll_ = false;
  // This frame's commands become the ones the next frame is compared with; the older list is
  // cleared and filled again by `BeginFrame` and the calls after it.
  std::swap(lastFrame_, recorded_);
}

// Returns true when a canvas of the current output size is ready, either kept or newly made. An
// empty output returns false but leaves `canvasWanted_` set, so a later frame can still make one;
// a failed creation gives up for good.
bool Renderer::MakeCanvas() {
  if (!canvasWanted_ || outputSize_.x <= 0 || outputSize_.y <= 0) return false;
  if (canvas_ && canvasSize_.x == outputSize_.x && canvasSize_.y == outputSize_.y) return true;
  canvas_.reset();
  if (SDL_RenderTargetSupported(renderer_)) {
    canvas_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    outputSize_.x, outputSize_.y));
  }
  if (!canvas_) {
    spdlog::info("the renderer keeps no canvas ({}); changed frames are painted whole",
                 SDL_GetError());
    canvasWanted_ = false;
    return false;
  }
  // Copied pixel for pixel: the plainest copy there is, also for a processor drawing it.
  SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeNearest);
  canvasSize_ = outputSize_;
  // A new canvas has no defined contents, so there is nothing yet that a partial repaint could
  // build on.
  repaintAll_ = true;
  return true;
}

// `changed` is null after a whole repaint. The buffer being drawn into may be older than the last
// frame shown, so copying only this frame's rectangles could leave older changes missing. This
// frame is therefore entered in `shownFrames_` first, and `Since` is then asked for all that the
// buffer lacks; null from it means the whole canvas is copied.
void Renderer::ShowCanvas(const std::vector<SDL_Rect>* changed) {
  if (changed) {
    shownFrames_.Shown(*changed);
  } else {
    shownFrames_.ShownWhole();
  }
  const std::vector<SDL_Rect>* lacking = shownFrames_.Since(backBufferAge_);
  if (!lacking) {
    SDL_RenderCopy(renderer_, canvas_.get(), nullptr, nullptr);
    repaint_.shown = static_cast<long long>(canvasSize_.x) * canvasSize_.y;
    return;
  }
  for (const SDL_Rect& rect : *lacking) SDL_RenderCopy(renderer_, canvas_.get(), &rect, &rect);
  repaint_.shown = FrameDamage::Area(*lacking);
}

// At 1920×1080 the picture fills the output and clearing with the background is enough. At
// 1280×800 there are bars of 40 pixels above and below, so the output is cleared to black and the
// background filled inside them. The commands then run in recorded order, later ones on top.
void Renderer::RepaintAll() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  const Rect& picture = letterbox_.viewport();
  const bool fills = picture.x <= 0.0f && picture.y <= 0.0f &&
                     picture.width >= static_cast<float>(outputSize_.x) &&
                     picture.height >= static_cast<float>(outputSize_.y);
  // Clearing is the cheapest fill; the picture's background needs its own only with bars.
  SetDrawColor(renderer_,
               fills ? Color{background_.r, background_.g, background_.b, 1.0f} : Color::Black());
  SDL_RenderClear(renderer_);
  if (!fills) FillBackground(clips_.empty() ? PictureClip() : clips_.front());
  for (const DrawCommand& command : recorded_) command.Run(renderer_, command.bounds, screen_);
}

SDL_Surface* Renderer::DirectSurface() const {
  // Only a software renderer draws into the window's surface; it is the one kept between
  // frames, and the only one whose layout (one 32-bit word a pixel) the kept pixels share.
  if (!keepsPixels_ || SDL_GetRenderTarget(renderer_)) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  // A surface of another size would not match the commands' output coordinates, and one that needs
  // locking cannot be written to directly.
  if (!surface || surface->w != outputSize_.x || surface->h != outputSize_.y ||
      SDL_MUSTLOCK(surface)) {
    return nullptr;
  }
  // Both formats hold red, green and blue in the same bits of the word; they differ only in
  // whether the top byte is alpha or unused.
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr;
}

// Handles neighbouring spans of one band together, so the full command list is scanned once per
// group rather than once per span. Were a band 32 rows high, spans at y 0 and 20 would share a
// scan and one at y 40 would start the next.
void Renderer::RepaintSpans(const std::vector<SDL_Rect>& spans) {
  std::vector<std::size_t>& reaching = reaching_;  // the commands reaching the band's spans
  for (std::size_t first = 0; first < spans.size();) {
    const int band = spans[first].y / FrameDamage::kBandRows;
    std::size_t end = first;
    SDL_Rect reach = spans[first];
    for (; end < spans.size() && spans[end].y / FrameDamage::kBandRows == band; ++end) {
      SDL_UnionRect(&reach, &spans[end], &reach);
    }
    reaching.clear();
    // `reach` encloses all the group's spans, so a command lying between two of them is listed
    // too; `RepaintWithin` sorts that out by intersecting again. Indices are added in rising
    // order, which keeps the painting order.
    for (std::size_t i = 0; i < recorded_.size(); ++i) {
      if (PixelRects::Meet(recorded_[i].bounds, reach)) reaching.push_back(i);
    }
    for (; first < end; ++first) RepaintWithin(spans[first], reaching);
  }
}

void Renderer::RepaintWithin(const SDL_Rect& rect, const std::vector<std::size_t>& reaching) {
  // Whatever lies under the last command that paints over all of the rectangle is hidden.
  std::size_t from = reaching.size();
  while (from > 0 && !recorded_[reaching[from - 1]].Covers(rect)) --from;
  if (from == 0) {
    FillBackground(rect);
  } else {
    --from;
  }
  for (std::size_t i = from; i < reaching.size(); ++i) {
    const DrawCommand& command = recorded_[reaching[i]];
    SDL_Rect part{};
    if (PixelRects::Intersect(command.bounds, rect, part)) {
      command.Run(renderer_, part, screen_);
    }
  }
}

void Renderer::FillBackground(const SDL_Rect& rect) {
  SDL_RenderSetClipRect(renderer_, &rect);
  // Blending is off and alpha is 1, so the old pixels are replaced whatever alpha the background
  // colour carries.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SetDrawColor(renderer_, {background_.r, background_.g, background_.b, 1.0f});
  SDL_RenderFillRect(renderer_, &rect);
}

void Renderer::Present() {
  // A frame that painted nothing leaves the shown picture as it is.
  if (painted()) SDL_RenderPresent(renderer_);
}

// Gives the same rectangle as the base clip pushed by `BeginFrame`, for use when the clip stack is
// empty.
SDL_Rect Renderer::PictureClip() const {
  const SDL_FRect out =
      ToOutput({0.0f, 0.0f, Letterbox::kLogicalSize.x, Letterbox::kLogicalSize.y});
  return {static_cast<int>(std::floor(out.x)), static_cast<int>(std::floor(out.y)),
          static_cast<int>(std::ceil(out.w)), static_cast<int>(std::ceil(out.h))};
}

SDL_FRect Renderer::ToOutput(const Rect& logical) const {
  const Rect out = letterbox_.ToOutput(logical);
  return {out.x, out.y, out.width, out.height};
}

// The reference points into `recorded_` and is good only until the next command is started.
// `FinishCommand` works on the last element, so every start must be finished before another
// begins.
DrawCommand& Renderer::StartCommand(DrawCommand::Kind kind) {
  DrawCommand& command = recorded_.emplace_back();
  command.kind = kind;
  return command;
}

void Renderer::FinishCommand() {
  DrawCommand& command = recorded_.back();
  // The clip is stored with the command, because the stack will have changed by the time it is
  // run. A command that `Seal` turns down is removed and takes no part in comparing or painting.
  command.clip = clips_.empty() ? PictureClip() : clips_.back();
  if (!command.Seal()) recorded_.pop_back();
}

DrawCommand& Renderer::StartTextureCommand(DrawCommand::Kind kind, SDL_Texture* texture,
                                           const Color& tint) {
  DrawCommand& command = StartCommand(kind);
  command.texture = texture;
  command.color = {Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
  // The user data is what `Describe` attached; a texture that was never described has none and is
  // blended.
  const auto* known = static_cast<const TexturePixels*>(SDL_GetTextureUserData(texture));
  // Textures without transparent pixels are copied, not blended, at full alpha.
  const bool opaque = known && known->opaque;
  command.blend = tint.a >= 1.0f && opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // Kept pixels stand in for a texture copied whole, plain or tinted (see DrawCommand).
  if (kind == DrawCommand::Kind::Copy && known && known->kept()) command.kept = known;
  return command;
}

void Renderer::FillRect(const Rect& logical, const Color& color) {
  if (color.a <= 0.0f) return;
  DrawCommand& command = StartCommand(DrawCommand::Kind::Fill);
  // Full alpha is judged after rounding: 0.999 becomes 255 and is drawn without blending.
  command.color = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  // A fill at full alpha leaves the same pixels without blending.
  command.blend = command.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  command.target = ToOutput(logical);
  FinishCommand();
}

void Renderer::DrawTexture(SDL_Texture* texture, const Rect& logical, const Color& tint,
                           float degrees) {
  if (!texture || tint.a <= 0.0f) return;
  const bool straight = degrees == 0.0f;
  DrawCommand& command = StartTextureCommand(
      straight ? DrawCommand::Kind::Copy : DrawCommand::Kind::CopyTurned, texture, tint);
  // With kept pixels the size is already known and SDL need not be queried for it.
  command.target = SnapToTexture(ToOutput(logical), texture, command.kept);
  command.degrees = degrees;
  if (command.kept) {
    const TexturePixels& kept = *command.kept;
    const SDL_FRect& at = command.target;
    // Kept pixels can be used only one to one, so the target must have exactly their size and
    // start on a whole pixel. A rectangle that `SnapToTexture` left alone usually fails this.
    const bool asItIs = at.w == static_cast<float>(kept.width) &&
                        at.h == static_cast<float>(kept.height) && at.x == std::floor(at.x) &&
                        at.y == std::floor(at.y);
    if (!asItIs) command.kept = nullptr;  // stretched or between pixels: SDL draws it
  }
  FinishCommand();
}

void Renderer::LightTexture(SDL_Texture* texture, const Rect& logical, float strength,
                            float degrees) {
  if (!texture || strength <= 0.0f) return;
  DrawCommand& command =
      StartTextureCommand(degrees == 0.0f ? DrawCommand::Kind::Copy : DrawCommand::Kind::CopyTurned,
                          texture, {1.0f, 1.0f, 1.0f, std::min(1.0f, strength)});
  // Replaces the blend mode chosen from the texture's opacity. The strength travels as alpha, so
  // 0.25 adds a quarter of the texture's colour to what lies below.
  command.blend = SDL_BLENDMODE_ADD;
  command.kept = nullptr;  // kept pixels are copied, never added
  command.target = SnapToTexture(ToOutput(logical), texture, nullptr);
  command.degrees = degrees;
  FinishCommand();
}

void Renderer::LightRect(const Rect& logical, const Color& light) {
  if (light.a <= 0.0f) return;
  DrawCommand& command = StartCommand(DrawCommand::Kind::Fill);
  command.color = {Channel(light.r), Channel(light.g), Channel(light.b), Channel(light.a)};
  // Adds the colour times its alpha to the picture: white at alpha 0.2 raises each channel by 51,
  // stopping at 255.
  command.blend = SDL_BLENDMODE_ADD;
  command.target = ToOutput(logical);
  FinishCommand();
}

// Joins each pair of neighbouring rim points with the centre into a triangle, so 5 points give 4
// triangles and 12 vertices. The last point is not joined to the first; a closed fan must repeat
// it. The early return also keeps `rim.size() - 1` from wrapping on an empty rim.
void Renderer::DrawFan(SDL_Texture* texture, Vector2 centre, Vector2 centreUv,
                       const std::vector<std::pair<Vector2, Vector2>>& rim, const Color& tint) {
  if (rim.size() < 2 || tint.a <= 0.0f) return;
  const SDL_Color color{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
  const auto vertex = [&](Vector2 logical, Vector2 uv) {
    const Vector2 out = letterbox_.ToOutput(logical);
    return SDL_Vertex{{out.x, out.y}, color, {uv.x, uv.y}};
  };
  DrawCommand& command = StartCommand(DrawCommand::Kind::Fan);
  command.texture = texture;  // the vertices carry the tint
  command.vertices.reserve((rim.size() - 1) * 3);
  for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
    command.vertices.push_back(vertex(centre, centreUv));
    command.vertices.push_back(vertex(rim[i].first, rim[i].second));
    command.vertices.push_back(vertex(rim[i + 1].first, rim[i + 1].second));
  }
  FinishCommand();
}

void Renderer::DrawTexturePart(SDL_Texture* texture, const SDL_Rect& source, const Rect& logical,
                               const Color& tint) {
  if (!texture || tint.a <= 0.0f) return;
  DrawCommand& command = StartTextureCommand(DrawCommand::Kind::CopyPart, texture, tint);
  // `source` is in the texture's own pixels while `logical` goes through the letterbox; the part
  // is stretched to fit and not snapped to whole pixels.
  command.source = source;
  command.target = ToOutput(logical);
  FinishCommand();
}

// Paints into a new texture straight away, outside the recorded frame, so `paint` must draw with
// the SDL renderer it is given: calls to this class's drawing methods would land in the frame
// instead. Sizes below 1 are raised to 1. The result has no texture when one cannot be created or
// made the target, so callers must check.
Renderer::Composed Renderer::Compose(int width, int height,
                                     const std::function<void(SDL_Renderer*)>& paint) {
  Composed composed;
  width = std::max(1, width);
  height = std::max(1, height);
  composed.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height));
  if (!composed.texture) return composed;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, composed.texture.get()) != 0) return {};
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Cleared to full transparency, so that whatever `paint` leaves untouched lets the scene
  // through. Blending is still off when `paint` starts.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  paint(renderer_);
  // Drawn in software, the composed pixels are read once and kept. A graphics card is not asked
  // for them: waiting on it costs more than blending the panel.
  SurfacePtr drawn(
      keepsPixels_ ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                   : nullptr);
  // Must come before the old target is restored, since SDL reads from the current one.
  if (drawn && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, drawn->pixels,
                                    drawn->pitch) == 0) {
    composed.pixels = TexturePixels::Of(*drawn, true);
  }
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(composed.texture.get(), SDL_BLENDMODE_BLEND);
  // Only a bare pointer is attached, so the caller has to keep `pixels` for as long as it draws
  // the texture.
  Describe(composed.texture.get(), composed.pixels.get());
  return composed;
}

// Each clip is cut down to the one around it, so nesting can only narrow the area. Fractions are
// widened to whole pixels: x 10.4 with width 20.2 becomes 10 with width 21.
void Renderer::PushClip(const Rect& logical) {
  const SDL_FRect out = ToOutput(logical);
  const SDL_Rect pixels{static_cast<int>(std::floor(out.x)), static_cast<int>(std::floor(out.y)),
                        static_cast<int>(std::ceil(out.w)), static_cast<int>(std::ceil(out.h))};
  clips_.push_back(clips_.empty() ? pixels : Intersect(clips_.back(), pixels));
}

void Renderer::PopClip() {
  // The base clip is never removed, so a surplus call has no effect.
  if (clips_.size() > 1) clips_.pop_back();
}

// Tests against the innermost clip, so callers can skip work for things out of sight. A rectangle
// that merely touches the clip's edge counts as outside.
bool Renderer::Visible(const Rect& logical) const {
  if (clips_.empty()) return true;
  const SDL_FRect out = ToOutput(logical);
  const SDL_Rect& clip = clips_.back();
  return out.x < static_cast<float>(clip.x + clip.w) &&
         out.x + out.w > static_cast<float>(clip.x) &&
         out.y < static_cast<float>(clip.y + clip.h) && out.y + out.h > static_cast<float>(clip.y);
}

SurfacePtr Renderer::ReadPixels() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // The canvas holds the last frame whether or not it was shown anew.
  const bool fromCanvas = canvas_ && canvasSize_.x == width && canvasSize_.y == height &&
                          SDL_SetRenderTarget(renderer_, canvas_.get()) == 0;
  // RGBA32 means the bytes lie in the order red, green, blue, alpha in memory on every platform.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (surface && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                      surface->pitch) != 0) {
    surface.reset();
  }
  // The window becomes the target again even when reading failed, in which case the result is
  // null.
  if (fromCanvas) SDL_SetRenderTarget(renderer_, nullptr);
  return surface;
}

}  // namespace anvil
