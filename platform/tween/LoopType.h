#pragma once

namespace anvil {

// How a looping tween or sequence begins its next loop. Restart jumps back to the start;
// Yoyo plays the next loop backwards (so an even number of loops ends where it began);
// Incremental starts the next loop where the last one ended, adding the change each time
// (a sequence treats Incremental as Restart).
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace anvil
