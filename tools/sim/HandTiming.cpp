#include "tools/sim/HandTiming.h"

namespace anvil {

namespace {

// The bot's draws start elsewhere in the sequence than the game's would for the same seed.
constexpr std::uint32_t kHandSalt = 0x68616e64u;

}  // namespace

const std::array<HandTiming::Miss, HandTiming::kRows>& HandTiming::Row(Hand hand) {
  switch (hand) {
    case Hand::kPerfect:
      return kPerfect;
    case Hand::kGood:
      return kGood;
    case Hand::kPoor:
      return kPoor;
  }
  return kGood;
}

HandTiming::HandTiming(Hand hand, std::uint32_t seed) : hand_(hand), random_(seed ^ kHandSalt) {}

double HandTiming::NextLateness() {
  int draw = random_.Range(0, 100);
  for (const Miss& miss : Row(hand_)) {
    if (draw < miss.percent) return miss.seconds;
    draw -= miss.percent;
  }
  return 0.0;
}

double HandTiming::NextError() {
  const double off = NextLateness();
  if (off == 0.0) return 0.0;
  return random_.Range(0, 2) == 0 ? -off : off;
}

}  // namespace anvil
