/*
 * Shows dialogs and toasts as overlays, with one dialog of its own at a time, and hands the caller
 * the pressed button's index: 0 for yes, 1 for no.
 */
#include "platform/services/LocalNativeDialogs.h"

namespace anvil {

bool LocalNativeDialogs::ShowTwoButtonDialog(const TwoButtonDialog& dialog, AnswerCallback done) {
  if (IsDialogOpen()) {
    return false;
  }
  openDialog_ =
      overlays_.Show(OverlayKind::Dialog, dialog.title, dialog.message,
                     {dialog.yesText, dialog.noText}, [done = std::move(done)](int button) {
                       if (done) done(button);
                     });
  return true;
}

bool LocalNativeDialogs::IsDialogOpen() const {
  // The id is not cleared on an answer; a dialog counts as open only while the queue still finds
  // it.
  return openDialog_ && overlays_.Find(*openDialog_) != nullptr;
}

void LocalNativeDialogs::ShowToast(std::string_view text, ToastLength length) {
  overlays_.ShowToast(std::string(text),
                      length == ToastLength::Short ? kShortToastSeconds : kLongToastSeconds);
}

bool LocalNativeDialogs::OpenWebPage(std::string_view address) {
  return browser && browser(address);
}

}  // namespace anvil
