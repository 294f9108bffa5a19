#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/Status.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/replay/ReplayFile.h"

namespace anvil {

class GameSession;
class SimPlatform;

// Plays a recorded run back into a game session, frame by frame, as the recording run made its
// frames: the inputs recorded for the frame through the scene's input dispatch, then the
// session's frame of the recorded step, then the device clock moved on by the same game time.
// The session must run on the recording's services (a SimPlatform of the recorded seed,
// holding the recorded start in its slot). Used by the game's own `--replay`.
class ReplayPlayer {
 public:
  ReplayPlayer(const ReplayFile& file, GameSession& session, SimPlatform& platform);

  // Plays the next frame; an error names the game time, the frame and the widget that was not
  // there to press. Nothing is played once every recorded frame is.
  Status Next();
  bool finished() const { return frame_ >= file_.frames; }
  std::uint64_t frame() const { return frame_; }
  double gameSeconds() const { return static_cast<double>(frame_) * file_.step; }

  // Whether the run ended at the recorded record (its digest and size); the error says both.
  Status CheckEnd() const;
  static Status CheckEnd(const ReplayFile& file, const std::vector<std::uint8_t>& recordBytes);

  // A game time as "H:MM:SS".
  static std::string Clock(double seconds);

 private:
  const ReplayFile& file_;
  GameSession& session_;
  SimPlatform& platform_;
  std::uint64_t frame_ = 0;
  std::size_t nextInput_ = 0;
  PlayerInput input_;
};

}  // namespace anvil
