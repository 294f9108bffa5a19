/*
 * Drives the front end frame by frame until the script and the frame count are used up or the
 * engine asks to quit. Each pass lets the script act, measures the time step, makes the frame,
 * saves the pictures asked for and then sleeps if windowed.
 */
#include "app/GameRun.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "app/FramePacer.h"
#include "app/FrontEnd.h"
#include "app/ScreenshotWriter.h"
#include "app/ScriptRunner.h"
#include "platform/engine/Engine.h"

namespace anvil {

namespace {

using Clock = std::chrono::steady_clock;

// The count starts once the script is finished: a script with a count of 10 gets 10 further
// frames, and one without a count ends the run there.
int RemainingFrames(const GameRun::Plan& plan) {
  if (plan.frames) return *plan.frames;
  if (!plan.script.empty()) return 0;
  return plan.headless ? 1 : -1;  // -1: until the game quits
}

}  // namespace

int GameRun::Run(FrontEnd& front, const Plan& plan) {
  ScriptRunner runner(plan.script, plan.scriptName);
  std::vector<std::filesystem::path> wanted;
  int remaining = RemainingFrames(plan);
  Clock::time_point last = Clock::now();
  // A window drawn on the processor rests at a lower rate while the player does nothing.
  FramePacer pacer(front.window().RefreshRate(), last, front.window().drawnOnProcessor());
  std::uint64_t playerEvents = 0;
  while (!front.engine().quitRequested()) {
    if (!runner.finished()) {
      const ScriptRunner::Frame frame{
          front.engine(), front.InputLetterbox(), SDL_GetWindowID(front.window().sdlWindow()),
          [&wanted](const std::filesystem::path& file) { wanted.push_back(file); }};
      if (const Status status = runner.BeforeFrame(frame); !status.ok()) {
        spdlog::error("{}", status.message());
        return 1;
      }
    } else if (remaining == 0) {
      break;
    } else if (remaining > 0) {
      --remaining;
    }
    const Clock::time_point now = Clock::now();
    const float real = std::chrono::duration<float>(now - last).count();
    last = now;
    // After a 2 s stall the windowed game moves on by only 0.1 s. Headless runs ignore the clock.
    const float delta =
        plan.headless ? kHeadlessFrameSeconds : std::clamp(real, 0.0f, kLongestFrameSeconds);
    // The script may have asked for files just above; one read-back serves them all.
    SurfacePtr drawn = front.Frame(delta, !wanted.empty());
    for (const auto& file : wanted) {
      if (const Status saved = ScreenshotWriter::Save(drawn.get(), file); !saved.ok()) {
        spdlog::error("{}", saved.message());
        return 1;
      }
      spdlog::info("screenshot written to {}", file.string());
    }
    wanted.clear();
    // Frame() has just handled the events, so a changed count means new input. The pacer must hear
    // of it before it chooses the sleep.
    if (front.input().playerEvents() != playerEvents) {
      playerEvents = front.input().playerEvents();
      pacer.Woken(Clock::now());
    }
    if (!plan.headless) pacer.SleepAfterFrame();
  }
  if (plan.screenshot) {
    // Also reached when the game quits early; it draws the last state without another step.
    SurfacePtr drawn = front.Capture();
    if (const Status saved = ScreenshotWriter::Save(drawn.get(), *plan.screenshot); !saved.ok()) {
      spdlog::error("{}", saved.message());
      return 1;
    }
    spdlog::info("screenshot written to {}", plan.screenshot->string());
  }
  return 0;
}

}  // namespace anvil
