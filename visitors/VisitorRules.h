#pragma once

#include <array>
#include <span>
#include <string_view>

#include "visitors/ConversationNPC.h"

namespace anvil {

// The sums and tables of the special visitors' requests, apart from any scene: how long a
// visitor stays away, what a deal pays, how many items a request names, the scripted visits
// and the lines each visitor speaks. Used by EventDialogManager and by its tests.
class VisitorRules {
 public:
  static constexpr int kNoItem = 999;  // "a random item" in a request, "none" as a reward
  static constexpr int kMostRequestItems = 3;

  // One requested item of a scripted visit.
  struct RequestedItem {
    int id = kNoItem;
    int amount = 0;
  };
  // What a scripted visit asks for when its request line is reached: up to three items (an
  // empty list is a random request), the reward item and the bonus percent. `needsSkill` set:
  // the items are asked only when skill 2 is at its limit, else the request is a random one.
  struct ScriptedRequest {
    int requestLine = 0;
    std::array<RequestedItem, kMostRequestItems> items{};
    int rewardItemID = kNoItem;
    int rewardPercent = 0;
    bool needsSkill = false;
  };
  // The lines a visitor speaks: the reply to acceptance (0) and refusal (1), the return line
  // and the thank-you line after a deal, and the visitor's name key.
  struct Lines {
    int returnLine = 0;
    int thanksLine = 0;
    std::string_view nameKey;
  };

  // The return of an accepted request, in minutes: `minute` + floor(0.5 x the pieces asked).
  static int WaitMinutes(int minute, std::span<const int> amounts);

  // How many items a request of given items names, by its second and third amounts (0 for
  // none); a random request draws its count instead.
  static int RequestCount(int secondAmount, int thirdAmount);

  // What a deal pays: the order price of each piece (the mark-up `markUpPercent` over the
  // item's sell value, floored, in single precision) times the pieces, summed; then the bonus.
  static int OrderPrice(int sellValue, int markUpPercent);
  static int WithBonus(int price, int bonusPercent);

  // The scripted request whose request line is `line` for that visitor's visit, or none.
  static const ScriptedRequest* RequestAtLine(ConversationNPC npc, int line);
  static const Lines& LinesOf(ConversationNPC npc);
  // The localization keys of a visitor's own lines, by line number, and of the random visits.
  static std::span<const std::string_view> LineKeys(ConversationNPC npc);
  static std::span<const std::string_view> RandomLineKeys();

  // The visitor a random visit brings for a draw r in 0..99: a quarter each.
  static ConversationNPC RandomVisitor(int r);
};

}  // namespace anvil
