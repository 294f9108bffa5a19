/*
 * Creates ad units that share this network's overlay queue, service queue and texts. Both queues
 * are held by reference, so they must outlive the network.
 */
#include "platform/services/LocalAdNetwork.h"

#include <spdlog/spdlog.h>

#include "platform/services/LocalAdUnit.h"

namespace anvil {

void LocalAdNetwork::Initialize(std::string_view appId) {
  spdlog::info("ads are shown as in-game overlays on this platform (app id '{}')", appId);
}

std::shared_ptr<AdUnit> LocalAdNetwork::CreateAd(AdKind kind, std::string_view unitId) {
  return std::make_shared<LocalAdUnit>(kind, std::string(unitId), overlays_, completions_, texts_);
}

}  // namespace anvil
