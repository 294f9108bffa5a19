#pragma once

#include <optional>
#include <string_view>

namespace anvil {

// How steady the autoplay bot's hand is in the timing games: a perfect hand always strikes in
// the best window, a good one mostly does, a poor one often misses. Read from the command line
// and handed to the bot, whose HandTiming turns it into each strike's error for the timing
// games' strategies.
enum class Hand { kPerfect, kGood, kPoor };

// Parsing and naming, as the command line and the replay file write it.
std::optional<Hand> ParseHand(std::string_view text);
std::string_view HandName(Hand hand);

}  // namespace anvil
