/*
 * Runs the game scene at a fixed step, with inputs from the bot or from a recorded file. Play and
 * Replay both end in Loop, where a null file means the bot plays. Each frame takes its inputs
 * first and then advances the session and the platform clock by the same step; each full minute
 * adds a balance row and checks the invariants. The outcome is filled in after the loop, also when
 * the run stopped early.
 */
#include "tools/sim/SimRun.h"

#include <chrono>
#include <cmath>
#include <memory>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "core/save/PlayerDataSerializer.h"
#include "scenes/GameSession.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/replay/ReplayPlayer.h"
#include "scenes/replay/SimPlatform.h"
#include "shop/OrderManager.h"
#include "tools/sim/Bot.h"
#include "tools/sim/BotView.h"
#include "tools/sim/DeadEnd.h"
#include "tools/sim/Invariants.h"
#include "tools/sim/LevelCeiling.h"

namespace anvil {

SimRun::SimRun(SimSettings settings) : settings_(std::move(settings)) {}

std::string SimRun::Clock(double seconds) { return ReplayPlayer::Clock(seconds); }

Result<SimOutcome> SimRun::Play() { return Loop(nullptr); }

// Overwrites the settings with the file's, and they stay so for later runs on this object. The
// hours follow from the frames, so 36000 frames of 0.1 s give 1; Loop counts by the frames
// themselves, but a file with none is turned away by its test of the hours.
Result<SimOutcome> SimRun::Replay(const ReplayFile& file) {
  settings_.seed = file.seed;
  settings_.hand = file.hand;
  settings_.step = file.step;
  settings_.hours = static_cast<double>(file.frames) * file.step / 3600.0;
  settings_.startRecord = file.start;
  return Loop(&file);
}

Result<SimOutcome> SimRun::Loop(const ReplayFile* replay) {
  if (std::string problem = ReplayFile::StepProblem(settings_.step); !problem.empty())
    return Result<SimOutcome>::Error(problem);
  // Written as a negation so that NaN is rejected too.
  if (!(settings_.hours > 0.0))
    return Result<SimOutcome>::Error("a run plays more than 0 game hours");
  const double step = settings_.step;
  // Rounded because the division may miss a whole number by a hair; a step of 0.1 gives 600
  // frames.
  const auto framesPerMinute = static_cast<std::uint64_t>(std::llround(60.0 / step));
  const std::uint64_t frames =
      replay ? replay->frames
             : static_cast<std::uint64_t>(std::llround(settings_.hours * 3600.0 / step));
  // At 0.5 s a thought and a step of 0.1 the bot thinks every 5 frames. The floor of 1 keeps the
  // modulo in the loop from dividing by zero when the thinking time is under half a step.
  const auto thinkFrames = std::max<std::uint64_t>(
      1, static_cast<std::uint64_t>(std::llround(settings_.thinkSeconds / step)));

  SimPlatform platform(settings_.seed);
  if (Status loaded = platform.Load(settings_.contentDir); !loaded)
    return Result<SimOutcome>::Error(loaded.message());
  // The start record has to be in its slot before the session is built and started.
  if (settings_.startRecord)
    platform.gameServices.slots.SetSlotBytes(
        SimPlatform::kSlot, PlayerDataSerializer::Serialize(*settings_.startRecord));
  auto session = std::make_unique<GameSession>(platform.Services(), settings_.contentDir);
  if (Status started = session->Start(); !started)
    return Result<SimOutcome>::Error(started.message());

  SimOutcome outcome;
  if (const GameManager* game = GameManager::Instance()) {
    const LevelCeiling ceiling = LevelCeiling::Of(*game);
    outcome.ceilingLevel = ceiling.Highest().level;
    outcome.ceiling = ceiling.Describe();
  }
  // PlayerInput keeps a reference to this counter and stamps inputs with it, so it must be the
  // loop's own variable and outlive the input.
  std::uint64_t frame = 0;
  PlayerInput input(*session, frame, settings_.keepInputs);
  BotView view(*session, settings_.hand);
  Bot bot(settings_.hand, settings_.seed);
  if (atStart) atStart(bot);
  Invariants invariants;
  // A replay gets 0, which leaves the watch out: it ends where its file ends.
  DeadEnd deadEnd(replay ? 0.0 : settings_.deadEndHours);
  const OrderTally noOrders;
  invariants.checkMemory = settings_.checkMemory;
  std::size_t nextInput = 0;
  const auto frameDuration = std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<double>(step));

  deadEnd.Stalled(0.0, session->dataController().playerData);  // the run starts from here
  const auto wallStart = std::chrono::steady_clock::now();
  // A stop at the minute check still passes through ++frame, so the frame just played is counted;
  // the break on a replay mismatch skips it, as that frame was not played.
  for (; frame < frames && !outcome.failure && !outcome.deadEnd; ++frame) {
    view.SetNow(static_cast<double>(frame) * step);
    if (replay) {
      // Relies on inputs sorted by frame: one with a frame already past would never match and
      // would hold back those behind it.
      while (nextInput < replay->inputs.size() && replay->inputs[nextInput].frame == frame) {
        const PlayerInputEvent& recorded = replay->inputs[nextInput++];
        if (Status played = input.Play(recorded); !played) {
          outcome.failure = "the replay went astray at game time " + Clock(view.now()) +
                            " (frame " + std::to_string(frame) + "): " + played.message();
          break;
        }
      }
      if (outcome.failure) break;
    } else if (frame % thinkFrames == 0 || bot.WatchesEveryFrame()) {
      bot.Think(view, input);
    }
    session->Frame(static_cast<float>(step));
    platform.clock.Advance(frameDuration);
    // Tested after the frame has run, hence the + 1: at 600 frames a minute, the first check
    // follows frame 599 and is minute 1.
    if ((frame + 1) % framesPerMinute == 0) {
      const auto minute = static_cast<std::int64_t>((frame + 1) / framesPerMinute);
      if (beforeCheck) beforeCheck(*session, minute);
      const PlayerData& record = session->dataController().playerData;
      const OrderManager* orders = view.game().orderManager;
      outcome.balance.Add(minute, record, orders ? orders->tally : noOrders);
      const std::size_t simBytes = input.keptBytes() + outcome.balance.keptBytes();
      const double now = static_cast<double>(minute) * 60.0;
      // A broken invariant takes precedence, so one check never reports both a failure and a dead
      // end.
      if (auto broken = invariants.Check(*session, now, simBytes)) {
        outcome.failure = "invariant broken at game time " + Clock(now) + " (seed " +
                          std::to_string(settings_.seed) + "): " + *broken;
      } else if (deadEnd.Stalled(now, record)) {
        outcome.deadEnd = "dead end at game time " + Clock(now) + " (seed " +
                          std::to_string(settings_.seed) + "): no level, experience or money " +
                          "gained since " + Clock(deadEnd.lastProgress()) + "\n" +
                          DeadEnd::Describe(view, bot.stations(), bot.lost());
      }
    }
  }
  if (atEnd) atEnd(bot);
  if (!replay) {
    outcome.strikes = bot.Strikes();
    outcome.turnSeconds = bot.TurnSeconds();
  }
  // The clock started after loading and session start, so the time covers the loop and the closing
  // calls on the bot, not the set-up.
  outcome.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  outcome.frames = frame;
  outcome.inputs = input.count();
  outcome.residentFirstHour = invariants.residentFirstHour();
  outcome.residentLast = invariants.residentLast();
  outcome.gameSeconds = static_cast<double>(frame) * step;
  // Serialized while the session still lives, since the record belongs to it; the digest, the size
  // and the replay's end check all use these bytes.
  outcome.recordBytes = PlayerDataSerializer::Serialize(session->dataController().playerData);
  if (!replay) outcome.lostOrders = bot.lost().Lines();

  outcome.replay.seed = settings_.seed;
  outcome.replay.hand = settings_.hand;
  outcome.replay.step = step;
  // A run stopped early is replayed as far as it went.
  outcome.replay.frames = frame;
  outcome.replay.start = settings_.startRecord;
  outcome.replay.inputs = input.given();
  outcome.replay.recordDigest = RecordDigest(outcome.recordBytes);
  outcome.replay.recordSize = outcome.recordBytes.size();
  // A replay that has already failed keeps its first message; the final record is compared only
  // when no failure came before.
  if (replay && !outcome.failure) {
    if (Status end = ReplayPlayer::CheckEnd(*replay, outcome.recordBytes); !end)
      outcome.failure = end.message();
  }
  session.reset();
  return outcome;
}

}  // namespace anvil
