#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"

namespace anvil {

class GameObject;
class Tween;

// Makes and runs every tween and sequence. The engine loop owns it and calls Tick once per
// frame, after the routines; game components reach it as engine().Tweens(). A new tween plays
// at once (from the frame's tick on) in game time, so it stands still while the time scale
// is 0, unless it asks for unscaled time. It is killed when it completes (unless auto-kill is
// off) and when the scene destroys its target object. Tweens of an object take the object as
// their target; a value tween of something an object owns (a widget's colour, a slider)
// should name that GameObject with SetTarget, so that it ends when the object goes.
class TweenManager {
 public:
  TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager();

  // One frame of the engine loop. Tweens made during the tick first move on the next one.
  void Tick(float scaledDelta, float unscaledDelta);

  // Moves of an object's world position, whole or one axis.
  TweenHandle Move(GameObject& object, const Vector3& end, float duration);
  TweenHandle MoveX(GameObject& object, float end, float duration);
  TweenHandle MoveY(GameObject& object, float end, float duration);
  TweenHandle MoveZ(GameObject& object, float end, float duration);

  // Moves of an object's local position, whole or one axis.
  TweenHandle LocalMove(GameObject& object, const Vector3& end, float duration);
  TweenHandle LocalMoveX(GameObject& object, float end, float duration);
  TweenHandle LocalMoveY(GameObject& object, float end, float duration);
  TweenHandle LocalMoveZ(GameObject& object, float end, float duration);

  // Turning the object's Euler angles (degrees).
  TweenHandle Rotate(GameObject& object, const Vector3& endAngles, float duration,
                     RotateMode mode = RotateMode::Fast);

  // Scaling the object's local scale, all axes or to one uniform factor.
  TweenHandle Scale(GameObject& object, const Vector3& end, float duration);
  TweenHandle Scale(GameObject& object, float end, float duration);

  // Shaking an object's local position around where it stands, back there at the end (see
  // ShakeTween). `random01` is the game's random source; without one it swings evenly.
  TweenHandle ShakePosition(GameObject& object, float duration, float strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true,
                            std::function<float()> random01 = {});

  // Any value, through a getter and a setter: fades, slider values, colours.
  TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration);
  TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                 const Vector2& end, float duration);
  TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 const Vector3& end, float duration);
  TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end,
                 float duration);

  // A text appearing letter by letter: the count of visible characters runs from `fromCount`
  // to `toCount` (linear unless eased otherwise) and is handed to the setter as it changes.
  TweenHandle TextReveal(std::function<void(int)> setVisibleCount, int fromCount, int toCount,
                         float duration);

  // An empty sequence to build.
  SequenceHandle NewSequence();

  // Killing. Without `complete` the values stay where they are. A tween inside a sequence
  // whose target matches is killed alone and the sequence plays on without it.
  void KillTweensOf(const void* target, bool complete = false);
  void KillAll(bool complete = false);

  // Queries.
  bool IsTweening(const void* target) const;  // an active tween (or one inside a sequence)
  std::size_t PlayingCount() const;           // playing tweens and sequences, not those inside one
  std::size_t ActiveCount() const;            // every tween and sequence not killed, not inside one

 private:
  template <class T, class Getter, class Setter>
  TweenHandle AddValue(Getter getter, Setter setter, const T& end, float duration,
                       const void* target);
  TweenHandle Track(std::shared_ptr<Tween> tween);
  std::vector<std::shared_ptr<Tween>> Snapshot() const;

  std::vector<std::shared_ptr<Tween>> tweens_;  // those not inside a sequence
};

}  // namespace anvil
