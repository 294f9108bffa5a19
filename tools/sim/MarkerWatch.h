#pragma once

namespace anvil {

// A player's eye on a sweeping marker (the chopping block's, the grinding wheel's): from the
// marker's last two positions it sees how fast the marker moves and how many seconds it is
// from crossing a point of the bar, and it says when to strike so that the strike lands a
// chosen error away from that crossing, on the frame nearest to it. It strikes only on a pass
// it saw coming, so a watch that starts with the marker past the point waits for the next one.
// Used by the chopping block's and the grinding wheel's strategies.
class MarkerWatch {
 public:
  // Forgets what it saw (a new log, a new spin, the marker restarted).
  void Reset();
  // Looks at the marker at game time `now`; true when this frame is the one to strike so as
  // to land `error` seconds after the marker crosses `point` (before it, when negative).
  bool StrikeNow(double now, float value, float point, double error);

 private:
  bool seen_ = false;
  bool armed_ = false;  // the marker was seen coming towards the moment of the strike
  double lastAt_ = 0.0;
  float last_ = 0.0f;
};

}  // namespace anvil
