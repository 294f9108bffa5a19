#include "app/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <string>

namespace anvil {

namespace {
std::string Reason(const char* what) { return std::string(what) + ": " + SDL_GetError(); }
}  // namespace

Result<std::shared_ptr<SdlSession>> SdlSession::Start(const Options& options) {
  if (options.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // The software renderer draws straight into the offscreen window's memory; without this
    // SDL would copy every frame through an OpenGL texture that nobody sees.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  const Uint32 systems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | (options.audio ? SDL_INIT_AUDIO : 0u);
  if (SDL_Init(systems) != 0) {
    return Result<std::shared_ptr<SdlSession>>::Error(Reason("SDL could not start"));
  }
  std::shared_ptr<SdlSession> session(new SdlSession(options.headless));
  if (TTF_Init() != 0) {
    return Result<std::shared_ptr<SdlSession>>::Error(Reason("SDL_ttf could not start"));
  }
  session->ttf_ = true;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    return Result<std::shared_ptr<SdlSession>>::Error(Reason("SDL_image could not start"));
  }
  session->image_ = true;
  session->audioOpen_ = options.audio && session->OpenAudio();
  return session;
}

bool SdlSession::OpenAudio() {
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  // The game's sounds and music are all made at 22,050 Hz (tools/sound), so the mixer runs at
  // that rate: a sound is then not resampled when it first plays (the street's ambience took a
  // tenth of a second at 44,100 Hz). 512 samples keep the delay of a click's sound near 23 ms.
  constexpr int kRate = 22050;
  constexpr int kSamplesPerBuffer = 512;
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kSamplesPerBuffer) != 0) {
    spdlog::warn("no sound: the audio device did not open ({})", Mix_GetError());
    Mix_Quit();
    return false;
  }
  Mix_AllocateChannels(32);
  return true;
}

SdlSession::~SdlSession() {
  if (audioOpen_) {
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (image_) IMG_Quit();
  if (ttf_) TTF_Quit();
  SDL_Quit();
}

}  // namespace anvil
