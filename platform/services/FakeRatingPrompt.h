#pragma once

#include <vector>

#include "platform/services/RatingPrompt.h"

namespace anvil {

// The rating prompt for tests: records every request, appears unless told not to, and holds
// the answer until the test gives it with Answer().
class FakeRatingPrompt final : public RatingPrompt {
 public:
  bool Request(const RatingPromptTexts& texts, AnswerCallback done) override;

  // Scripting.
  void SetAppears(bool appears) { appears_ = appears; }
  // Answers the prompt on screen; false when none is.
  bool Answer(RatingAnswer answer);

  // What happened.
  const std::vector<RatingPromptTexts>& Requests() const { return requests_; }
  bool IsShowing() const { return showing_; }

 private:
  bool appears_ = true;
  bool showing_ = false;
  AnswerCallback pending_;
  std::vector<RatingPromptTexts> requests_;
};

}  // namespace anvil
