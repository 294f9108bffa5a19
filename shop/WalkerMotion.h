#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace anvil {

class Animator;
class SpriteRenderer;

// Carries a walker along the street, as its animation: from the end it was spawned at it
// walks the lane the way it faces; a buyer the buyer area gave a counter ("Enter", with
// "Mirror" saying which) walks to that counter and steps up to it, where the greeting area
// meets it, and waits there; once its visit is over (the leaving layer, no longer a buyer, or,
// waiting at the counter, no longer the orders' customer there) it steps back onto the lane
// and walks on out to the exit, which takes it back to its pool. Passers-by and buyers turned away
// walk straight through. It drives the walker's frames through the animator's "Walking" boolean and
// hides the walker's picture while it is off the street. On every walker, set up by the street's
// builder.
class WalkerMotion final : public Component {
 public:
  enum class Phase { kStrolling, kToCounter, kAtCounter, kLeaving };

  // Set in the scene: pixels a second, where buyers stop at the left and right counters and how
  // far up from the lane they step to stand there, and the stretch where walkers are seen.
  float speed = 110.0f;
  std::array<float, 2> counterX{365.0f, 915.0f};
  float counterStep = 44.0f;
  float streetLeft = 0.0f;
  float streetRight = 1280.0f;

  // The animator's frames and parameters this motion uses.
  static constexpr const char* kWalk = "Walk";
  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kAngryState = "Angry";
  static constexpr const char* kWalking = "Walking";
  // Authors a walker's animation graph: walking, standing, angry at the counter.
  static void AuthorAnimator(Animator& animator);

  // Where the walker is in its visit, which way it walks (+1 right, -1 left), and the counter
  // it goes to or waits at (0 left, 1 right).
  Phase phase() const { return phase_; }
  int direction() const { return direction_; }
  int counter() const { return counter_; }

 protected:
  void OnEnable() override;
  void FixedUpdate(float fixedDeltaTime) override;

 private:
  bool Dismissed() const;
  bool ServedHere() const;
  void StartLeaving();
  // Moves one coordinate toward a goal by at most `step`; true once it is there.
  static bool Approach(float& value, float goal, float step);
  void Walk(float step);
  void ShowWhereItIs();

  Phase phase_ = Phase::kStrolling;
  int direction_ = 1;
  int counter_ = 0;
  float laneY_ = 0.0f;
  Animator* animator_ = nullptr;
  SpriteRenderer* sprite_ = nullptr;
};

}  // namespace anvil
