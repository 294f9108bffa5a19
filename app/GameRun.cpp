#include "app/GameRun.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>

#include "app/FrontEnd.h"
#include "app/ScreenshotWriter.h"
#include "app/ScriptRunner.h"
#include "platform/engine/Engine.h"

namespace anvil {

namespace {

using Clock = std::chrono::steady_clock;

int RemainingFrames(const GameRun::Plan& plan) {
  if (plan.frames) return *plan.frames;
  if (!plan.script.empty()) return 0;
  return plan.headless ? 1 : -1;  // -1: until the game quits
}

// A software-drawn window has no vertical sync: wait out the rest of a 1/60 s frame.
void PaceTo60(Clock::time_point frameStart) {
  const auto spent = Clock::now() - frameStart;
  const auto budget = std::chrono::microseconds(16667);
  if (spent < budget) {
    SDL_Delay(static_cast<Uint32>(
        std::chrono::duration_cast<std::chrono::milliseconds>(budget - spent).count()));
  }
}

}  // namespace

int GameRun::Run(FrontEnd& front, const Plan& plan) {
  ScriptRunner runner(plan.script, plan.scriptName);
  std::vector<std::filesystem::path> wanted;
  int remaining = RemainingFrames(plan);
  Clock::time_point last = Clock::now();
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
    const float delta =
        plan.headless ? kHeadlessFrameSeconds : std::clamp(real, 0.0f, kLongestFrameSeconds);
    SurfacePtr drawn = front.Frame(delta, !wanted.empty());
    for (const auto& file : wanted) {
      if (const Status saved = ScreenshotWriter::Save(drawn.get(), file); !saved.ok()) {
        spdlog::error("{}", saved.message());
        return 1;
      }
      spdlog::info("screenshot written to {}", file.string());
    }
    wanted.clear();
    if (!plan.headless && front.window().software()) PaceTo60(now);
  }
  if (plan.screenshot) {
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
