#pragma once

#include <memory>
#include <string>

#include "platform/services/AdUnit.h"
#include "platform/services/LocalOverlayTexts.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"

namespace anvil {

// One ad of LocalAdNetwork; see there.
class LocalAdUnit final : public AdUnit, public std::enable_shared_from_this<LocalAdUnit> {
 public:
  // How long an ad plays before it can be closed or watched to the end.
  static constexpr float kPlaySeconds = 5.0f;

  LocalAdUnit(AdKind kind, std::string unitId, OverlayQueue& overlays, ServiceQueue& completions,
              LocalOverlayTexts texts = LocalOverlayTexts());

  AdKind Kind() const override { return kind_; }
  const std::string& UnitId() const override { return unitId_; }
  void SetHandlers(AdEventHandlers handlers) override { handlers_ = std::move(handlers); }
  void Load() override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;

 private:
  // Posts `event` to run on this unit at the next drain, if the unit still exists.
  void Later(std::function<void(LocalAdUnit&)> event);
  void Closed(int button);

  AdKind kind_;
  std::string unitId_;
  OverlayQueue& overlays_;
  ServiceQueue& completions_;
  const LocalOverlayTexts texts_;
  AdEventHandlers handlers_;
  bool loaded_ = false;
  bool loading_ = false;
};

}  // namespace anvil
