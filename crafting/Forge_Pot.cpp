/*
 * Gives a tap on the pot two meanings: before isReady is set it is passed to the bellows,
 * afterwards it starts a timed pour. The pour is a tween sequence that waits out pourDelay, then
 * resets the bellows and shows the poured metal with its button switched on. The marker blinks for
 * as long as isCompleted stays set.
 */
#include "crafting/Forge_Pot.h"

#include "core/GameManager.h"
#include "crafting/CraftingRecord.h"
#include "crafting/Forge_Blow.h"
#include "platform/animation/ParticleHandle.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"

namespace anvil {

namespace {

// A new smith sees the marker blink over the poured metal.
constexpr int kBlinkUpToLevel = 2;

}  // namespace

void Forge_Pot::Awake() {
  if (thisButton) thisButton->interactable = true;
}

void Forge_Pot::PourMeltedIron() {
  if (!_Blow) return;
  if (!isReady) {
    _Blow->Blow();
    return;
  }
  GameManager* game = _Blow->gameManager;
  if (AudioManager* audio = game ? game->services.audio : nullptr) {
    audio->Stop(Forge_Blow::kFireSound);
    audio->Play(kPourSound);
  }
  // isReady stays true until the callback runs, so switching the button off here keeps a second
  // tap from starting another pour during the delay.
  if (thisButton) thisButton->interactable = false;
  if (smokeEffect) smokeEffect->Play();
  SequenceHandle sequence = engine().Tweens().NewSequence();
  sequence.AppendInterval(pourDelay);
  sequence.AppendCallback([this, game] {
    _Blow->Initialize();
    if (meltedIron) meltedIron->SetActive(true);
    if (meltedIronButton) meltedIronButton->interactable = true;
    isCompleted = true;
    if (CraftingRecord(game).Level() <= kBlinkUpToLevel) StartRoutine(Blink());
    isReady = false;
    _Blow->ShowHint();
  });
  sequence.SetTarget(this);
  sequence.Play();
}

// The marker is hidden before the flag is tested, so the routine ends with it off. A cleared flag
// is noticed at the top of the next round, up to two blink intervals later.
Routine Forge_Pot::Blink() {
  while (true) {
    if (buttonSign) buttonSign->SetActive(false);
    if (!isCompleted) co_return;
    co_await Wait(blinkInterval);
    if (buttonSign) buttonSign->SetActive(true);
    co_await Wait(blinkInterval);
  }
}

}  // namespace anvil
