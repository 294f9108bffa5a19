#include "app/FrontEnd.h"

#include "app/OverlayLayer.h"
#include "app/ResourceLocator.h"
#include "app/SdlAudio.h"
#include "app/SoundManifest.h"

namespace anvil {

Result<std::unique_ptr<FrontEnd>> FrontEnd::Start(const Options& options) {
  using Outcome = Result<std::unique_ptr<FrontEnd>>;
  std::unique_ptr<FrontEnd> front(new FrontEnd());
  front->contentDir_ = options.contentDir;
  auto session = SdlSession::Start({.headless = options.headless, .audio = options.audio});
  if (!session) return Outcome::FromStatus(session.status());
  front->session_ = session.value();
  auto window = Window::Open(
      {.width = options.width, .height = options.height, .headless = options.headless});
  if (!window) return Outcome::FromStatus(window.status());
  front->window_ = std::move(window).value();
  auto fonts = FontLibrary::Discover(options.fontRoot);
  if (!fonts) return Outcome::FromStatus(fonts.status());
  front->fonts_ = std::move(fonts).value();
  SDL_Renderer* sdl = front->window_->sdlRenderer();
  front->renderer_ = std::make_unique<Renderer>(sdl);
  front->textures_ = std::make_unique<TextureCache>(sdl, ResourceLocator(options.contentDir));
  front->text_ = std::make_unique<TextRenderer>(sdl, *front->fonts_);
  front->scene_ = std::make_unique<SceneRenderer>(*front->renderer_, *front->textures_, *front->text_);
  front->overlayLayer_ = std::make_unique<OverlayLayer>();
  front->input_.SetOverlays(front->overlayLayer_.get());
  return front;
}

FrontEnd::FrontEnd() : input_(engine_) {}

// The engine is declared after the audio and the caches, so its scenes go first.
FrontEnd::~FrontEnd() = default;

Result<SdlAudio*> FrontEnd::OpenAudio(Random& random) {
  auto manifest = SoundManifest::Load(contentDir_);
  if (!manifest) return Result<SdlAudio*>::FromStatus(manifest.status());
  audio_ = std::make_unique<SdlAudio>(std::move(manifest).value(), session_->audioOpen(), random);
  return audio_.get();
}

void FrontEnd::SetOverlays(OverlayQueue* overlays) { overlayLayer_->SetQueue(overlays); }

Letterbox FrontEnd::InputLetterbox() const {
  return Letterbox(window_->PixelSize(), window_->PointSize());
}

SurfacePtr FrontEnd::Frame(float deltaSeconds, bool capture) {
  input_.PumpEvents(InputLetterbox());
  overlayLayer_->Advance(deltaSeconds);
  engine_.Advance(deltaSeconds);
  if (audio_) audio_->Update(deltaSeconds);
  if (afterFrame) afterFrame(deltaSeconds);
  DrawScene();
  SurfacePtr frame = capture ? renderer_->ReadPixels() : nullptr;
  renderer_->Present();
  return frame;
}

void FrontEnd::DrawOnly() {
  DrawScene();
  renderer_->Present();
}

SurfacePtr FrontEnd::Capture() {
  DrawScene();
  SurfacePtr frame = renderer_->ReadPixels();
  renderer_->Present();
  return frame;
}

void FrontEnd::DrawScene() {
  scene_->Draw(engine_);
  DrawContext context{*renderer_, *textures_, *text_, engine_};
  overlayLayer_->Draw(context);
}

}  // namespace anvil
