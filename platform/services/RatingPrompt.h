#pragma once

#include <functional>
#include <string>

namespace anvil {

// The texts of the store's rating prompt, translated by the game.
struct RatingPromptTexts {
  std::string title;
  std::string message;
  std::string lowRatingMessage;
  std::string highRatingMessage;
  std::string postponeLabel;
  std::string refuseLabel;
  std::string rateLabel;
  std::string cancelLabel;
  std::string feedbackLabel;
};

enum class RatingAnswer { Rate, Postpone, Refuse };

// Asks the player to rate the game. The platform decides whether the prompt appears at all
// (it never nags a player who answered for good).
class RatingPrompt {
 public:
  using AnswerCallback = std::function<void(RatingAnswer)>;

  virtual ~RatingPrompt() = default;

  // Requesting; returns whether the prompt appeared. The callback may be empty.
  virtual bool Request(const RatingPromptTexts& texts, AnswerCallback done) = 0;
};

}  // namespace anvil
