#pragma once

#include <memory>

#include "platform/storage/Result.h"

namespace anvil {

// The SDL libraries for one run of the front end: SDL itself, SDL_ttf, SDL_image and
// SDL_mixer, started together and shut down in reverse order when the session ends. A
// headless session uses SDL's offscreen video driver and the dummy audio driver, so it runs
// on a machine without a display or sound card. Created first by the windowed and headless
// runs and by the front-end tests.
class SdlSession {
 public:
  struct Options {
    bool headless = false;
    bool audio = true;
  };

  // Starting; fails with SDL's reason when a library does not start.
  static Result<std::shared_ptr<SdlSession>> Start(const Options& options);

  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession();

  // What started.
  bool headless() const { return headless_; }
  bool audioOpen() const { return audioOpen_; }

 private:
  explicit SdlSession(bool headless) : headless_(headless) {}
  bool OpenAudio();

  bool headless_;
  bool ttf_ = false;
  bool image_ = false;
  bool audioOpen_ = false;
};

}  // namespace anvil
