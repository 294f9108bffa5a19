/*
 * Converts between a Hand and its lower-case word by exact, case-sensitive match, so the word
 * HandName gives for each of the three hands parses back to the same one.
 */
#include "scenes/replay/Hand.h"

namespace anvil {

std::optional<Hand> ParseHand(std::string_view text) {
  if (text == "perfect") return Hand::kPerfect;
  if (text == "good") return Hand::kGood;
  if (text == "poor") return Hand::kPoor;
  return std::nullopt;
}

std::string_view HandName(Hand hand) {
  switch (hand) {
    case Hand::kPerfect:
      return "perfect";
    case Hand::kGood:
      return "good";
    case Hand::kPoor:
      return "poor";
  }
  return "good";
}

}  // namespace anvil
