/*
 * Holds the fixed tables of the visits and the arithmetic for them, with no changing state. A line
 * number is a position in a visitor's key array, and both the scripted requests and kLines point
 * into those arrays by it, so a key inserted or removed means adjusting them too. The price is
 * built in steps the caller joins: OrderPrice for one piece, then WithBonus on the total.
 */
#include "visitors/VisitorRules.h"

#include <cmath>

namespace anvil {

namespace {

using Request = VisitorRules::ScriptedRequest;
using Item = VisitorRules::RequestedItem;

constexpr Request kGoblinFirst{5, {{{165, 5}, {}, {}}}, 72, 10, false};
constexpr Request kDwarfFirst{4, {{{183, 5}, {}, {}}}, 39, 15, false};
constexpr Request kWomanFirst{4, {{{164, 3}, {237, 3}, {284, 3}}}, 356, 3, false};
constexpr Request kWomanSecond{10, {{{207, 1}, {301, 1}, {}}}, 4, 3, true};
constexpr Request kSorcererFirst{4, {{{153, 5}, {}, {}}}, 4, 5, false};
constexpr Request kSorcererSecond{9, {{{200, 1}, {285, 1}, {235, 1}}}, 12, 10, true};

constexpr std::array<std::string_view, 8> kGoblinLines = {
    "EventDialog_Goblin_Accept", "EventDialog_Goblin_Refusal", "EventDialog_Goblin_00",
    "EventDialog_Goblin_01",     "EventDialog_Goblin_02",      "EventDialog_Goblin_03",
    "EventDialog_Goblin_04",     "EventDialog_Goblin_05"};
constexpr std::array<std::string_view, 7> kDwarfLines = {
    "EventDialog_Dwarf_Accept", "EventDialog_Dwarf_Refusal", "EventDialog_Dwarf_00",
    "EventDialog_Dwarf_01",     "EventDialog_Dwarf_02",      "EventDialog_Goblin_04",
    "EventDialog_Goblin_05"};
constexpr std::array<std::string_view, 11> kWomanLines = {
    "EventDialog_Woman_Accept", "EventDialog_Woman_Refusal", "EventDialog_Woman_00",
    "EventDialog_Woman_01",     "EventDialog_Woman_02",      "EventDialog_Woman_03",
    "EventDialog_Woman_04",     "EventDialog_Woman_10",      "EventDialog_Woman_11",
    "EventDialog_Woman_12",     "EventDialog_Woman_13"};
constexpr std::array<std::string_view, 10> kSorcererLines = {
    "EventDialog_Sorcerer_Accept", "EventDialog_Sorcerer_Refusal", "EventDialog_Sorcerer_00",
    "EventDialog_Sorcerer_01",     "EventDialog_Sorcerer_02",      "EventDialog_Goblin_04",
    "EventDialog_Goblin_05",       "EventDialog_Sorcerer_10",      "EventDialog_Sorcerer_11",
    "EventDialog_Sorcerer_12"};
constexpr std::array<std::string_view, 4> kRandomLines = {
    "EventDialog_Random_Request_1", "EventDialog_Random_Request_2", "EventDialog_Random_Request_3",
    "EventDialog_Random_Woman"};

// Rows are picked by the enumerator's value, so they must keep its order. The dwarf's 5 and 6 land
// on the goblin keys that end kDwarfLines.
constexpr std::array<VisitorRules::Lines, kConversationNPCs> kLines = {{
    {6, 7, "Hobbs"},   // goblin
    {5, 6, "Greg"},    // dwarf
    {5, 6, "Monica"},  // woman
    {5, 6, "Indira"},  // sorcerer
}};

}  // namespace

// Amounts 3, 3 and 3 make 9 pieces and 4 extra minutes, so a `minute` of 10 gives 14.
int VisitorRules::WaitMinutes(int minute, std::span<const int> amounts) {
  long long pieces = 0;
  for (const int amount : amounts) pieces += amount;
  return minute + static_cast<int>(pieces / 2);
}

// Amounts (0, 0) give 1, (1, 0) give 2 and (3, 3) give 3; the first item is taken for granted.
int VisitorRules::RequestCount(int secondAmount, int thirdAmount) {
  return 2 + (thirdAmount != 0 ? 1 : 0) - (secondAmount == 0 ? 1 : 0);
}

int VisitorRules::OrderPrice(int sellValue, int markUpPercent) {
  const float markUp = static_cast<float>(markUpPercent) * 0.01f + 1.0f;
  return static_cast<int>(std::floor(markUp * static_cast<float>(sellValue)));
}

int VisitorRules::WithBonus(int price, int bonusPercent) {
  const float share = static_cast<float>(bonusPercent) * 0.01f;
  return price + static_cast<int>(std::floor(share * static_cast<float>(price)));
}

// A visitor has one or two candidates, with null filling the gap. needsSkill is not looked at
// here, so the caller has to test it before using the items.
const VisitorRules::ScriptedRequest* VisitorRules::RequestAtLine(ConversationNPC npc, int line) {
  for (const Request* request : [npc]() -> std::array<const Request*, 2> {
         switch (npc) {
           case ConversationNPC::Goblin:
             return {&kGoblinFirst, nullptr};
           case ConversationNPC::Dwarf:
             return {&kDwarfFirst, nullptr};
           case ConversationNPC::Woman:
             return {&kWomanFirst, &kWomanSecond};
           case ConversationNPC::Sorcerer:
             return {&kSorcererFirst, &kSorcererSecond};
         }
         return {nullptr, nullptr};
       }()) {
    if (request && request->requestLine == line) return request;
  }
  return nullptr;
}

// The index is not range-checked: the value must have a row in kLines, which
// RequestConfirmConversation makes sure of before it casts the stored number.
const VisitorRules::Lines& VisitorRules::LinesOf(ConversationNPC npc) {
  return kLines[static_cast<std::size_t>(npc)];
}

std::span<const std::string_view> VisitorRules::LineKeys(ConversationNPC npc) {
  switch (npc) {
    case ConversationNPC::Goblin:
      return kGoblinLines;
    case ConversationNPC::Dwarf:
      return kDwarfLines;
    case ConversationNPC::Woman:
      return kWomanLines;
    case ConversationNPC::Sorcerer:
      return kSorcererLines;
  }
  return {};
}

std::span<const std::string_view> VisitorRules::RandomLineKeys() { return kRandomLines; }

// Draws 0 to 24 bring the goblin and 25 to 49 the dwarf; anything from 75 up, even past 99, brings
// the sorcerer.
ConversationNPC VisitorRules::RandomVisitor(int r) {
  if (r < 25) return ConversationNPC::Goblin;
  if (r < 50) return ConversationNPC::Dwarf;
  if (r < 75) return ConversationNPC::Woman;
  return ConversationNPC::Sorcerer;
}

}  // namespace anvil
