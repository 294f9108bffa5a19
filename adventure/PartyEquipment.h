#pragma once

#include <vector>

namespace anvil {

struct MA_Item;

// The weapons and armours the player has handed to the party on the mercenary panel, as the
// expedition sees them when it starts: it uses each piece up and then has the panel forget
// them all. The mercenary panel implements it; the expedition manager holds it.
class PartyEquipment {
 public:
  // One piece handed to a party member: the item and the grade of that piece.
  struct Piece {
    MA_Item* item = nullptr;
    int grade = 0;
  };

  virtual ~PartyEquipment() = default;

  // Every piece handed to a party member, at most one weapon and one armour per member.
  virtual std::vector<Piece> HandedPieces() const = 0;
  // Forgets every handed piece; the party's equipment sums become 0.
  virtual void ForgetHandedPieces() = 0;
};

}  // namespace anvil
