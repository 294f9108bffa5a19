#pragma once

namespace anvil {

// The outline of a trigger volume: an axis-aligned box or a circle.
enum class TriggerShape { Box, Circle };

}  // namespace anvil
