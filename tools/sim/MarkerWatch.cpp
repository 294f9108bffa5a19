#include "tools/sim/MarkerWatch.h"

namespace anvil {

void MarkerWatch::Reset() {
  seen_ = false;
  armed_ = false;
}

bool MarkerWatch::StrikeNow(double now, float value, float point, double error) {
  const bool first = !seen_;
  const double frame = now - lastAt_;
  const double speed = first || frame <= 0.0 ? 0.0 : (value - last_) / frame;
  seen_ = true;
  last_ = value;
  lastAt_ = now;
  if (speed == 0.0) {
    armed_ = false;
    return false;
  }
  // Seconds since the marker crossed the point: below 0 while it is still coming.
  const double since = (value - point) / speed;
  const double halfFrame = frame * 0.5;
  if (since < error - halfFrame) {
    armed_ = true;
    return false;
  }
  if (!armed_) return false;
  armed_ = false;
  return true;
}

}  // namespace anvil
