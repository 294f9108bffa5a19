#pragma once

#include <optional>

#include "platform/services/NativeDialogs.h"
#include "platform/services/OverlayQueue.h"

namespace anvil {

// Dialogs and toasts as overlays: a dialog is an overlay with the yes and no buttons; a toast
// stays 2 s (short) or 3.5 s (long).
class LocalNativeDialogs final : public NativeDialogs {
 public:
  static constexpr float kShortToastSeconds = 2.0f;
  static constexpr float kLongToastSeconds = 3.5f;

  explicit LocalNativeDialogs(OverlayQueue& overlays) : overlays_(overlays) {}

  bool ShowTwoButtonDialog(const TwoButtonDialog& dialog, AnswerCallback done) override;
  bool IsDialogOpen() const override;
  void ShowToast(std::string_view text, ToastLength length) override;

 private:
  OverlayQueue& overlays_;
  std::optional<OverlayId> openDialog_;
};

}  // namespace anvil
