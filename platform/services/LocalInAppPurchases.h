#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/InAppPurchases.h"
#include "platform/services/LocalOverlayTexts.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"
#include "platform/services/StoreProducts.h"

namespace anvil {

// The store of the desktop game: no real money. Buying shows a confirmation overlay that says
// so; "Buy" completes the purchase, "Cancel" or closing fails it. One purchase at a time. The
// overlay's texts are in the language of `localization` when given, in English otherwise.
class LocalInAppPurchases final : public InAppPurchases {
 public:
  LocalInAppPurchases(OverlayQueue& overlays, ServiceQueue& completions,
                      std::vector<std::string> productIds = StoreProducts::All(),
                      const Localization* localization = nullptr);

  void Initialize(std::function<void(const Status&)> done) override;
  bool IsInitialized() const override { return initialized_; }
  bool HasProduct(std::string_view productId) const override;
  void Buy(std::string_view productId) override;

 private:
  void FailLater(const std::string& productId, const std::string& reason);

  OverlayQueue& overlays_;
  ServiceQueue& completions_;
  const LocalOverlayTexts texts_;
  std::vector<std::string> productIds_;
  bool initialized_ = false;
  bool purchasing_ = false;
  // Completions still queued when the store goes check this before touching it.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace anvil
