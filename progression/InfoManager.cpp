/*
 * Fills the popup's percentage and reputation texts from the level manager when it is enabled and
 * then tweens it open; disabling it stops the tween and sets the scale to zero, which is where the
 * next opening starts.
 */
#include "progression/InfoManager.h"

#include <cstdio>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/LevelManager.h"

namespace anvil {

namespace {

void SetIfChanged(Text* text, const std::string& value) {
  if (text && text->text() != value) text->SetText(value);
}

}  // namespace

void InfoManager::OnEnable() {
  if (levelManager) {
    // The record's experience, not the bar's, which trails it while it moves.
    const Slider* bar = levelManager->expSlider;
    const float value = levelManager->Exp();
    // Without a bar there is no maximum to divide by, and the text reads 0.0%.
    const float maximum = bar ? bar->maxValue() : 0.0f;
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f%%",
                  static_cast<double>(maximum > 0.0f ? value / maximum * 100.0f : 0.0f));
    SetIfChanged(expValueText, percent);
    SetIfChanged(reputationValueText, std::to_string(levelManager->Reputation()));
  }
  engine().Tweens().Scale(gameObject(), originScale, duration).SetEase(Ease::OutElastic);
}

void InfoManager::OnDisable() {
  // Killed first, or a tween still running would scale the popup up again.
  engine().Tweens().KillTweensOf(&gameObject());
  transform().localScale = Vector3{};
}

}  // namespace anvil
