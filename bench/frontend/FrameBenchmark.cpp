// Frame benchmark of the front end on the software renderer at 1280×720, as a headless run
// draws: the busiest scene (the shop with its walkers, the inventory open, an item's tooltip
// shown) against an empty frame (clear and present only), and the time from process start to
// the first frame of the game drawn. One run prints every figure. ANVILHEART_BENCH_STAGES=1
// also prints when each start-up stage ended; ANVILHEART_BENCH_SCREENSHOT=FILE.png writes the
// busiest frame; ANVILHEART_BENCH_FRAMES=N measures N busy frames instead of 600 (for a
// profiler, which wants the busy frames to outweigh the start).
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "StreetWalker.h"
#include "app/FrontEnd.h"
#include "app/LocalPlatform.h"
#include "app/RasterCache.h"
#include "app/ScreenshotWriter.h"
#include "app/SdlAudio.h"
#include "core/GameManager.h"
#include "core/IntroManager.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "platform/engine/Engine.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TooltipBox.h"
#include "progression/TutorialManager.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/GameSession.h"
#include "scenes/OverlayPresenter.h"

namespace anvil {
namespace {

using Clock = std::chrono::steady_clock;

// The busiest frame may cost at most this many empty frames.
constexpr double kBusiestRatioGoal = 1.5;

// Seconds since this process started, from the kernel's record of its start (10 ms steps).
double ProcessAgeSeconds() {
  std::ifstream stat("/proc/self/stat");
  std::string text;
  std::getline(stat, text);
  const auto close = text.rfind(')');
  if (close == std::string::npos) return -1.0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

struct Timing {
  double median = 0.0;
  double mean = 0.0;
};

template <class Work>
Timing Measure(int runs, Work&& work) {
  std::vector<double> samples;
  samples.reserve(static_cast<std::size_t>(runs));
  for (int i = 0; i < runs; ++i) {
    const Clock::time_point start = Clock::now();
    work();
    samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(samples.begin(), samples.end());
  return {samples[samples.size() / 2], std::accumulate(samples.begin(), samples.end(), 0.0) /
                                           static_cast<double>(samples.size())};
}

// The street at its busiest: a buyer at each counter and four walkers crossing, two each way.
void FillTheStreet(Scene& scene) {
  constexpr float kFeet = 700.0f;
  StreetWalker::Place(scene, "villager_merchant", {330.0f, kFeet, 0.0f}, 0.0f);
  StreetWalker::Place(scene, "villager_maid", {950.0f, kFeet, 0.0f}, 0.0f);
  StreetWalker::Place(scene, "villager_farmer", {150.0f, kFeet, 0.0f}, 110.0f);
  StreetWalker::Place(scene, "villager_guard", {700.0f, kFeet, 0.0f}, 90.0f);
  StreetWalker::Place(scene, "villager_elder", {1100.0f, kFeet, 0.0f}, -70.0f);
  StreetWalker::Place(scene, "royal", {500.0f, kFeet, 0.0f}, -120.0f);
}

// Answers what a fresh start asks over the shop (the rating question) with its second button,
// "later", as a player who came to play does; the shop takes no click while it is asked.
void AnswerTheStartQuestions(GameSession& session) {
  EventSystem* input = EventSystem::Find(session.engine());
  for (int asked = 0; asked < 4; ++asked) {
    const auto* presenter = session.gameScene().FindObjectOfType<OverlayPresenter>();
    GameObject* question = nullptr;
    if (presenter) {
      for (const auto& child : presenter->gameObject().children()) {
        if (child->activeInHierarchy() && child->name.rfind("Overlay_", 0) == 0) {
          question = child.get();
        }
      }
    }
    GameObject* panel = question ? question->FindChild("Panel") : nullptr;
    GameObject* later = panel ? panel->FindChild("Button_1") : nullptr;
    if (!later) return;
    input->Click(*later);
    session.Run(0.5f);
  }
}

// Fills the shop the way a player sees it at its busiest: the street full of walkers, the
// inventory open with goods in it, the tooltip of one of them shown.
void MakeTheShopBusy(GameSession& session) {
  session.Run(20.0f);
  AnswerTheStartQuestions(session);
  FillTheStreet(session.gameScene());
  EventSystem* input = EventSystem::Find(session.engine());
  if (GameObject* bag = session.gameScene().Find(GameSceneBuilder::kInventoryButton)) {
    input->Click(*bag);
  }
  session.Run(1.0f);
  if (GameManager* game = GameManager::Instance(); game && ItemDatabase::Instance()) {
    int added = 0;
    for (int id = 1; id < 500 && added < 18; ++id) {
      if (MA_Item* item = ItemDatabase::Instance()->GetByItemID(id)) {
        game->AddItem(item, 3);
        ++added;
      }
    }
  }
  session.Run(0.5f);
  for (ItemSlotManager* slot :
       session.gameScene().root().GetComponentsInChildren<ItemSlotManager>()) {
    if (slot->IsAssigned()) {
      input->Click(slot->gameObject());
      break;
    }
  }
  session.Run(0.5f);
}

std::size_t CountWalkers(Scene& scene) {
  std::size_t walkers = 0;
  for (const char* tag : {"Buyer", "Royal"}) walkers += scene.FindAllWithTag(tag).size();
  return walkers;
}

bool InventoryOpen(Scene& scene) {
  for (ItemSlotManager* slot : scene.root().GetComponentsInChildren<ItemSlotManager>()) {
    if (slot->IsAssigned()) return true;
  }
  return false;
}

bool TooltipShown(Scene& scene) {
  for (TooltipBox* box : scene.root().GetComponentsInChildren<TooltipBox>(true)) {
    if (box->IsShown()) return true;
  }
  return false;
}

// The number of busy frames to measure: 600, or ANVILHEART_BENCH_FRAMES; 0 when that is not a
// whole number from 1 to 1,000,000.
int BusyFrames() {
  const char* text = std::getenv("ANVILHEART_BENCH_FRAMES");
  if (!text) return 600;
  char* end = nullptr;
  const long frames = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && frames >= 1 && frames <= 1'000'000
             ? static_cast<int>(frames)
             : 0;
}

int Run() {
  const int busyFrames = BusyFrames();
  if (busyFrames == 0) {
    std::fprintf(stderr, "ANVILHEART_BENCH_FRAMES must be a whole number from 1 to 1000000\n");
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  spdlog::set_level(std::getenv("ANVILHEART_BENCH_STAGES") ? spdlog::level::debug
                                                           : spdlog::level::err);
  char folder[] = "/tmp/anvilheart-bench-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  const auto data = DataDirectory::At(folder);
  if (!data) return 1;
  const std::filesystem::path content = ANVILHEART_DEFAULT_CONTENT_DIR;

  const bool stages = std::getenv("ANVILHEART_BENCH_STAGES") != nullptr;
  const auto stage = [stages](const char* name) {
    if (stages) std::printf("  %-28s %.0f ms\n", name, ProcessAgeSeconds() * 1000.0);
  };
  stage("main");
  LocalPlatform platform(data.value(), 1);
  if (!platform.localization.LoadFromContent(content).ok()) return 1;
  // A player who accepted the consent screen before: the run opens on the shop.
  platform.preferences.SetInt(IntroManager::kAcceptKey, 1);
  // ... and who has been through both tutorials, which would otherwise hold the shop's controls.
  platform.preferences.SetBool(TutorialManager::kBasicFlag, true);
  platform.preferences.SetBool(TutorialManager::kForgeFlag, true);
  stage("texts loaded");
  // The pictures' disk cache is the player's own, as a played game has it: the first run of
  // the benchmark fills it, later runs start warm.
  auto started = FrontEnd::Start({.headless = true,
                                  .width = 1280,
                                  .height = 720,
                                  .contentDir = content,
                                  .pictureCacheDir = RasterCache::DefaultFolder()});
  if (!started) {
    std::fprintf(stderr, "%s\n", started.error().c_str());
    return 1;
  }
  FrontEnd& front = *started.value();
  stage("front end started");
  const auto audio = front.OpenAudio(platform.random);
  if (!audio) return 1;
  GameSession session(platform.Services(*audio.value()), content);
  if (!session.Start().ok()) return 1;
  stage("game session started");
  front.Attach(session.engine(), [&session](float seconds) { session.Frame(seconds); });
  if (stages) {
    session.Frame(0.0f);
    stage("first game step");
    front.DrawOnly();
    stage("first draw");
  }
  front.Frame(1.0f / 60.0f);
  const double firstFrame = ProcessAgeSeconds();

  MakeTheShopBusy(session);
  // The figures are of the busiest scene or of nothing.
  if (!InventoryOpen(session.gameScene()) || !TooltipShown(session.gameScene())) {
    std::fprintf(stderr, "the busiest scene was not reached: the inventory is %s, the tooltip %s\n",
                 InventoryOpen(session.gameScene()) ? "open" : "not open",
                 TooltipShown(session.gameScene()) ? "shown" : "not shown");
    std::filesystem::remove_all(folder);
    return 1;
  }
  for (int i = 0; i < 30; ++i) front.Frame(1.0f / 60.0f);
  // Ten seconds of play at 60 frames a second: the walkers step, turn and cycle their frames.
  long long repaintedPixels = 0;
  std::size_t wholeRepaints = 0;
  const Timing busy = Measure(busyFrames, [&front, &repaintedPixels, &wholeRepaints] {
    front.Frame(1.0f / 60.0f);
    repaintedPixels += front.renderer().lastRepaint().pixels;
    wholeRepaints += front.renderer().lastRepaint().whole ? 1 : 0;
  });
  const auto& stats = front.sceneRenderer().lastFrame();
  const std::size_t commands = front.renderer().lastRepaint().commands;
  // The same scene standing still: everything is drawn, nothing has changed.
  const Timing still = Measure(300, [&front] { front.DrawOnly(); });
  if (const char* shot = std::getenv("ANVILHEART_BENCH_SCREENSHOT")) {
    SurfacePtr frame = front.Capture();
    if (!ScreenshotWriter::Save(frame.get(), shot).ok()) std::fprintf(stderr, "no screenshot\n");
  }
  SDL_Renderer* renderer = front.renderer().sdlRenderer();
  const Timing empty = Measure(300, [renderer] {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  });

  std::printf("frame benchmark, software renderer, 1280x720 (%s)\n",
              front.window().software() ? "software" : "accelerated");
  std::printf(
      "busiest scene: %zu sprites, %zu widgets, %zu walkers, tooltip %s, %zu draw commands\n",
      stats.sprites, stats.widgets, CountWalkers(session.gameScene()),
      TooltipShown(session.gameScene()) ? "shown" : "not shown", commands);
  std::printf(
      "busiest frame, walkers moving (game step + draw + present): median %.3f ms, mean %.3f ms\n",
      busy.median, busy.mean);
  std::printf(
      "  repainted a frame: %lld of %d pixels on average; %zu of %d frames repainted whole\n",
      repaintedPixels / busyFrames, 1280 * 720, wholeRepaints, busyFrames);
  std::printf(
      "busiest scene standing still (draw + present):              median %.3f ms, mean %.3f ms\n",
      still.median, still.mean);
  std::printf(
      "empty frame (clear + present):                              median %.3f ms, mean %.3f ms\n",
      empty.median, empty.mean);
  const double ratio = busy.median / empty.median;
  std::printf("ratio busiest / empty: %.2f (goal at most %.1f: %s)\n", ratio, kBusiestRatioGoal,
              ratio <= kBusiestRatioGoal ? "met" : "MISSED");
  std::printf("ratio still busiest / empty: %.2f\n", still.median / empty.median);
  std::printf("process start to first frame drawn: %.0f ms (goal within 300 ms)\n",
              firstFrame * 1000.0);
  std::printf("text cache: %zu blocks, %zu hits, %zu misses; textures: %zu loads\n",
              front.text().entries(), front.text().hits(), front.text().misses(),
              front.textures().loads());
  std::filesystem::remove_all(folder);
  return 0;
}

}  // namespace
}  // namespace anvil

int main() { return anvil::Run(); }
