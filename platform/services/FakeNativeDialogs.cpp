/*
 * Keeps at most one dialog open, together with its callback, until the test answers it.
 */
#include "platform/services/FakeNativeDialogs.h"

namespace anvil {

bool FakeNativeDialogs::ShowTwoButtonDialog(const TwoButtonDialog& dialog, AnswerCallback done) {
  // A refused dialog is counted but not added to shown_, and its callback is dropped without being
  // run.
  if (refuse_ || open_) {
    ++refused_;
    return false;
  }
  open_ = dialog;
  answer_ = std::move(done);
  shown_.push_back(dialog);
  return true;
}

void FakeNativeDialogs::ShowToast(std::string_view text, ToastLength length) {
  toasts_.emplace_back(std::string(text), length);
}

bool FakeNativeDialogs::Answer(int button) {
  if (!open_) {
    return false;
  }
  // The dialog is closed and the callback taken out before it runs, so the callback can show the
  // next dialog; otherwise that one would be refused as a second open dialog.
  open_.reset();
  AnswerCallback answer = std::move(answer_);
  answer_ = nullptr;
  if (answer) answer(button);
  return true;
}

bool FakeNativeDialogs::OpenWebPage(std::string_view address) {
  webPages_.emplace_back(address);
  return browserWorks_;
}

}  // namespace anvil
