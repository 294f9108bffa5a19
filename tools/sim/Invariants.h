#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace anvil {

class GameObject;
class GameSession;

// The rules that hold at every moment of a game, checked by the autoplay run once a game
// minute: the inventory grids (with the goods dropped into the stations' material panel, which
// stay in the record until the station takes them, and a piece on the enchanting table, which
// stays in it until it comes back), the record's item list and the held list agree on every
// item;
// every count is positive; money and runes stay in range; a counter marked taken has its buyer;
// no walker stays on the street for ever; the routines, tweens, scene objects and pooled
// walkers stay within bounds; the run's resident memory stays flat. Check names the first rule
// broken.
class Invariants {
 public:
  // Bounds.
  static constexpr std::int64_t kMostMoney = 2'000'000'000;
  static constexpr std::int64_t kMostRunes = 1'000'000;
  static constexpr double kLongestVisitSeconds = 30.0 * 60.0;  // on the street, any walker
  static constexpr std::size_t kMostRoutines = 1000;
  static constexpr std::size_t kMostTweens = 1000;
  static constexpr std::size_t kMostWalkers = 200;
  // Scene objects may grow this far past the count at the first check.
  static constexpr std::size_t kMostNewObjects = 500;
  // Resident memory may grow this far past its size at the end of the first game hour.
  static constexpr double kMemoryGrowth = 0.05;
  static constexpr std::size_t kMemorySlackBytes = 2u << 20;

  // The first rule broken at game second `now`, or none. The memory rule weighs the game's
  // share: the process's resident memory less `simBytes`, what the sim itself keeps (its
  // inputs and balance rows). It is left out when asked (sanitizer builds hold freed memory
  // back for a while).
  std::optional<std::string> Check(GameSession& session, double now, std::size_t simBytes = 0);

  bool checkMemory = true;

  // The resident memory of this process in bytes (0 where it cannot be read), and what the
  // memory rule saw of the game's share: at the end of the first game hour and at the last
  // check (0 until measured).
  static std::size_t ResidentBytes();
  std::size_t residentFirstHour() const { return memoryBaseline_.value_or(0); }
  std::size_t residentLast() const { return lastResident_; }

 private:
  std::optional<std::string> CheckItems(GameSession& session) const;
  std::optional<std::string> CheckRanges(GameSession& session) const;
  std::optional<std::string> CheckCounters() const;
  std::optional<std::string> CheckWalkers(GameSession& session, double now);
  std::optional<std::string> CheckLeaks(GameSession& session);
  std::optional<std::string> CheckMemory(double now, std::size_t simBytes);

  std::map<const GameObject*, double> onStreetSince_;
  std::optional<std::size_t> firstObjectCount_;
  std::optional<std::size_t> memoryBaseline_;
  std::size_t lastResident_ = 0;
};

}  // namespace anvil
