#pragma once

namespace anvil {

// How this session's orders ended: taken (accepted, by the button or by a haggle won),
// completed (delivered and paid), refused by the smith, and timed out (the buyer ran out of
// patience, whether the order was taken or not). Kept by the OrderManager and never saved; the
// autoplay's balance report reads it.
struct OrderTally {
  int taken = 0;
  int completed = 0;
  int refused = 0;
  int timedOut = 0;
};

}  // namespace anvil
