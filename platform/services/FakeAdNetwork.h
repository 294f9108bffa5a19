#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"
#include "platform/services/FakeAdUnit.h"
#include "platform/services/HeldCalls.h"

namespace anvil {

// The ad network for tests: hands out FakeAdUnits and lets the test reach them by unit id.
// Loads of every unit answer through Calls().
class FakeAdNetwork final : public AdNetwork {
 public:
  void Initialize(std::string_view appId) override { appIds_.emplace_back(appId); }
  std::shared_ptr<AdUnit> CreateAd(AdKind kind, std::string_view unitId) override;

  // Scripting.
  HeldCalls& Calls() { return calls_; }
  // The unit created last with this id; null when none was.
  FakeAdUnit* Unit(std::string_view unitId) const;

  // What happened.
  const std::vector<std::string>& Initializations() const { return appIds_; }
  std::size_t CreatedCount() const { return units_.size(); }

 private:
  HeldCalls calls_;
  std::vector<std::shared_ptr<FakeAdUnit>> units_;
  std::vector<std::string> appIds_;
};

}  // namespace anvil
