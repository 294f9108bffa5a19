/*
 * Makes tweens for scene objects and plain values, keeps them alive and moves them on with each
 * Tick. A new tween goes into tweens_, which owns it, while the caller gets a handle with a weak
 * reference. Tick advances the entries that stand alone, then drops the killed ones and those a
 * sequence has taken in. Until then such entries stay in the list, which is why kills and queries
 * skip them. Object tweens hold bare pointers, so they must be killed before their object goes.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/ValueTween.h"

namespace anvil {

namespace {

// The end angle's turn, shifted by whole turns so that it is at most half a turn.
float ShortestTurn(float from, float to) {
  // fmod keeps the sign, so the turn starts out between -360 and 360 and one correction brings it
  // above -180 and up to 180. From 350 to 10 gives -340, then 20; exactly half a turn either way
  // gives 180.
  float turn = std::fmod(to - from, 360.0f);
  if (turn > 180.0f) turn -= 360.0f;
  if (turn <= -180.0f) turn += 360.0f;
  return turn;
}

// Fast rotations end exactly on the given angles and start from the start angles shifted by
// whole turns, so that each axis takes the short way.
void TakeShortestWay(Vector3& start, Vector3& end) {
  // From 350 to 10 the start becomes 10 - 20 = -10, so the axis runs from -10 to 10 and not back
  // through 340 degrees.
  start = {end.x - ShortestTurn(start.x, end.x), end.y - ShortestTurn(start.y, end.y),
           end.z - ShortestTurn(start.z, end.z)};
}

}  // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() = default;

void TweenManager::Tick(float scaledDelta, float unscaledDelta) {
  // Tweens made by callbacks during the tick are appended and wait for the next one.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy of the pointer, since callbacks may add tweens and so move the list's storage, and
    // the tween must outlive its own step.
    const std::shared_ptr<Tween> tween = tweens_[i];
    if (tween->killed() || tween->nested()) continue;
    tween->Advance(tween->options.unscaledTime ? unscaledDelta : scaledDelta);
  }
  // Erasing waits until the loop is over, so that the indices stay right while callbacks run.
  std::erase_if(tweens_, [](const auto& tween) { return tween->killed() || tween->nested(); });
}

TweenHandle TweenManager::Track(std::shared_ptr<Tween> tween) {
  TweenHandle handle(tween);
  tweens_.push_back(std::move(tween));
  return handle;
}

template <class T, class Getter, class Setter>
TweenHandle TweenManager::AddValue(Getter getter, Setter setter, const T& end, float duration,
                                   const void* target) {
  auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
  // Lets KillTweensOf and IsTweening find the tween; a null target is never matched by either.
  tween->options.target = target;
  return Track(std::move(tween));
}

TweenHandle TweenManager::Move(GameObject& object, const Vector3& end, float duration) {
  GameObject* moved = &object;
  return AddValue<Vector3>([moved] { return moved->WorldPosition(); },
                           [moved](Vector3 value) { moved->SetWorldPosition(value); }, end,
                           duration, moved);
}

// Each step reads the whole position again and changes x alone, so moves on the other axes can run
// at the same time.
TweenHandle TweenManager::MoveX(GameObject& object, float end, float duration) {
  GameObject* moved = &object;
  return AddValue<float>([moved] { return moved->WorldPosition().x; },
                         [moved](float value) {
                           Vector3 position = moved->WorldPosition();
                           position.x = value;
                           moved->SetWorldPosition(position);
                         },
                         end, duration, moved);
}

TweenHandle TweenManager::MoveY(GameObject& object, float end, float duration) {
  GameObject* moved = &object;
  return AddValue<float>([moved] { return moved->WorldPosition().y; },
                         [moved](float value) {
                           Vector3 position = moved->WorldPosition();
                           position.y = value;
                           moved->SetWorldPosition(position);
                         },
                         end, duration, moved);
}

TweenHandle TweenManager::MoveZ(GameObject& object, float end, float duration) {
  GameObject* moved = &object;
  return AddValue<float>([moved] { return moved->WorldPosition().z; },
                         [moved](float value) {
                           Vector3 position = moved->WorldPosition();
                           position.z = value;
                           moved->SetWorldPosition(position);
                         },
                         end, duration, moved);
}

// The target is the object and not its Transform, so one KillTweensOf call covers local and world
// moves alike.
TweenHandle TweenManager::LocalMove(GameObject& object, const Vector3& end, float duration) {
  Transform* moved = &object.transform;
  return AddValue<Vector3>([moved] { return moved->localPosition; },
                           [moved](Vector3 value) { moved->localPosition = value; }, end, duration,
                           &object);
}

TweenHandle TweenManager::LocalMoveX(GameObject& object, float end, float duration) {
  Transform* moved = &object.transform;
  return AddValue<float>([moved] { return moved->localPosition.x; },
                         [moved](float value) { moved->localPosition.x = value; }, end, duration,
                         &object);
}

TweenHandle TweenManager::LocalMoveY(GameObject& object, float end, float duration) {
  Transform* moved = &object.transform;
  return AddValue<float>([moved] { return moved->localPosition.y; },
                         [moved](float value) { moved->localPosition.y = value; }, end, duration,
                         &object);
}

TweenHandle TweenManager::LocalMoveZ(GameObject& object, float end, float duration) {
  Transform* moved = &object.transform;
  return AddValue<float>([moved] { return moved->localPosition.z; },
                         [moved](float value) { moved->localPosition.z = value; }, end, duration,
                         &object);
}

TweenHandle TweenManager::Rotate(GameObject& object, const Vector3& endAngles, float duration,
                                 RotateMode mode) {
  Transform* turned = &object.transform;
  auto tween = std::make_shared<ValueTween<Vector3>>(
      [turned] { return turned->localEulerAngles; },
      [turned](Vector3 value) { turned->localEulerAngles = value; }, endAngles, duration);
  tween->options.target = &object;
  if (mode == RotateMode::Fast) tween->SetStartAdjuster(TakeShortestWay);
  return Track(std::move(tween));
}

TweenHandle TweenManager::Scale(GameObject& object, const Vector3& end, float duration) {
  Transform* scaled = &object.transform;
  return AddValue<Vector3>([scaled] { return scaled->localScale; },
                           [scaled](Vector3 value) { scaled->localScale = value; }, end, duration,
                           &object);
}

TweenHandle TweenManager::Scale(GameObject& object, float end, float duration) {
  return Scale(object, Vector3{end, end, end}, duration);
}

TweenHandle TweenManager::ShakePosition(GameObject& object, float duration, float strength,
                                        int vibrato, float randomness, bool fadeOut,
                                        std::function<float()> random01) {
  // The values fill Settings in the order its fields are declared, so a new order there must be
  // followed here.
  const ShakeTween::Settings settings{duration, strength, vibrato, randomness, fadeOut};
  auto tween = std::make_shared<ShakeTween>(object.transform, settings, std::move(random01));
  tween->options.target = &object;
  return Track(std::move(tween));
}

// These tweens get no target, so KillTweensOf and IsTweening cannot find them until SetTarget
// names one. Whatever the getter and setter refer to must live as long as the tween.
TweenHandle TweenManager::To(std::function<float()> getter, std::function<void(float)> setter,
                             float end, float duration) {
  return AddValue<float>(std::move(getter), std::move(setter), end, duration, nullptr);
}

TweenHandle TweenManager::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                             const Vector2& end, float duration) {
  return AddValue<Vector2>(std::move(getter), std::move(setter), end, duration, nullptr);
}

TweenHandle TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             const Vector3& end, float duration) {
  return AddValue<Vector3>(std::move(getter), std::move(setter), end, duration, nullptr);
}

TweenHandle TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter,
                             const Color& end, float duration) {
  return AddValue<Color>(std::move(getter), std::move(setter), end, duration, nullptr);
}

TweenHandle TweenManager::TextReveal(std::function<void(int)> setVisibleCount, int fromCount,
                                     int toCount, float duration) {
  // The count is carried as a float and handed on whole; a character shows once its share
  // of the time has begun.
  auto shown = std::make_shared<int>(fromCount - 1);
  const float from = static_cast<float>(fromCount);
  // std::function may copy its callable, so the last count sits behind a shared pointer that the
  // copies have in common. It starts one below fromCount, which lets a first step at fromCount
  // through.
  auto setter = [shown, set = std::move(setVisibleCount)](float value) {
    // The small addition keeps a float such as 2.99999 from counting as 2. A value of 1.5 gives 1,
    // and a step that yields the same count again is not passed on.
    const int count = static_cast<int>(std::floor(value + 1e-4f));
    if (count == *shown || !set) return;
    *shown = count;
    set(count);
  };
  TweenHandle handle = AddValue<float>([from] { return from; }, std::move(setter),
                                       static_cast<float>(toCount), duration, nullptr);
  return handle.SetEase(Ease::Linear);
}

// The sequence is in the tick list at once, so it has to be built before the next Tick starts to
// play it.
SequenceHandle TweenManager::NewSequence() {
  auto sequence = std::make_shared<Sequence>();
  SequenceHandle handle(sequence);
  tweens_.push_back(std::move(sequence));
  return handle;
}

// The copied pointers keep the tweens alive while callbacks run; nested tweens are left to their
// sequence.
std::vector<std::shared_ptr<Tween>> TweenManager::Snapshot() const {
  std::vector<std::shared_ptr<Tween>> live;
  for (const auto& tween : tweens_) {
    if (!tween->killed() && !tween->nested()) live.push_back(tween);
  }
  return live;
}

void TweenManager::KillTweensOf(const void* target, bool complete) {
  if (!target) return;
  // A snapshot: killing fires callbacks, which may make new tweens.
  for (const auto& tween : Snapshot()) {
    // A callback from an earlier kill in this loop may have ended this one already.
    if (tween->killed()) continue;
    if (tween->options.target == target) {
      tween->Kill(complete);
    } else if (auto* sequence = dynamic_cast<Sequence*>(tween.get())) {
      // `complete` is not handed on, because Tween::Kill ignores it for a tween inside a sequence.
      sequence->KillTweensOf(target);
    }
  }
}

// Tweens made by callbacks during the loop are not in the snapshot and live on. Kill returns at
// once for a tween that was killed meanwhile.
void TweenManager::KillAll(bool complete) {
  for (const auto& tween : Snapshot()) tween->Kill(complete);
}

// Paused tweens count, and so do completed ones that are kept because autoKill is off.
bool TweenManager::IsTweening(const void* target) const {
  if (!target) return false;
  return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& tween) {
    if (tween->killed() || tween->nested()) return false;
    if (tween->options.target == target) return true;
    const auto* sequence = dynamic_cast<const Sequence*>(tween.get());
    return sequence && sequence->HasTweensOf(target);
  });
}

// A tween still waiting in its delay counts as playing, and a sequence counts as one whatever it
// holds.
std::size_t TweenManager::PlayingCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
        return !tween->killed() && !tween->nested() && tween->playing() && !tween->completed();
      }));
}

// Unlike PlayingCount, this takes in paused tweens and completed ones that have not been killed.
std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(),
                    [](const auto& tween) { return !tween->killed() && !tween->nested(); }));
}

}  // namespace anvil
