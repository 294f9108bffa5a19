/*
 * Builds the drawing and sound parts in order of dependence and runs a frame through them. Start()
 * hands the window's SDL renderer to the renderer and both caches, and the scene renderer draws
 * through those three. Attach() then supplies the engine, the step and the input translator, which
 * Frame() uses unchecked, so it has to come first. Sound is optional: without OpenAudio() a frame
 * skips it.
 */
#include "app/FrontEnd.h"

#include "app/ResourceLocator.h"
#include "app/SdlAudio.h"
#include "app/SoundManifest.h"
#include "platform/engine/Engine.h"

namespace anvil {

Result<std::unique_ptr<FrontEnd>> FrontEnd::Start(const Options& options) {
  using Outcome = Result<std::unique_ptr<FrontEnd>>;
  // The constructor is private, out of reach of make_unique. A failed step returns early, and the
  // parts already built go with `front`.
  std::unique_ptr<FrontEnd> front(new FrontEnd());
  front->contentDir_ = options.contentDir;
  auto session = SdlSession::Start({.headless = options.headless, .audio = options.audio});
  if (!session) return Outcome::FromStatus(session.status());
  front->session_ = session.value();
  auto window = Window::Open({.width = options.width,
                              .height = options.height,
                              .headless = options.headless,
                              .x = options.x,
                              .y = options.y,
                              .fullscreen = options.fullscreen});
  if (!window) return Outcome::FromStatus(window.status());
  front->window_ = std::move(window).value();
  auto fonts = FontLibrary::Discover(options.fontRoot);
  if (!fonts) return Outcome::FromStatus(fonts.status());
  front->fonts_ = std::move(fonts).value();
  // Borrowed from the window. The members that draw with it are declared after `window_`, so they
  // are destroyed before it.
  SDL_Renderer* sdl = front->window_->sdlRenderer();
  front->renderer_ =
      std::make_unique<Renderer>(sdl, front->window_->software() ? Renderer::Target::kWindowSurface
                                                                 : Renderer::Target::kCanvas);
  front->textures_ = std::make_unique<TextureCache>(
      sdl, ResourceLocator(options.contentDir),
      options.pictureCacheDir ? std::make_unique<RasterCache>(*options.pictureCacheDir) : nullptr,
      front->window_->software());
  front->text_ = std::make_unique<TextRenderer>(sdl, *front->fonts_, front->window_->software());
  front->scene_ =
      std::make_unique<SceneRenderer>(*front->renderer_, *front->textures_, *front->text_);
  return front;
}

// Defined here, where SdlAudio is a complete type; the header only declares it.
FrontEnd::~FrontEnd() = default;

void FrontEnd::Attach(Engine& engine, Step step) {
  engine_ = &engine;
  step_ = step ? std::move(step) : Step([&engine](float seconds) { engine.Advance(seconds); });
  // A second Attach() makes a new translator, so hooks set on the old one are lost and have to be
  // connected again.
  input_ = std::make_unique<InputTranslator>(engine);
  input_->onWindowChanged = [this] { renderer_->Invalidate(); };
  input_->onToggleFullscreen = [this] {
    window_->ToggleFullscreen();
    renderer_->Invalidate();
  };
}

Result<SdlAudio*> FrontEnd::OpenAudio(Random& random) {
  auto manifest = SoundManifest::Load(contentDir_);
  if (!manifest) return Result<SdlAudio*>::FromStatus(manifest.status());
  audio_ = std::make_unique<SdlAudio>(std::move(manifest).value(), session_->audioOpen(), random);
  return audio_.get();
}

void FrontEnd::SetTextLanguage(std::string_view code) {
  if (fonts_->SetLanguage(code)) text_->Clear();
}

Letterbox FrontEnd::InputLetterbox() const {
  return Letterbox(window_->PixelSize(), window_->PointSize());
}

SurfacePtr FrontEnd::Frame(float deltaSeconds, bool capture) {
  input_->PumpEvents(InputLetterbox());
  step_(deltaSeconds);
  if (audio_) audio_->Update(deltaSeconds);
  // A target that keeps no pixels holds nothing to read back unless the frame is painted.
  if (capture && !renderer_->keepsPixels()) renderer_->Invalidate();
  scene_->Draw(*engine_);
  // Read before presenting, since SDL does not promise the back buffer's contents afterwards.
  SurfacePtr frame = capture ? renderer_->ReadPixels() : nullptr;
  renderer_->Present();
  textures_->EndFrame();
  return frame;
}

// Neither handles events nor steps the game, and leaves out the texture cache's EndFrame().
void FrontEnd::DrawOnly() {
  scene_->Draw(*engine_);
  renderer_->Present();
}

SurfacePtr FrontEnd::Capture() {
  if (!renderer_->keepsPixels()) renderer_->Invalidate();
  scene_->Draw(*engine_);
  SurfacePtr frame = renderer_->ReadPixels();
  renderer_->Present();
  return frame;
}

}  // namespace anvil
