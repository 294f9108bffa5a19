#pragma once

#include <string_view>

namespace anvil {

class GameObject;

// How a walker of the street carries its state: its tag says what it is, its layer where it
// is in its visit, and its animator hears the named triggers of the visit. Shared by the
// street's triggers, the walkers' motion and the orders at the counters.
struct WalkerEncoding {
  // Tags.
  static constexpr std::string_view kBuyer = "Buyer";
  static constexpr std::string_view kRoyal = "Royal";
  static constexpr std::string_view kUntagged = "Untagged";
  // Layers.
  static constexpr int kWalking = 9;   // walking, free to be claimed
  static constexpr int kClaimed = 10;  // claimed by the buyer area, not yet greeted
  static constexpr int kLeaving = 11;  // leaving after the order ended
  // Animator triggers and the boolean that turns a buyer to face left at the right counter.
  static constexpr std::string_view kEnter = "Enter";
  static constexpr std::string_view kGreeting = "Greeting";
  static constexpr std::string_view kAngry = "Angry";
  static constexpr std::string_view kFailed = "Failed";
  static constexpr std::string_view kSuccess = "Success";
  static constexpr std::string_view kMirror = "Mirror";

  // Whether the walker is a buyer, ordinary or royal.
  static bool IsBuyer(const GameObject& walker);
  // Whether a counter's buyer is still on its way up to the counter: claimed, not yet greeted.
  // Its customer button waits until it stands there.
  static bool WalkingUp(const GameObject* customer);
};

}  // namespace anvil
