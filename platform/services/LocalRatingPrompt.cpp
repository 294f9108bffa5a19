#include "platform/services/LocalRatingPrompt.h"

namespace anvil {

namespace {

constexpr const char* kRated = "rated";
constexpr const char* kRefused = "refused";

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
  if (answer == kRated) {
    *finalAnswer_ = RatingAnswer::Rate;
  } else if (answer == kRefused) {
    *finalAnswer_ = RatingAnswer::Refuse;
  } else {
    file_->Reject("expected {\"answer\": \"rated\"} or {\"answer\": \"refused\"}");
  }
}

bool LocalRatingPrompt::Request(const RatingPromptTexts& texts, AnswerCallback done) {
  if (shownThisRun_ || finalAnswer_->has_value()) {
    return false;
  }
  shownThisRun_ = true;
  auto answered = [file = file_, finalAnswer = finalAnswer_, done = std::move(done)](int button) {
    const RatingAnswer answer = AnswerForButton(button);
    if (answer != RatingAnswer::Postpone) {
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
