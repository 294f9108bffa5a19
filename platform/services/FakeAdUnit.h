#pragma once

#include <optional>
#include <string>

#include "platform/services/AdUnit.h"
#include "platform/services/HeldCalls.h"

namespace anvil {

// One ad of FakeAdNetwork. Loads answer through the network's held calls (at once unless
// held), succeeding unless FailLoads is set. A shown ad stays on "screen" until the test ends
// it with Close, WatchToTheEnd or Skip.
class FakeAdUnit final : public AdUnit {
 public:
  FakeAdUnit(AdKind kind, std::string unitId, HeldCalls& calls)
      : kind_(kind), unitId_(std::move(unitId)), calls_(calls) {}

  AdKind Kind() const override { return kind_; }
  const std::string& UnitId() const override { return unitId_; }
  void SetHandlers(AdEventHandlers handlers) override;
  void Load() override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;

  // Scripting.
  void FailLoads(std::optional<std::string> error) { loadError_ = std::move(error); }
  // Ending the ad on screen; each returns false when none is shown.
  bool Close();
  bool WatchToTheEnd(const AdReward& reward = {"reward", 1.0});
  bool Skip();

  // What happened.
  bool IsShowing() const { return showing_; }
  int LoadCount() const { return loads_; }
  int ShowCount() const { return shows_; }
  int HandlerSets() const { return handlerSets_; }

 private:
  AdKind kind_;
  std::string unitId_;
  HeldCalls& calls_;
  AdEventHandlers handlers_;
  std::optional<std::string> loadError_;
  bool loaded_ = false;
  bool showing_ = false;
  int loads_ = 0;
  int shows_ = 0;
  int handlerSets_ = 0;
};

}  // namespace anvil
