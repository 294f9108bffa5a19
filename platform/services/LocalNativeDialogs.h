#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/services/NativeDialogs.h"
#include "platform/services/OverlayQueue.h"

namespace anvil {

// Dialogs and toasts as overlays: a dialog is an overlay with the yes and no buttons; a toast
// stays 2 s (short) or 3.5 s (long). Pages open through the browser the front end provides;
// without one (headless, or in a test) none opens.
class LocalNativeDialogs final : public NativeDialogs {
 public:
  static constexpr float kShortToastSeconds = 2.0f;
  static constexpr float kLongToastSeconds = 3.5f;

  explicit LocalNativeDialogs(OverlayQueue& overlays) : overlays_(overlays) {}

  bool ShowTwoButtonDialog(const TwoButtonDialog& dialog, AnswerCallback done) override;
  bool IsDialogOpen() const override;
  void ShowToast(std::string_view text, ToastLength length) override;
  bool OpenWebPage(std::string_view address) override;

  // Starts the player's browser on an address; false when it could not be started.
  std::function<bool(std::string_view address)> browser;

 private:
  OverlayQueue& overlays_;
  std::optional<OverlayId> openDialog_;
};

}  // namespace anvil
