#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/events/Event.h"
#include "platform/storage/Status.h"

namespace anvil {

// The store that sells gold and runes (StoreProducts). A purchase reports its end through
// one of two events, which the vendor subscribes to while it is enabled: completed (the
// product id) or failed (the product id and the reason). Each Buy ends in exactly one event,
// later, on the game's thread.
class InAppPurchases {
 public:
  using CompletedEvent = Event<const std::string&>;
  using FailedEvent = Event<const std::string&, const std::string&>;

  virtual ~InAppPurchases() = default;

  // Starting the store; buying before it has started fails.
  virtual void Initialize(std::function<void(const Status&)> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool HasProduct(std::string_view productId) const = 0;

  // Buying.
  virtual void Buy(std::string_view productId) = 0;

  // The purchase events.
  CompletedEvent& PurchaseCompleted() { return completed_; }
  FailedEvent& PurchaseFailed() { return failed_; }

 protected:
  CompletedEvent completed_;
  FailedEvent failed_;
};

}  // namespace anvil
