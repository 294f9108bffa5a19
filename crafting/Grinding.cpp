/*
 * Runs the wheel as a toggle: one call of SpinGrind starts the turning routine and an endless
 * tween that carries the marker along the bar, the next stops both and refills the strokes.
 * PushButton reads the marker where the tween has it, spends a stroke and sends the rating to the
 * rising word. ShowControls must run after isSpinning or hitPoint_Num changes, or the buttons and
 * hint fall out of step. Awake has to come first, since it stores the stroke count and word height
 * that are restored later.
 */
#include "crafting/Grinding.h"

#include "platform/animation/ParticleHandle.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace anvil {

namespace {

// The wheel turns this far (degrees, against the clock) every turn of the spinning routine.
constexpr float kTurnDegrees = 5.0f;
constexpr float kTurnSeconds = 0.01f;
// Stopped, it turns back to rest over this long.
constexpr float kRestSeconds = 1.0f;

}  // namespace

void Grinding::Awake() {
  ShowStrokes();
  // Must be taken before any stroke is spent, because Initialize refills from it.
  defalutPoint = hitPoint_Num;
  if (hitGradeText) {
    textPosY = hitGradeText->gameObject().transform.localPosition.y;
    hitGradeText->gameObject().SetActive(false);
  }
  ShowControls();
}

// ---- ratings ------------------------------------------------------------------------------

std::optional<Grinding::Rating> Grinding::Rate(float v, const HitPoint& w) {
  // With the default windows 0.5 is Excellent, 0.6 Good, 0.25 Not Bad and 0.1 Bad. A value of 0.55
  // passes none of the strict tests and falls through to nullopt, as does anything outside 0 to 1.
  if (v > w.excellentPoint_min && v < w.excellentPoint_max) return Rating::Excellent;
  if ((v > w.goodPoint_min && v < w.excellentPoint_min) ||
      (v > w.excellentPoint_max && v < w.goodPoint_max)) {
    return Rating::Good;
  }
  if ((v > w.notBadPoint_min && v < w.goodPoint_min) ||
      (v > w.goodPoint_max && v < w.notBadPoint_max)) {
    return Rating::NotBad;
  }
  // The bar's two ends count as Bad, so a marker resting at 0 or 1 still gets a rating.
  if ((v >= 0.0f && v < w.notBadPoint_min) || (v > w.notBadPoint_max && v <= 1.0f)) {
    return Rating::Bad;
  }
  return std::nullopt;
}

const char* Grinding::Word(Rating rating) {
  switch (rating) {
    case Rating::Excellent:
      return "Excellent";
    case Rating::Good:
      return "Good";
    case Rating::NotBad:
      return "Not Bad";
    case Rating::Bad:
      break;
  }
  return "Bad";
}

Color Grinding::ColorOf(Rating rating) const {
  switch (rating) {
    case Rating::Excellent:
      return excellentColor;
    case Rating::Good:
      return goodColor;
    case Rating::NotBad:
      return notBadColor;
    case Rating::Bad:
      break;
  }
  return badColor;
}

// ---- the wheel ----------------------------------------------------------------------------

void Grinding::SpinGrind() {
  TweenManager& tweens = engine().Tweens();
  if (isSpinning) {
    // Clearing the flag also ends Spinning, which tests it each time it wakes.
    isSpinning = false;
    Initialize();
    // The sweep loops without end, so it has to be killed or it would carry the marker away from
    // the 0 that Initialize has just set.
    sweep_.Kill();
    if (grind) tweens.Rotate(*grind, {0.0f, 0.0f, 0.0f}, kRestSeconds);
    ShowControls();
    return;
  }
  isSpinning = true;
  if (grind_Canvas) grind_Canvas->SetActive(true);
  // A restart within the rest time would otherwise leave the turn back to rest pulling against
  // Spinning.
  if (grind) tweens.KillTweensOf(grind);
  StartRoutine(Spinning());
  if (sharpSlider) {
    Slider* slider = sharpSlider;
    // Starts from the marker's present value, which is 0 after a stop. The yoyo loop then runs it
    // to 1 and back until sweep_ is killed.
    sweep_ = tweens
                 .To([slider] { return slider->value(); },
                     [slider](float value) { slider->SetValueWithoutNotify(value); }, 1.0f,
                     sliderMoveTime)
                 .SetLoops(-1, LoopType::Yoyo)
                 .SetEase(Ease::InOutCubic)
                 .SetTarget(&slider->gameObject());
  }
  ShowControls();
}

Routine Grinding::Spinning() {
  while (isSpinning) {
    if (grind) {
      float& angle = grind->transform.localEulerAngles.z;
      angle -= kTurnDegrees;
      // Keeps the angle above -360 and no higher than it started: -355 steps to -360 and becomes
      // 0.
      if (angle <= -360.0f) angle += 360.0f;
    }
    co_await Wait(kTurnSeconds);
  }
}

void Grinding::Initialize() {
  if (grind_Canvas) grind_Canvas->SetActive(false);
  if (sharpSlider) sharpSlider->SetValueWithoutNotify(0.0f);
  hitPoint_Num = defalutPoint;
  ShowStrokes();
}

// ---- striking -----------------------------------------------------------------------------

void Grinding::PushButton() {
  if (hitPoint_Num <= 0) return;
  // The stroke is spent before it is rated, so a marker exactly on a window bound costs a stroke
  // and shows no word.
  hitPoint_Num -= 1;
  ShowStrokes();
  ShowControls();
  const float value = sharpSlider ? sharpSlider->value() : 0.0f;
  const std::optional<Rating> rating = Rate(value, hitPoint);
  if (!rating) return;
  if (sparkEffect) sparkEffect->Play();
  if (audio) audio->Play(strokeSound);
  TextArise(Word(*rating), *rating);
}

void Grinding::TextArise(const std::string& text, Rating rating) {
  if (!hitGradeText) return;
  GameObject& word = hitGradeText->gameObject();
  // A new stroke's word replaces the one still rising.
  rise_.Kill();
  // A killed rise leaves the word partway up and skips its closing callback, so the height is put
  // back here.
  word.transform.localPosition.y = textPosY;
  word.SetActive(true);
  if (hitGradeText->text() != text) hitGradeText->SetText(text);
  hitGradeText->color = ColorOf(rating);
  TweenManager& tweens = engine().Tweens();
  // Screen pixels grow downwards: rising is towards a smaller y.
  rise_ = tweens.NewSequence();
  rise_.Append(tweens.LocalMoveY(word, textPosY - kRise, kRiseSeconds));
  rise_.AppendCallback([this, &word] {
    word.transform.localPosition.y = textPosY;
    word.SetActive(false);
  });
  rise_.SetTarget(&word);
  rise_.Play();
}

// ---- what the player sees -----------------------------------------------------------------

void Grinding::ShowStrokes() {
  if (hitPoint_Text) hitPoint_Text->SetText(std::to_string(hitPoint_Num));
}

void Grinding::ShowControls() {
  if (startButton) startButton->SetActive(!isSpinning);
  if (stopButton) stopButton->SetActive(isSpinning);
  if (grind_Button) {
    if (auto* button = grind_Button->GetComponent<Button>()) {
      // Follows the strokes alone: the last one turns the button off, and the refill in Initialize
      // turns it on again at the next ShowControls.
      button->interactable = hitPoint_Num > 0;
      button->RefreshVisual();
    }
  }
  if (hintText) {
    const char* hint = !isSpinning ? kHintStart : hitPoint_Num > 0 ? kHintStrike : kHintNoStrokes;
    if (hintText->textKey() != hint) hintText->SetTextKey(hint);
  }
}

}  // namespace anvil
