/*
 * Moves a walker along the street, up to a counter and away again, as a state machine stepped by
 * the fixed update. Other code steers it through the walker's tag, layer and animator parameters,
 * which each step reads before moving. Enabling starts it strolling and records the lane height
 * and direction that the later phases rely on. A walker that is never claimed just strolls on, and
 * one that is leaving stays in that phase until it is enabled again.
 */
#include "shop/WalkerMotion.h"

#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/SpriteRenderer.h"
#include "shop/OrderManager.h"
#include "shop/WalkerEncoding.h"

namespace anvil {

void WalkerMotion::AuthorAnimator(Animator& animator) {
  animator.AddState(kWalk);
  animator.AddState(kIdle);
  animator.AddState(kAngryState);
  animator.AddTransition(kWalk, kIdle).WhenBool(kWalking, false);
  animator.AddTransition(kIdle, kWalk).WhenBool(kWalking, true);
  animator.AddTransition(kAngryState, kWalk).WhenBool(kWalking, true);
  // Needs both the trigger and a walker standing still, so anger does not interrupt the walk.
  animator.AddAnyStateTransition(kAngryState)
      .OnTrigger(std::string(WalkerEncoding::kAngry))
      .WhenBool(kWalking, false);
}

void WalkerMotion::OnEnable() {
  animator_ = gameObject().GetComponent<Animator>();
  sprite_ = gameObject().GetComponent<SpriteRenderer>();
  // Spawned facing along the street: turned +90 degrees at the left end, -90 at the right.
  direction_ = transform().localEulerAngles.y < 0.0f ? -1 : 1;
  // Taken before any movement: both the counter's height and the way back are measured from it.
  laneY_ = gameObject().WorldPosition().y;
  phase_ = Phase::kStrolling;
  if (animator_) animator_->SetBool(kWalking, true);
  if (sprite_) sprite_->flipX = direction_ < 0;
  ShowWhereItIs();
}

bool WalkerMotion::ServedHere() const {
  const GameManager* game = GameManager::Instance();
  const OrderManager* orders = game ? game->orderManager : nullptr;
  if (!orders) return true;  // no orders to ask: the walker's encoding alone tells
  return orders->customer_Left == &gameObject() || orders->customer_Right == &gameObject();
}

bool WalkerMotion::Dismissed() const {
  return gameObject().layer == WalkerEncoding::kLeaving || !WalkerEncoding::IsBuyer(gameObject());
}

void WalkerMotion::StartLeaving() {
  // A buyer nobody serves any more leaves like one whose order ended, so nothing claims it
  // again on its way out.
  gameObject().tag = std::string(WalkerEncoding::kUntagged);
  gameObject().layer = WalkerEncoding::kLeaving;
  if (animator_) {
    animator_->ResetTrigger(WalkerEncoding::kAngry);
    animator_->SetBool(kWalking, true);
  }
  // The approach or the counter may have turned the sprite, so it faces the spawn direction again.
  if (sprite_) sprite_->flipX = direction_ < 0;
  phase_ = Phase::kLeaving;
}

// Snaps to the goal once within one step, so it never overshoots: from 1.0 to 1.25 by 0.1 gives
// 1.1, 1.2, then exactly 1.25 and true.
bool WalkerMotion::Approach(float& value, float goal, float step) {
  if (std::abs(goal - value) <= step) {
    value = goal;
    return true;
  }
  value += goal > value ? step : -step;
  return false;
}

void WalkerMotion::Walk(float step) {
  Vector3 position = gameObject().WorldPosition();
  position.x += static_cast<float>(direction_) * step;
  gameObject().SetWorldPosition(position);
}

void WalkerMotion::FixedUpdate(float fixedDeltaTime) {
  const float step = speed * fixedDeltaTime;
  Vector3 position = gameObject().WorldPosition();
  switch (phase_) {
    case Phase::kStrolling:
      // The trigger is used up even when the walker is not a claimed buyer. Tag, layer and Mirror
      // must therefore be set by the time it is seen here.
      if (animator_ && animator_->IsTriggerSet(WalkerEncoding::kEnter)) {
        animator_->ResetTrigger(WalkerEncoding::kEnter);
        // A buyer turned away at the buyer area has left already and walks on.
        if (WalkerEncoding::IsBuyer(gameObject()) &&
            gameObject().layer == WalkerEncoding::kClaimed) {
          counter_ = animator_->GetBool(WalkerEncoding::kMirror) ? 1 : 0;
          phase_ = Phase::kToCounter;
          break;
        }
      }
      Walk(step);
      break;
    case Phase::kToCounter: {
      if (Dismissed()) {
        StartLeaving();
        break;
      }
      const float goalX = counterX[static_cast<std::size_t>(counter_)];
      if (sprite_ && position.x != goalX) sprite_->flipX = goalX < position.x;
      const bool atX = Approach(position.x, goalX, step);
      // Height changes only once x has arrived; the step that reaches x already makes the first
      // move in y.
      const bool atCounter = atX && Approach(position.y, laneY_ - counterStep, step);
      gameObject().SetWorldPosition(position);
      if (atCounter) {
        phase_ = Phase::kAtCounter;
        if (animator_) animator_->SetBool(kWalking, false);
        if (sprite_ && animator_) sprite_->flipX = animator_->GetBool(WalkerEncoding::kMirror);
      }
      break;
    }
    case Phase::kAtCounter:
      // Sent away, or forgotten by the orders: nobody serves it here any more.
      if (Dismissed() || !ServedHere()) StartLeaving();
      break;
    case Phase::kLeaving: {
      if (animator_) {
        animator_->ResetTrigger(WalkerEncoding::kSuccess);
        animator_->ResetTrigger(WalkerEncoding::kFailed);
      }
      // Back down onto the lane first, then along it.
      const bool onLane = Approach(position.y, laneY_, step);
      gameObject().SetWorldPosition(position);
      // Uses the spawn direction, so a served buyer continues the way it was going.
      if (onLane) Walk(step);
      break;
    }
  }
  ShowWhereItIs();
}

void WalkerMotion::ShowWhereItIs() {
  if (!sprite_) return;
  const Rect drawn = sprite_->WorldRect();
  // Tests the drawn rectangle, not the position, so a partly visible walker stays shown. Merely
  // touching an edge counts as outside, and a hidden walker keeps moving.
  const bool onStreet = drawn.x + drawn.width > streetLeft && drawn.x < streetRight;
  if (sprite_->enabled() != onStreet) sprite_->SetEnabled(onStreet);
}

}  // namespace anvil
