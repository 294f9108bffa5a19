/*
 * Takes a purchase from request to answer: Buy checks its conditions, shows a confirmation overlay
 * and raises the completed or failed event according to the button. The completion posted by
 * Initialize has to run before Buy gets past its first check. Refusals are posted to the queue,
 * while the overlay's answer raises its event directly.
 */
#include "platform/services/LocalInAppPurchases.h"

#include <algorithm>

#include "platform/localization/Localization.h"

namespace anvil {

LocalInAppPurchases::LocalInAppPurchases(OverlayQueue& overlays, ServiceQueue& completions,
                                         std::vector<std::string> productIds,
                                         const Localization* localization)
    : overlays_(overlays),
      completions_(completions),
      texts_(localization),
      productIds_(std::move(productIds)) {}

void LocalInAppPurchases::Initialize(std::function<void(const Status&)> done) {
  completions_.Post([this, alive = std::weak_ptr<int>(alive_), done = std::move(done)] {
    if (alive.expired()) return;
    initialized_ = true;
    if (done) done(Status::Ok());
  });
}

bool LocalInAppPurchases::HasProduct(std::string_view productId) const {
  return std::find(productIds_.begin(), productIds_.end(), productId) != productIds_.end();
}

void LocalInAppPurchases::FailLater(const std::string& productId, const std::string& reason) {
  // Captures this as a plain pointer, so alive has to be tested before any member is used; the
  // weak reference expires together with the store.
  completions_.Post([this, alive = std::weak_ptr<int>(alive_), productId, reason] {
    if (!alive.expired()) failed_.Invoke(productId, reason);
  });
}

void LocalInAppPurchases::Buy(std::string_view productId) {
  const std::string product(productId);
  if (!initialized_) {
    FailLater(product, "the store has not started");
    return;
  }
  if (!HasProduct(product)) {
    FailLater(product, "unknown product '" + product + "'");
    return;
  }
  if (purchasing_) {
    FailLater(product, "another purchase is in progress");
    return;
  }
  purchasing_ = true;
  auto answered = [this, alive = std::weak_ptr<int>(alive_), product](int button) {
    if (alive.expired()) return;
    // Cleared before the events are raised, so a listener can start another purchase from inside
    // its handler.
    purchasing_ = false;
    // Button 0 is "Buy"; every other value fails the purchase.
    if (button == 0) {
      completed_.Invoke(product);
    } else {
      failed_.Invoke(product, "cancelled by the player");
    }
  };
  // The confirmation names the product and its price as the player knows them from the
  // vendor's store panel; a product of another catalogue shows its id.
  const auto known = StoreProducts::Find(product);
  // A product that StoreProducts does not know, say "gem", is shown as "gem" for "?" and can still
  // be bought, since HasProduct looks only at this store's own ids.
  const std::string name = known ? texts_.Translate(known->nameKey) : product;
  const std::string price = known ? StoreProducts::PriceText(known->priceCents) : "?";
  std::string message =
      Localization::Fill(texts_.Translate("UI_Purchase_Message"), "{product}", name);
  message = Localization::Fill(std::move(message), "{price}", price);
  overlays_.Show(OverlayKind::Purchase, texts_.Translate("UI_Purchase_Title"), message,
                 {texts_.Translate("UI_Purchase_Buy"), texts_.Translate("UI_Overlay_Cancel")},
                 std::move(answered));
}

}  // namespace anvil
