#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/FontLibrary.h"
#include "app/InputTranslator.h"
#include "app/Renderer.h"
#include "app/SceneRenderer.h"
#include "app/SdlSession.h"
#include "app/TextRenderer.h"
#include "app/TextureCache.h"
#include "app/Window.h"
#include "platform/storage/Result.h"

namespace anvil {

class Engine;
class Random;
class SdlAudio;

// Everything one run of the game draws and hears with: SDL, the window, the renderer and its
// caches, the fonts, the scene renderer, the sound, and — once a game is attached — the input
// translator. It does not own the game: the run attaches the engine to draw and the step that
// advances it (the game session's frame). Frame() makes one frame in the fixed order every run
// uses: input events, the game's step, the sound's clock, drawing, an optional capture,
// presenting. The windowed and headless runs, the benchmark and the front-end tests all drive
// the game through it. Whatever holds the engine must go before the front end, whose sound the
// game's components call.
class FrontEnd {
 public:
  struct Options {
    bool headless = false;
    bool audio = true;
    int width = 1280;
    int height = 720;
    // Where a windowed run's window opens, and whether fullscreen (see Window::Options).
    std::optional<int> x = std::nullopt;
    std::optional<int> y = std::nullopt;
    bool fullscreen = false;
    std::filesystem::path contentDir;
    std::filesystem::path fontRoot = "/usr/share/fonts";
    // Where large rasterized pictures are kept between runs; none keeps nothing.
    std::optional<std::filesystem::path> pictureCacheDir;
  };
  using Step = std::function<void(float seconds)>;

  static Result<std::unique_ptr<FrontEnd>> Start(const Options& options);
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;
  ~FrontEnd();

  // The game to draw and drive; `step` advances it by a frame (the engine's Advance if unset).
  void Attach(Engine& engine, Step step = {});
  bool attached() const { return engine_ != nullptr; }

  // One frame of `deltaSeconds` of game time; with `capture`, the drawn frame is read back
  // before it is presented.
  SurfacePtr Frame(float deltaSeconds, bool capture = false);
  // Draws the current state again without advancing the game (used by the benchmark).
  void DrawOnly();
  // Draws the current state again and reads it back (the final screenshot of a run).
  SurfacePtr Capture();

  // The game's sound, on SDL_mixer with the content's sound manifest. Fails when the manifest
  // does not read.
  Result<SdlAudio*> OpenAudio(Random& random);
  SdlAudio* audio() { return audio_.get(); }

  // The language texts are drawn in (it picks the Japanese or Korean shapes of shared
  // characters); texts are drawn anew after a change.
  void SetTextLanguage(std::string_view code);

  // The pointer and window geometry of the current frame.
  Letterbox InputLetterbox() const;

  Engine& engine() { return *engine_; }
  InputTranslator& input() { return *input_; }
  Window& window() { return *window_; }
  Renderer& renderer() { return *renderer_; }
  TextureCache& textures() { return *textures_; }
  TextRenderer& text() { return *text_; }
  SceneRenderer& sceneRenderer() { return *scene_; }
  const SdlSession& session() const { return *session_; }
  const std::filesystem::path& contentDir() const { return contentDir_; }

 private:
  FrontEnd() = default;

  std::shared_ptr<SdlSession> session_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<InputTranslator> input_;
  std::filesystem::path contentDir_;
  Engine* engine_ = nullptr;
  Step step_;
};

}  // namespace anvil
