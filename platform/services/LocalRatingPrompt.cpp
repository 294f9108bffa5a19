/*
 * Asks for a rating through an overlay and keeps the answer in a state file. The constructor
 * restores either a final answer or a count of starts to wait, and Request checks both before
 * showing anything. The player's choice comes back later through the overlay's handler, which
 * saves it.
 */
#include "platform/services/LocalRatingPrompt.h"

namespace anvil {

namespace {

constexpr const char* kRated = "rated";
constexpr const char* kRefused = "refused";
constexpr const char* kPostponed = "postponed";

// The cases follow the label order in Request: rate, postpone, refuse. A dismissed overlay reports
// -1 and so lands in the default.
RatingAnswer AnswerForButton(int button) {
  switch (button) {
    case 0:
      return RatingAnswer::Rate;
    case 2:
      return RatingAnswer::Refuse;
    default:
      return RatingAnswer::Postpone;
  }
}

}  // namespace

LocalRatingPrompt::LocalRatingPrompt(const DataDirectory& data, OverlayQueue& overlays)
    : overlays_(overlays),
      file_(std::make_shared<JsonStateFile>(data.File(kFileName), "rating prompt answer")) {
  Load();
}

void LocalRatingPrompt::Load() {
  const auto contents = file_->Load();
  if (!contents) {
    return;
  }
  const auto stored = contents->is_object() ? contents->find("answer") : contents->end();
  const std::string answer =
      stored != contents->end() && stored->is_string() ? stored->get<std::string>() : "";
  const auto wait = contents->is_object() ? contents->find("startsToWait") : contents->end();
  if (answer == kRated) {
    *finalAnswer_ = RatingAnswer::Rate;
  } else if (answer == kRefused) {
    *finalAnswer_ = RatingAnswer::Refuse;
  } else if (answer == kPostponed && wait != contents->end() && wait->is_number_integer() &&
             *wait >= 0 && *wait <= kStartsAfterPostponing) {
    startsToWait_ = wait->get<int>();
  } else {
    // Rejected contents, such as a wait of 5, leave no final answer and no wait.
    file_->Reject(
        "expected {\"answer\": \"rated\"}, {\"answer\": \"refused\"} or "
        "{\"answer\": \"postponed\", \"startsToWait\": 0 to " +
        std::to_string(kStartsAfterPostponing) + "}");
  }
}

bool LocalRatingPrompt::Request(const RatingPromptTexts& texts, AnswerCallback done) {
  if (shownThisRun_ || finalAnswer_->has_value()) {
    return false;
  }
  shownThisRun_ = true;
  if (startsToWait_ > 0) {
    // Only a run's first request counts down. After a postponement the stored 4 goes to 3, 2, 1
    // and 0 over four such runs, and the fifth shows the prompt.
    --startsToWait_;
    file_->Save({{"answer", kPostponed}, {"startsToWait", startsToWait_}});
    return false;
  }
  auto answered = [file = file_, finalAnswer = finalAnswer_, done = std::move(done)](int button) {
    const RatingAnswer answer = AnswerForButton(button);
    if (answer == RatingAnswer::Postpone) {
      // startsToWait_ can stay as it is, since shownThisRun_ already blocks this run and the next
      // one loads the file.
      file->Save({{"answer", kPostponed}, {"startsToWait", kStartsAfterPostponing}});
    } else {
      *finalAnswer = answer;
      file->Save({{"answer", answer == RatingAnswer::Rate ? kRated : kRefused}});
    }
    if (done) done(answer);
  };
  overlays_.Show(OverlayKind::RatingPrompt, texts.title, texts.message,
                 {texts.rateLabel, texts.postponeLabel, texts.refuseLabel}, std::move(answered));
  return true;
}

}  // namespace anvil
