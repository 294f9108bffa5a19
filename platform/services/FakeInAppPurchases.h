#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/HeldCalls.h"
#include "platform/services/InAppPurchases.h"
#include "platform/services/StoreProducts.h"

namespace anvil {

// The store for tests: starts initialized, completes every purchase of a known product at once
// unless answers are held (Calls().Hold()) or purchases are scripted to fail. A held purchase
// released with FailNext fails with that text. Purchases started are recorded.
class FakeInAppPurchases final : public InAppPurchases {
 public:
  explicit FakeInAppPurchases(std::vector<std::string> productIds = StoreProducts::All())
      : productIds_(std::move(productIds)) {}

  void Initialize(std::function<void(const Status&)> done) override;
  bool IsInitialized() const override { return initialized_; }
  bool HasProduct(std::string_view productId) const override;
  void Buy(std::string_view productId) override;

  // Scripting.
  HeldCalls& Calls() { return calls_; }
  void SetInitialized(bool initialized) { initialized_ = initialized; }
  void FailPurchases(std::optional<std::string> reason) { failure_ = std::move(reason); }

  // Products passed to Buy, in order.
  const std::vector<std::string>& Started() const { return started_; }

 private:
  HeldCalls calls_;
  std::vector<std::string> productIds_;
  bool initialized_ = true;
  std::optional<std::string> failure_;
  std::vector<std::string> started_;
};

}  // namespace anvil
