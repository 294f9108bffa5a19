#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/services/NativeDialogs.h"

namespace anvil {

// Dialogs, toasts and pages for tests: records what was asked, shown and opened; the test answers
// the open dialog with Answer(button). A test can also make the service refuse every dialog.
class FakeNativeDialogs final : public NativeDialogs {
 public:
  bool ShowTwoButtonDialog(const TwoButtonDialog& dialog, AnswerCallback done) override;
  bool IsDialogOpen() const override { return open_.has_value(); }
  void ShowToast(std::string_view text, ToastLength length) override;
  bool OpenWebPage(std::string_view address) override;

  // Scripting.
  // Answers the open dialog (0 yes, 1 no, -1 closed); false when none is open.
  bool Answer(int button);
  void RefuseDialogs(bool refuse) { refuse_ = refuse; }
  // Whether a page opens (true until a test says otherwise).
  void SetBrowserWorks(bool works) { browserWorks_ = works; }

  // What happened.
  const std::optional<TwoButtonDialog>& OpenDialog() const { return open_; }
  const std::vector<TwoButtonDialog>& ShownDialogs() const { return shown_; }
  int RefusedCount() const { return refused_; }
  const std::vector<std::pair<std::string, ToastLength>>& Toasts() const { return toasts_; }
  // Every page asked for, opened or not.
  const std::vector<std::string>& WebPages() const { return webPages_; }

 private:
  std::optional<TwoButtonDialog> open_;
  AnswerCallback answer_;
  std::vector<TwoButtonDialog> shown_;
  std::vector<std::pair<std::string, ToastLength>> toasts_;
  std::vector<std::string> webPages_;
  bool browserWorks_ = true;
  bool refuse_ = false;
  int refused_ = 0;
};

}  // namespace anvil
