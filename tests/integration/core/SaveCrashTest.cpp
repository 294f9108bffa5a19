#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "core/save/PlayerDataSerializer.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataDirectory.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

// A record with a money count that tells the saves apart, and enough entries to make a save
// take a while.
PlayerData RecordNumber(int number) {
  PlayerData data;
  data.money = number;
  for (int i = 0; i < 300; ++i) data.item.emplace_back(18 + i % 9, i + 1, 0, 0, 100 + i % 24);
  data.GoalTime = "2026-12-23 01:00:00";
  return data;
}

// Saves the player record through the local saved-game slot again and again, as the game does
// when it saves, until it is killed.
[[noreturn]] void SaveForever(const DataDirectory& data, int firstNumber) {
  ServiceQueue completions;
  OverlayQueue overlays(completions);
  LocalGameServices services(data, completions, overlays);
  services.Authenticate({});
  SavedGameHandle slot;
  services.OpenSavedGame("MY_SAVE_GAME",
                         [&slot](const Status&, const SavedGameHandle& opened) { slot = opened; });
  completions.Drain();
  if (!slot.isOpen) ::_exit(3);
  for (int number = firstNumber;; ++number) {
    services.CommitSavedGame(slot, PlayerDataSerializer::Serialize(RecordNumber(number)), {});
    completions.Drain();
  }
}

// The game's save is killed at random moments many times; every time, the slot holds a whole
// record that reads back, never a broken one.
TEST(SaveCrashTest, AGameKilledMidSaveAlwaysLeavesAReadableRecord) {
  const testing::TempDirectory folder;
  const Result<DataDirectory> data = DataDirectory::At(folder.Path());
  ASSERT_TRUE(data.ok()) << data.error();
  const auto slotFile = folder.Path() / "saves" / "MY_SAVE_GAME.sav";

  std::mt19937 random(1223);
  std::uniform_int_distribution<int> delayMicros(200, 40000);
  int lastNumber = 0;
  int advanced = 0;
  for (int round = 0; round < 80; ++round) {
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) SaveForever(*data, (round + 1) * 100000);
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(game, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving game failed on its own in round " << round;
    if (!std::filesystem::exists(slotFile)) continue;  // killed before its first save ended

    const auto bytes = AtomicFile::ReadBytes(slotFile);
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    const Result<PlayerData> read = PlayerDataSerializer::Deserialize(*bytes);
    ASSERT_TRUE(read.ok()) << "round " << round << ": " << read.error() << " at byte "
                           << read.status().offset();
    EXPECT_EQ(read.value(), RecordNumber(read.value().money)) << "round " << round;
    if (read.value().money != lastNumber) ++advanced;
    lastNumber = read.value().money;
  }
  // Many rounds got a save through, so kills landed both between and inside saves.
  EXPECT_GT(advanced, 10) << "the saves were killed too early to prove anything";
}

}  // namespace
}  // namespace anvil
