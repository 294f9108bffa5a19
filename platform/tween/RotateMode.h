#pragma once

namespace anvil {

// How a rotation tween reaches its end angles. Fast turns each axis the shortest way (at most
// 180 degrees) and ends exactly on the given angles; Full runs the numbers as given, so an
// end of 1080 from 0 is three whole turns. Relative spins use Full.
enum class RotateMode { Fast, Full };

}  // namespace anvil
