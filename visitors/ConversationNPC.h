#pragma once

namespace anvil {

// The four special visitors of the smithy, by the number the stored request keeps for them
// ("NPCSelect") and the order of their pictures.
enum class ConversationNPC { Goblin = 0, Dwarf = 1, Woman = 2, Sorcerer = 3 };

inline constexpr int kConversationNPCs = 4;

}  // namespace anvil
