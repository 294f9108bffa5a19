#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/PlayerData.h"
#include "platform/storage/Result.h"
#include "scenes/replay/Hand.h"
#include "scenes/replay/ReplayFile.h"
#include "tools/sim/BalanceReport.h"
#include "tools/sim/StrikeTally.h"

namespace anvil {

class Bot;
class GameSession;

// What fixes an autoplay run: the seed, the bot's hand, the frame step, the length, and the
// content folder it plays.
struct SimSettings {
  std::uint32_t seed = 1;
  Hand hand = Hand::kGood;
  double step = 0.1;          // game seconds a frame
  double hours = 1.0;         // game hours played
  double thinkSeconds = 0.5;  // the bot gives at most one input this often
  std::filesystem::path contentDir;
  bool checkMemory = true;  // resident memory stays flat (off under the sanitizers)
  // Whether the outcome keeps every input for a replay file (it counts them either way).
  bool keepInputs = true;
  // Game hours without progress (no level, experience or money gained) that stop the run as a
  // dead end; 0 leaves the watch out.
  double deadEndHours = 3.0;
  // The record the run starts from; a fresh one when none.
  std::optional<PlayerData> startRecord;
};

// How an autoplay run ended: the record's bytes, the replay file of the run (its settings,
// every input and the record's digest), the balance table, the orders the bot lost, the first
// invariant broken (with its game time and the seed) or the replay's mismatch, a dead end with
// the state that caused it, and how fast it ran.
struct SimOutcome {
  std::vector<std::uint8_t> recordBytes;
  ReplayFile replay;
  BalanceReport balance;
  std::optional<std::string> failure;
  std::optional<std::string> deadEnd;
  std::string lostOrders;  // the report's lines (empty for a replay, which has no bot)
  // The highest level the content offers (the last that opens something), with its reason.
  int ceilingLevel = 0;
  std::string ceiling;
  // How the bot's strikes went in each timing game it played (none for a replay).
  std::vector<std::pair<std::string, StrikeTally>> strikes;
  // Game seconds each of the bot's activities held its turn (none for a replay).
  std::vector<std::pair<std::string, double>> turnSeconds;
  std::uint64_t frames = 0;
  std::uint64_t inputs = 0;
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  // Resident memory at the end of the first game hour and at the last check (0 when the
  // memory rule was left out or the run was shorter).
  std::size_t residentFirstHour = 0;
  std::size_t residentLast = 0;
};

// One autoplay run of the real game scene, headless and at a fixed frame step, as fast as the
// machine goes: a fresh record, the bot (or a replay) giving inputs through the scene's input
// dispatch, the balance written down and the invariants checked every game minute. Used by
// anvilheart-sim, its tests and the speed benchmark.
class SimRun {
 public:
  explicit SimRun(SimSettings settings);

  // Plays with the bot.
  Result<SimOutcome> Play();
  // Plays a recorded run back: its inputs at their frames, on its seed and step; the outcome
  // fails when an input finds nothing to press or the record ends otherwise than recorded.
  Result<SimOutcome> Replay(const ReplayFile& file);

  // Called before each game minute's check with the minute: a test's way to break the game's
  // state on purpose and see the check catch it.
  std::function<void(GameSession&, std::int64_t minute)> beforeCheck;
  // Called with the bot before its first thought and after its last: a test's way to plant
  // what the bot wants made and to read how its strategies did.
  std::function<void(Bot&)> atStart;
  std::function<void(const Bot&)> atEnd;

  // A game time as "H:MM:SS".
  static std::string Clock(double seconds);

 private:
  Result<SimOutcome> Loop(const ReplayFile* replay);

  SimSettings settings_;
};

}  // namespace anvil
