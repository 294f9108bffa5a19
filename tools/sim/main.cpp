// anvilheart-sim: plays the real game headless and far faster than real time with a bot that
// gives only a player's inputs, checks the game's rules every game minute, writes the balance
// of the run, and records or replays its inputs.

// GCC 12 reports a null dereference inside the command-line library's inlined string code at
// -O2 (a false alarm); it is silenced for the library's headers only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/save/PlayerDataSerializer.h"
#include "tools/sim/SimRun.h"

namespace {

// Exit code for anything wrong with the options or files, including a run that could not produce
// an outcome and an output file that could not be written.
constexpr int kBadInput = 2;
// Exit code for a run that finished with a failure in its outcome.
constexpr int kRunFailed = 1;
constexpr int kDeadEnd = 3;

// Returns the exit code as well as printing, so a caller can report and leave main in one
// statement.
int Mistake(const std::string& message) {
  std::cerr << "anvilheart-sim: " << message << '\n';
  return kBadInput;
}

}  // namespace

// Runs in fixed stages: parse the options, check them into SimSettings, play or replay, write the
// requested files, print the summary, and only then turn a failure or dead end into the exit code.
int main(int argc, char** argv) {
  CLI::App app{
      "Plays Anvilheart headless with a bot that clicks, drags and presses keys as a player "
      "does, checks the game's rules every game minute and writes the balance of the run. A "
      "run that makes no progress for --dead-end-hours stops as a dead end (exit code 3) and "
      "says what the orders asked, what was held and what could not be had."};
  // Kept as text so that the whole argument can be checked further down.
  std::string seedText = "1";
  std::string handText = "good";
  double hours = 1.0;
  double deadEndHours = 3.0;
  double step = 0.1;
  std::string recordFile;
  std::string replayFile;
  std::string csvFile;
  std::string svgFile;
  std::string recordOut;
  std::string contentDir = ANVILHEART_DEFAULT_CONTENT_DIR;
  bool noMemoryCheck = false;
  auto* seedOption = app.add_option("--seed", seedText, "Seed of the game's random numbers");
  auto* handOption = app.add_option("--hand", handText, "The bot's hand: perfect, good or poor");
  auto* hoursOption = app.add_option("--hours", hours, "Game hours to play");
  auto* stepOption = app.add_option("--step", step, "Game seconds a frame (at most 0.16)");
  auto* deadEndOption = app.add_option(
      "--dead-end-hours", deadEndHours,
      "Game hours without level, experience or money gained that end the run as a dead end "
      "(0: never; default 3)");
  app.add_option("--record", recordFile, "Write the run's inputs to this replay file");
  auto* replayOption =
      app.add_option("--replay", replayFile, "Play this replay file back instead of the bot");
  app.add_option("--csv", csvFile, "Write the balance, one row a game minute, as CSV");
  app.add_option("--svg", svgFile, "Write the chart of level, money and reputation as SVG");
  app.add_option("--record-out", recordOut, "Write the record's bytes at the end to this file");
  std::string startFile;
  auto* startOption =
      app.add_option("--from-record", startFile,
                     "Start from this stored record (either stored form), not a fresh one");
  app.add_option("--content", contentDir, "The game's content folder");
  app.add_flag("--no-memory-check", noMemoryCheck,
               "Leave out the flat-memory rule (sanitizer builds hold freed memory back)");
  // A replay cannot be combined with options that shape a bot's run, so giving --replay together
  // with any of these is a parse error instead of a silently ignored option.
  for (CLI::Option* option :
       {seedOption, handOption, hoursOption, stepOption, startOption, deadEndOption})
    replayOption->excludes(option);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports a request for help through this exception too. Its exit code is then 0, which
    // is passed on as success, while every real parse error becomes kBadInput.
    const int code = app.exit(error);
    return code == 0 ? 0 : kBadInput;
  }
  // Leaves log messages below warning level out, so they do not mix with the summary.
  spdlog::set_level(spdlog::level::warn);

  anvil::SimSettings settings;
  settings.contentDir = contentDir;
  settings.hours = hours;
  settings.step = step;
  settings.checkMemory = !noMemoryCheck;
  // A run without a replay file to write keeps no inputs, so its memory is the game's.
  settings.keepInputs = !recordFile.empty();
  {
    std::uint32_t seed = 0;
    const char* end = seedText.data() + seedText.size();
    const auto [ptr, error] = std::from_chars(seedText.data(), end, seed);
    // Both tests are needed: "12x" parses as 12 but stops before the end, while an empty text,
    // "-1" and 4294967296 set the error code.
    if (error != std::errc() || ptr != end)
      return Mistake("--seed takes a whole number from 0 to 4294967295, not '" + seedText + "'");
    settings.seed = seed;
  }
  const auto hand = anvil::ParseHand(handText);
  if (!hand) return Mistake("--hand takes perfect, good or poor, not '" + handText + "'");
  settings.hand = *hand;
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too.
  if (!(hours > 0.0) || hours > 10000.0)
    return Mistake("--hours takes a number of game hours above 0 and at most 10000");
  // An empty text from StepProblem means the step is acceptable.
  if (std::string problem = anvil::ReplayFile::StepProblem(step); !problem.empty())
    return Mistake("--step: " + problem);
  // Unlike --hours, 0 is allowed here, as it turns the dead-end stop off. NaN is again caught by
  // the negation.
  if (!(deadEndHours >= 0.0) || deadEndHours > 10000.0)
    return Mistake("--dead-end-hours takes a number of game hours from 0 to 10000");
  settings.deadEndHours = deadEndHours;

  if (!startFile.empty()) {
    std::ifstream in(startFile, std::ios::binary);
    if (!in) return Mistake("cannot open the starting record " + startFile);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // The two stored forms are tried in turn on the same bytes. If both fail, the message shown is
    // the second attempt's.
    anvil::Result<anvil::PlayerData> record = anvil::PlayerDataSerializer::Deserialize(bytes);
    if (!record) {
      record = anvil::PlayerDataSerializer::FromLocalForm(
          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    if (!record)
      return Mistake("the starting record " + startFile +
                     " is neither stored form: " + record.status().message());
    settings.startRecord = std::move(record).value();
  }

  anvil::SimRun run(settings);
  // The lambda is called on the spot so that playing, replaying and an unreadable replay file all
  // end in one Result, checked once below.
  anvil::Result<anvil::SimOutcome> result = [&] {
    if (replayFile.empty()) return run.Play();
    anvil::Result<anvil::ReplayFile> replay = anvil::ReplayFile::Read(replayFile);
    if (!replay) return anvil::Result<anvil::SimOutcome>::Error(replay.status().message());
    return run.Replay(replay.value());
  }();
  if (!result) return Mistake(result.status().message());
  const anvil::SimOutcome& outcome = result.value();

  // The files are written before the outcome's failure or dead end is looked at, so a run that
  // went wrong still leaves its replay, balance and chart for study. The first file that cannot be
  // written ends the program with kBadInput, before the summary.
  if (!recordFile.empty()) {
    if (anvil::Status written = outcome.replay.Write(recordFile); !written)
      return Mistake(written.message());
  }
  if (!csvFile.empty()) {
    if (anvil::Status written = outcome.balance.WriteCsv(csvFile); !written)
      return Mistake(written.message());
  }
  if (!svgFile.empty()) {
    if (anvil::Status written = outcome.balance.WriteSvg(svgFile); !written)
      return Mistake(written.message());
  }
  if (!recordOut.empty()) {
    std::ofstream out(recordOut, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(outcome.recordBytes.data()),
              static_cast<std::streamsize>(outcome.recordBytes.size()));
    // Closing flushes the buffer, so an error that shows only at the last write, such as a full
    // disk, is seen by the test that follows. That test also covers a file that never opened.
    out.close();
    if (!out) return Mistake("cannot write the record " + recordOut);
  }

  // A measured time of 0 gives a speed of 0 instead of a division by zero.
  const double speed = outcome.wallSeconds > 0 ? outcome.gameSeconds / outcome.wallSeconds : 0;
  std::printf("played %s of game time in %.2f s (%.0f game seconds a wall second), %zu inputs\n",
              anvil::SimRun::Clock(outcome.gameSeconds).c_str(), outcome.wallSeconds, speed,
              static_cast<std::size_t>(outcome.inputs));
  std::printf("%s", outcome.balance.LevelTimes().c_str());
  std::printf("%s", outcome.ceiling.c_str());
  if (outcome.ceilingLevel > 0) {
    const auto& rows = outcome.balance.rows();
    // Finds the first row at or above the level, so a level passed over between two rows still
    // counts as reached. The time is as fine as the rows: minute 90 becomes 5400 seconds.
    const auto reached = std::find_if(rows.begin(), rows.end(), [&outcome](const auto& row) {
      return row.level >= outcome.ceilingLevel;
    });
    if (reached != rows.end()) {
      std::printf("level %d reached at %s\n", outcome.ceilingLevel,
                  anvil::SimRun::Clock(static_cast<double>(reached->minute) * 60.0).c_str());
    } else {
      std::printf("level %d not reached in %s\n", outcome.ceilingLevel,
                  anvil::SimRun::Clock(outcome.gameSeconds).c_str());
    }
  }
  // A game with no strikes prints 0 %, as Rate() guards its division.
  for (const auto& [game, tally] : outcome.strikes) {
    std::printf("%s: %d of %d strikes did what they were aimed at (%.0f %%)\n", game.c_str(),
                tally.successes, tally.strikes, tally.Rate() * 100.0);
  }
  if (!outcome.turnSeconds.empty()) {
    // Between activities the bot waits for buyers: the rest of the game time.
    double busy = 0.0;
    std::string line = "game time at each activity:";
    for (const auto& [activity, seconds] : outcome.turnSeconds) {
      busy += seconds;
      line += " " + activity + " " + anvil::SimRun::Clock(seconds) + ",";
    }
    // The waiting time is what the activities leave: 3600 seconds played with 2500 at activities
    // gives 1100. The lower bound of 0 keeps a sum slightly above the game time from printing a
    // negative clock.
    line += " waiting " + anvil::SimRun::Clock(std::max(0.0, outcome.gameSeconds - busy));
    std::printf("%s\n", line.c_str());
  }
  if (!outcome.balance.rows().empty()) {
    const anvil::BalanceReport::Row& last = outcome.balance.rows().back();
    std::printf("orders taken %d, completed %d, refused %d, timed out %d\n", last.ordersTaken,
                last.ordersCompleted, last.ordersRefused, last.ordersTimedOut);
  }
  std::printf("%s", outcome.lostOrders.c_str());
  // Printed only when a first-hour figure was taken. Dividing by 1 << 20, which is 1048576, turns
  // bytes into MiB.
  if (outcome.residentFirstHour > 0) {
    std::printf(
        "the game's resident memory %.1f MiB after the first game hour, %.1f MiB at "
        "the end\n",
        static_cast<double>(outcome.residentFirstHour) / (1 << 20),
        static_cast<double>(outcome.residentLast) / (1 << 20));
  }
  // The digest is padded to 16 hex digits, so the lines of two runs can be compared directly.
  std::printf("record %016llx (%zu bytes)\n",
              static_cast<unsigned long long>(outcome.replay.recordDigest),
              outcome.replay.recordSize);
  // Failure is tested before the dead end, so a run with both exits with kRunFailed. Both messages
  // go to stderr, apart from the summary on stdout.
  if (outcome.failure) {
    std::fprintf(stderr, "anvilheart-sim: %s\n", outcome.failure->c_str());
    return kRunFailed;
  }
  if (outcome.deadEnd) {
    std::fprintf(stderr, "anvilheart-sim: %s", outcome.deadEnd->c_str());
    return kDeadEnd;
  }
  return 0;
}
