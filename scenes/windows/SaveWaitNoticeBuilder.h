#pragma once

namespace anvil {

class Localization;
class UiFactory;

// Builds the notice shown while the saved game cannot be loaded: a canvas above the shop's
// windows and below the services' dialogs, a dimmed cover over the whole screen that takes
// every click, and on it a dialog without buttons with a title and the message the
// SaveWaitNotice picks.
class SaveWaitNoticeBuilder {
 public:
  explicit SaveWaitNoticeBuilder(Localization* localization) : localization_(localization) {}

  void Build(UiFactory& ui) const;

  // Names of the objects tests and scripts find.
  static constexpr const char* kCanvas = "SaveWaitCanvas";
  static constexpr const char* kCover = "SaveWaitCover";
  static constexpr const char* kName = "SaveWaitNotice";

 private:
  Localization* localization_;
};

}  // namespace anvil
