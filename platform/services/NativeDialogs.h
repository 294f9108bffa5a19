#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace anvil {

// A question with two answers: the quit question on the back key, the notification question
// on the consent screen.
struct TwoButtonDialog {
  std::string title;
  std::string message;
  std::string yesText;  // button 0
  std::string noText;   // button 1
};

enum class ToastLength { Short, Long };

// The device's own dialogs, toasts and web browser. Only one dialog is shown at a time: asking for
// a second while one is open shows nothing and returns false (the game relies on that to drop
// repeated back-key presses), and its callback is never called.
class NativeDialogs {
 public:
  // The pressed button: 0 yes, 1 no, or -1 when the dialog was closed without an answer.
  using AnswerCallback = std::function<void(int button)>;

  virtual ~NativeDialogs() = default;

  // Dialogs.
  virtual bool ShowTwoButtonDialog(const TwoButtonDialog& dialog, AnswerCallback done) = 0;
  virtual bool IsDialogOpen() const = 0;

  // Toasts: a short text that goes by itself.
  virtual void ShowToast(std::string_view text, ToastLength length) = 0;

  // Opens a page in the player's web browser: an address, or the path of a file on this
  // computer. False when no browser could be started for it.
  virtual bool OpenWebPage(std::string_view address) = 0;
};

}  // namespace anvil
