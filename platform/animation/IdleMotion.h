#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace anvil {

// A little life in a still scene: a picture that flickers (its brightness wavers, as a flame's
// glow), sways (turns a little back and forth), bobs (rises and sinks), drifts (rises and
// fades in and out, then starts again, as chimney smoke or embers), flies (crosses to the right
// with a gentle rise and fall, flapping its wings: a bird over the street; a flight longer than
// the street shows the bird only now and then) or falls (sinks, swaying from side to side,
// fading in at the top and out at the bottom: snow, petals). It moves in whole
// steps, `stepsPerSecond` a second, so a still scene repaints only a few times a second and
// the frames between two steps cost no drawing. It runs on game time (a paused game rests) and
// moves the object's SpriteRenderer or Image. Added by the scene-life builder.
class IdleMotion : public Component {
 public:
  enum class Kind { Flicker, Sway, Bob, Drift, Fly, Fall };

  Kind kind = Kind::Flicker;
  // flicker: the brightness lost at most; sway: degrees; bob, drift, fly, fall: pixels
  float amount = 0.1f;
  float period = 1.0f;  // seconds of one cycle
  float phase = 0.0f;   // where in its cycle (0 to 1) it starts
  int stepsPerSecond = 10;
  // fly: pixels climbed over one flight, so a bird can leave through the sky before it reaches
  // the edge of its station
  float rise = 0.0f;
  // Pictures shown in turn (a bird's wings up and down), a frame for every two steps of a
  // flight; none keeps the picture as it is.
  std::vector<std::string> frames;

  // A flight's rise and fall, and how often its wings beat.
  static constexpr float kFlightBob = 6.0f;
  static constexpr float kWingBeatsPerSecond = 3.0f;

  // How the motion stands `seconds` into it: the brightness (1 = as drawn), the turn in degrees,
  // the move in pixels (right and down are positive), the growth (1 = as drawn), the alpha and
  // the frame of `frames` shown.
  struct Pose {
    float brightness = 1.0f;
    float degrees = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float scale = 1.0f;
    float alpha = 1.0f;
    int frame = 0;
  };
  Pose PoseAt(float seconds) const;
  // The step shown now (the motion's time in whole steps).
  int shownStep() const { return shownStep_; }

 protected:
  void Start() override;
  void Update(float deltaTime) override;

 private:
  void Show(const Pose& pose);

  float time_ = 0.0f;
  int shownStep_ = -1;
  Vector3 restPosition_;
  Vector3 restScale_{1.0f, 1.0f, 1.0f};
  float restDegrees_ = 0.0f;
  Color restColor_ = Color::White();
};

}  // namespace anvil
