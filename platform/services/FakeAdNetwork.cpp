/*
 * Keeps units in creation order, all answering through one shared HeldCalls; lookup walks
 * backwards so the newest unit with a repeated id wins.
 */
#include "platform/services/FakeAdNetwork.h"

namespace anvil {

std::shared_ptr<AdUnit> FakeAdNetwork::CreateAd(AdKind kind, std::string_view unitId) {
  units_.push_back(std::make_shared<FakeAdUnit>(kind, std::string(unitId), calls_));
  return units_.back();
}

FakeAdUnit* FakeAdNetwork::Unit(std::string_view unitId) const {
  for (auto it = units_.rbegin(); it != units_.rend(); ++it) {
    if ((*it)->UnitId() == unitId) return it->get();
  }
  return nullptr;
}

}  // namespace anvil
