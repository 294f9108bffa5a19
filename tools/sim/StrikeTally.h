#pragma once

namespace anvil {

// How a timing game went for the bot: the strikes its hand gave and those that did what they
// were aimed at (a marker struck in the best window, a hammer blow that landed, a bellows beat
// that counted towards a melt). Kept by the stations' strategies, read by the sim's tests.
struct StrikeTally {
  int strikes = 0;
  int successes = 0;

  // Successes per strike, 0 with no strike.
  double Rate() const { return strikes > 0 ? static_cast<double>(successes) / strikes : 0.0; }
};

}  // namespace anvil
