#pragma once

#include <string>

#include "platform/services/AdEventHandlers.h"

namespace anvil {

enum class AdKind { Interstitial, Rewarded };

// One ad of the interstitial/rewarded ad network: loaded ahead, shown when the game asks,
// loaded again after it closes. Showing an ad that has not loaded reports failed to show.
class AdUnit {
 public:
  virtual ~AdUnit() = default;

  // What it is.
  virtual AdKind Kind() const = 0;
  virtual const std::string& UnitId() const = 0;

  // Handlers, set once before the first load.
  virtual void SetHandlers(AdEventHandlers handlers) = 0;

  // Loading and showing. A shown ad is used up: IsLoaded is false until it loads again.
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

}  // namespace anvil
