/*
 * Drives a session from a parsed replay, one frame for each call of Next, and compares the player
 * record with the recorded digest. CheckEnd is meant for when finished() is true, as it serializes
 * the record as it stands. The file, session and platform are held by reference and must outlive
 * the player.
 */
#include "scenes/replay/ReplayPlayer.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/DataController.h"
#include "core/save/PlayerDataSerializer.h"
#include "scenes/GameSession.h"
#include "scenes/replay/SimPlatform.h"

namespace anvil {

// The input path reads this player's own frame_ by reference, and keeps no list because the file
// already holds the inputs.
ReplayPlayer::ReplayPlayer(const ReplayFile& file, GameSession& session, SimPlatform& platform)
    : file_(file), session_(session), platform_(platform), input_(session, frame_, false) {}

std::string ReplayPlayer::Clock(double seconds) {
  // The small addition keeps a product just under a whole second from showing one less. 3725
  // seconds gives "1:02:05".
  const auto whole = static_cast<long long>(std::floor(seconds + 1e-6));
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
  return text;
}

Status ReplayPlayer::Next() {
  if (finished()) return Status::Ok();
  while (nextInput_ < file_.inputs.size() && file_.inputs[nextInput_].frame == frame_) {
    const PlayerInputEvent& recorded = file_.inputs[nextInput_++];
    if (Status played = input_.Play(recorded); !played) {
      return Status::Error("the replay went astray at game time " + Clock(gameSeconds()) +
                           " (frame " + std::to_string(frame_) + "): " + played.message());
    }
  }
  // Runs after the frame's inputs and before the clock and counter move, the order the recording
  // used.
  session_.Frame(static_cast<float>(file_.step));
  platform_.clock.Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<double>(file_.step)));
  ++frame_;
  return Status::Ok();
}

Status ReplayPlayer::CheckEnd() const {
  return CheckEnd(file_, PlayerDataSerializer::Serialize(session_.dataController().playerData));
}

Status ReplayPlayer::CheckEnd(const ReplayFile& file,
                              const std::vector<std::uint8_t>& recordBytes) {
  const std::uint64_t digest = RecordDigest(recordBytes);
  if (digest == file.recordDigest && recordBytes.size() == file.recordSize) return Status::Ok();
  char text[160];
  std::snprintf(text, sizeof text,
                "the replay ended at record %016llx (%zu bytes), not at the recorded %016llx "
                "(%zu bytes)",
                static_cast<unsigned long long>(digest), recordBytes.size(),
                static_cast<unsigned long long>(file.recordDigest), file.recordSize);
  return Status::Error(text);
}

}  // namespace anvil
