/*
 * Starts a shake tween on the camera once the options allow it and the previous shake is settled,
 * keeping its handle between calls.
 */
#include "crafting/CameraShake.h"

#include "core/GameManager.h"
#include "options/OptionManager.h"
#include "platform/engine/Engine.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"

namespace anvil {

void CameraShake::Play(GameObject* camera, OptionManager* options, const GameManager* game) {
  if (!camera) return;
  if (!options) options = camera->scene().FindObjectOfType<OptionManager>();
  if (options && !options->isON_ShakeCamera) return;
  TweenManager& tweens = camera->scene().engine().Tweens();
  // Must come before the IsTweening check: a shake still running is itself a tween on the camera
  // and would keep the new one from starting.
  if (last_.IsActive()) last_.Kill(true);
  // A camera moving between stations is not shaken off its way.
  if (tweens.IsTweening(camera)) return;
  Random* random = game ? game->services.random : nullptr;
  std::function<float()> draw;
  if (random) draw = [random] { return random->Value(); };
  last_ =
      tweens.ShakePosition(*camera, duration, strength, vibrato, randomness, true, std::move(draw));
}

}  // namespace anvil
