/*
 * Keeps the best score of each leaderboard in memory: signed out, a report fails and stores
 * nothing; signed in, a lower score still succeeds but changes nothing.
 */
#include "scenes/replay/SimGameServices.h"

namespace anvil {

void SimGameServices::ReportScore(std::string_view leaderboard, std::int64_t score,
                                  StatusCallback done) {
  if (!slots.IsAuthenticated()) {
    if (done) done(Status::Error("not signed in to the game services"));
    return;
  }
  const auto found = best_.find(leaderboard);
  if (found == best_.end()) {
    best_.emplace(std::string(leaderboard), score);
  } else if (score > found->second) {
    found->second = score;
  }
  if (done) done(Status::Ok());
}

}  // namespace anvil
