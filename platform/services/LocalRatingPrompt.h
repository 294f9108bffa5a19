#pragma once

#include <memory>
#include <optional>

#include "platform/services/OverlayQueue.h"
#include "platform/services/RatingPrompt.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/JsonStateFile.h"

namespace anvil {

// The rating prompt as an overlay with the rate, postpone and refuse buttons (closing it
// counts as postponing). It appears at most once a run; after "later" it waits out the next
// kStartsAfterPostponing starts, and it never comes again once the player has rated or refused.
// The answer and the starts still to wait are kept in <data>/rating_prompt.json. There is no
// store to open on this platform, so rating only records the answer.
class LocalRatingPrompt final : public RatingPrompt {
 public:
  static constexpr const char* kFileName = "rating_prompt.json";
  static constexpr int kStartsAfterPostponing = 4;

  LocalRatingPrompt(const DataDirectory& data, OverlayQueue& overlays);

  bool Request(const RatingPromptTexts& texts, AnswerCallback done) override;

  // The lasting answer, once given.
  const std::optional<RatingAnswer>& FinalAnswer() const { return *finalAnswer_; }

 private:
  void Load();

  OverlayQueue& overlays_;
  std::shared_ptr<JsonStateFile> file_;
  // Shared with the overlay's completion, which may run after a new request was refused.
  std::shared_ptr<std::optional<RatingAnswer>> finalAnswer_ =
      std::make_shared<std::optional<RatingAnswer>>();
  int startsToWait_ = 0;  // after a "later": starts that still pass without the prompt
  bool shownThisRun_ = false;
};

}  // namespace anvil
