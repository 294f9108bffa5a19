#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/FontLibrary.h"
#include "app/InputTranslator.h"
#include "app/Renderer.h"
#include "app/SceneRenderer.h"
#include "app/SdlSession.h"
#include "app/TextRenderer.h"
#include "app/TextureCache.h"
#include "app/Window.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Result.h"

namespace anvil {

class OverlayQueue;
class OverlayLayer;
class Random;
class SdlAudio;

// Everything one run of the game draws with: SDL, the window, the renderer and its caches,
// the fonts, the scene renderer and the input translator, around the engine whose scenes they
// show. Frame() makes one frame in the fixed order every run uses: input events, the overlays'
// clock, the engine's frame, drawing, an optional capture, presenting. The windowed run, the
// headless run, the benchmark and the front-end tests all drive the game through it.
class FrontEnd {
 public:
  struct Options {
    bool headless = false;
    bool audio = true;
    int width = 1280;
    int height = 720;
    std::filesystem::path contentDir;
    std::filesystem::path fontRoot = "/usr/share/fonts";
  };

  static Result<std::unique_ptr<FrontEnd>> Start(const Options& options);
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;
  ~FrontEnd();

  // One frame of `deltaSeconds` of game time; with `capture`, the drawn frame is read back
  // before it is presented.
  SurfacePtr Frame(float deltaSeconds, bool capture = false);
  // Draws the current state again without advancing the game (used by the benchmark).
  void DrawOnly();
  // Draws the current state again and reads it back (the final screenshot of a run).
  SurfacePtr Capture();

  // The overlays of the local services (dialogs, toasts, ads) drawn over the game and
  // answered through the pointer; none until the scene's services are wired.
  void SetOverlays(OverlayQueue* overlays);

  // The game's sound, on SDL_mixer with the content's sound manifest; the front end keeps it
  // alive as long as the scenes that use it. Fails when the manifest does not read.
  Result<SdlAudio*> OpenAudio(Random& random);
  SdlAudio* audio() { return audio_.get(); }

  // Called after the engine's frame with the real frame time (the audio's glides).
  std::function<void(float)> afterFrame;

  // The pointer and window geometry of the current frame.
  Letterbox InputLetterbox() const;

  Engine& engine() { return engine_; }
  InputTranslator& input() { return input_; }
  Window& window() { return *window_; }
  Renderer& renderer() { return *renderer_; }
  TextureCache& textures() { return *textures_; }
  TextRenderer& text() { return *text_; }
  SceneRenderer& sceneRenderer() { return *scene_; }
  const SdlSession& session() const { return *session_; }
  OverlayLayer& overlays() { return *overlayLayer_; }
  const std::filesystem::path& contentDir() const { return contentDir_; }

 private:
  FrontEnd();
  void DrawScene();

  std::shared_ptr<SdlSession> session_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<OverlayLayer> overlayLayer_;
  std::unique_ptr<SdlAudio> audio_;  // outlives the scenes, which hold it
  Engine engine_;
  InputTranslator input_;
  std::filesystem::path contentDir_;
};

}  // namespace anvil
