/*
 * Builds the simulated platform, the front end and the game session, then steps a ReplayPlayer
 * until it finishes, fails or the window is closed. The steps share one status, `played`, whose
 * first failure ends the loop. A headless run calls the player directly, while a windowed one
 * draws frames through the front end and paces them with a steady clock. The recorded end is
 * checked only after a run that neither failed nor was closed.
 */
#include "app/ReplayRun.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/FrontEnd.h"
#include "app/RasterCache.h"
#include "app/ScreenshotWriter.h"
#include "core/save/PlayerDataSerializer.h"
#include "platform/engine/Engine.h"
#include "scenes/GameSession.h"
#include "scenes/replay/ReplayFile.h"
#include "scenes/replay/ReplayPlayer.h"
#include "scenes/replay/SimPlatform.h"

namespace anvil {

namespace {

// Also returned when the setup or the screenshot fails; kUnreadable is kept for the replay file
// alone.
constexpr int kAstray = 1;
constexpr int kUnreadable = 2;

int Fail(int code, const std::string& message) {
  spdlog::error("{}", message);
  return code;
}

}  // namespace

int ReplayRun::Run(const LaunchOptions& options) {
  const Result<ReplayFile> read = ReplayFile::Read(*options.replay);
  if (!read) return Fail(kUnreadable, read.status().message());
  const ReplayFile& file = read.value();

  SimPlatform platform(file.seed);
  if (const Status loaded = platform.Load(options.contentDir); !loaded)
    return Fail(kAstray, "the texts do not load:\n" + loaded.message());
  // The recorded start has to be in the slot before the session starts below.
  if (file.start)
    platform.gameServices.slots.SetSlotBytes(SimPlatform::kSlot,
                                             PlayerDataSerializer::Serialize(*file.start));
  auto started = FrontEnd::Start({.headless = options.headless,
                                  .audio = false,
                                  .width = options.windowWidth,
                                  .height = options.windowHeight,
                                  .contentDir = options.contentDir,
                                  .pictureCacheDir = RasterCache::DefaultFolder()});
  if (!started) return Fail(kAstray, started.error());
  FrontEnd& front = *started.value();
  front.SetTextLanguage(platform.localization.CurrentLanguage());

  GameSession session(platform.Services(), options.contentDir);
  if (const Status status = session.Start(); !status.ok()) return Fail(kAstray, status.message());
  ReplayPlayer player(file, session, platform);
  Status played = Status::Ok();
  // The frame's elapsed time is ignored, as each call plays one recorded step. After a failure the
  // callback does nothing, so the first error is the one reported.
  front.Attach(session.engine(), [&](float) {
    if (played) played = player.Next();
  });
  front.input().watchOnly = true;
  bool closed = false;
  front.input().onCloseRequested = [&closed] { closed = true; };

  spdlog::info("replaying {} frames of {} s (seed {})", file.frames, file.step, file.seed);
  using Clock = std::chrono::steady_clock;
  const auto frameTime =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(file.step));
  Clock::time_point due = Clock::now();
  while (!player.finished() && played && !closed) {
    if (options.headless) {
      // Headless, nothing is shown: the frames go as fast as the game plays them.
      played = player.Next();
      continue;
    }
    front.Frame(static_cast<float>(file.step));
    // The deadline advances from the previous deadline, not from now, so oversleeping does not add
    // up. With a 20 ms step, a frame that takes 5 ms sleeps about 15; one that takes 50 moves the
    // deadline to now, and the next frame gets its full 20 ms from there.
    due += frameTime;
    const Clock::time_point now = Clock::now();
    if (due > now) {
      std::this_thread::sleep_until(due);
    } else {
      due = now;  // a slow frame is not made up for with a burst
    }
  }
  // Tested before `closed`, so a replay that fails in the frame in which the window is closed
  // still returns an error.
  if (!played) return Fail(kAstray, played.message());
  if (closed) {
    std::printf("the replay was stopped at game time %s of %s\n",
                ReplayPlayer::Clock(player.gameSeconds()).c_str(),
                ReplayPlayer::Clock(static_cast<double>(file.frames) * file.step).c_str());
    return 0;
  }
  if (const Status end = player.CheckEnd(); !end) return Fail(kAstray, end.message());
  // Captured after the end check, so a closed or astray run leaves no picture.
  if (options.screenshot) {
    SurfacePtr drawn = front.Capture();
    if (const Status saved = ScreenshotWriter::Save(drawn.get(), *options.screenshot); !saved.ok())
      return Fail(kAstray, saved.message());
  }
  std::printf("the replay ended at its recorded record %016llx (%zu bytes) at game time %s\n",
              static_cast<unsigned long long>(file.recordDigest), file.recordSize,
              ReplayPlayer::Clock(player.gameSeconds()).c_str());
  return 0;
}

}  // namespace anvil
