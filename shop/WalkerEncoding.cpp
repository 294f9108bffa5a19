/*
 * Reads a walker's state from its tag and layer alone; a null customer counts as not walking up.
 */
#include "shop/WalkerEncoding.h"

#include "platform/scene/GameObject.h"

namespace anvil {

bool WalkerEncoding::IsBuyer(const GameObject& walker) {
  return walker.tag == kBuyer || walker.tag == kRoyal;
}

bool WalkerEncoding::WalkingUp(const GameObject* customer) {
  return customer && customer->layer == kClaimed;
}

}  // namespace anvil
