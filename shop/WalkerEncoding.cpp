#include "shop/WalkerEncoding.h"

#include "platform/scene/GameObject.h"

namespace anvil {

bool WalkerEncoding::IsBuyer(const GameObject& walker) {
  return walker.tag == kBuyer || walker.tag == kRoyal;
}

}  // namespace anvil
