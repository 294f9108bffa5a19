/*
 * Holds one prompt and its callback between Request and Answer; a request that shows nothing is
 * still recorded, but its callback is never run.
 */
#include "platform/services/FakeRatingPrompt.h"

namespace anvil {

bool FakeRatingPrompt::Request(const RatingPromptTexts& texts, AnswerCallback done) {
  requests_.push_back(texts);
  if (!appears_ || showing_) {
    return false;
  }
  showing_ = true;
  pending_ = std::move(done);
  return true;
}

bool FakeRatingPrompt::Answer(RatingAnswer answer) {
  if (!showing_) {
    return false;
  }
  // Cleared before the callback runs, so a new Request made from inside it can appear and its
  // callback is not overwritten.
  showing_ = false;
  AnswerCallback done = std::move(pending_);
  pending_ = nullptr;
  if (done) done(answer);
  return true;
}

}  // namespace anvil
