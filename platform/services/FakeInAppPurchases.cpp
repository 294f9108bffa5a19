/*
 * Turns each Buy into one completed or failed event, raised from the completion given to calls_.
 * The store's state, the product list and the scripted failure are read when that completion runs,
 * so a test can change them while a purchase is held.
 */
#include "platform/services/FakeInAppPurchases.h"

#include <algorithm>

namespace anvil {

void FakeInAppPurchases::Initialize(std::function<void(const Status&)> done) {
  calls_.Answer("Initialize", [this, done = std::move(done)](const Status& status) {
    initialized_ = initialized_ || status.ok();
    if (done) done(status);
  });
}

bool FakeInAppPurchases::HasProduct(std::string_view productId) const {
  return std::find(productIds_.begin(), productIds_.end(), productId) != productIds_.end();
}

void FakeInAppPurchases::Buy(std::string_view productId) {
  const std::string product(productId);
  started_.push_back(product);
  calls_.Answer("Buy " + product, [this, product](const Status& held) {
    // The first reason that applies wins. With none of the earlier ones, failure_ is copied in,
    // and an unset failure_ leaves the reason empty, which means the purchase completes.
    std::optional<std::string> reason;
    if (!held.ok()) {
      reason = held.message();
    } else if (!initialized_) {
      reason = "the store has not started";
    } else if (!HasProduct(product)) {
      reason = "unknown product '" + product + "'";
    } else {
      reason = failure_;
    }
    if (reason) {
      failed_.Invoke(product, *reason);
    } else {
      completed_.Invoke(product);
    }
  });
}

}  // namespace anvil
