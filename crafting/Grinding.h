#pragma once

#include <optional>
#include <string>

#include "platform/math/Color.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"

namespace anvil {

class AudioManager;
class GameObject;
class ParticleHandle;
class Slider;
class Text;

// The grinding wheel: a timing game. Starting the wheel sets a sharpness marker sweeping back
// and forth along its bar (eased, slowest at the ends and fastest through the centre); each
// press of the grind button spends one of the spin's strokes and rates where the marker is:
// "Excellent" in the narrow centre window, then "Good", "Not Bad" and "Bad" towards the ends,
// shown as a rising coloured word with sparks and the grinding sound. Stopping the wheel
// refills the strokes. It takes no goods and gives none. One per game scene, built by the
// grinding wheel's builder, whose buttons call SpinGrind and PushButton.
class Grinding : public Component {
 public:
  // The rating windows along the bar (0 .. 1): each rating lies strictly between its bounds
  // and the next window's; a marker exactly on a bound earns no rating.
  struct HitPoint {
    float excellentPoint_min = 0.45f;
    float excellentPoint_max = 0.55f;
    float goodPoint_min = 0.3f;
    float goodPoint_max = 0.7f;
    float notBadPoint_min = 0.2f;
    float notBadPoint_max = 0.8f;
  };

  enum class Rating { Excellent, Good, NotBad, Bad };

  // Set in the scene.
  GameObject* grind = nullptr;            // the wheel
  ParticleHandle* sparkEffect = nullptr;  // sparks of every rated stroke
  GameObject* grind_Canvas = nullptr;     // bar, stroke counter, grind button
  GameObject* grind_Button = nullptr;     // the grind button
  Slider* sharpSlider = nullptr;          // the sweeping marker, display only
  float sliderMoveTime = 0.0f;            // seconds of one sweep from 0 to 1
  HitPoint hitPoint;
  Text* hitPoint_Text = nullptr;  // strokes left
  int hitPoint_Num = 5;           // strokes left
  Text* hitGradeText = nullptr;   // the rating word
  Color excellentColor;
  Color goodColor;
  Color notBadColor;
  Color badColor;
  GameObject* startButton = nullptr;  // shown while the wheel stands
  GameObject* stopButton = nullptr;   // shown while it turns
  Text* hintText = nullptr;           // what to do now, in one line
  AudioManager* audio = nullptr;
  std::string strokeSound = "Grinding_Stroke";

  // Taken at creation: strokes per spin, and the rating word's resting height.
  int defalutPoint = 0;
  float textPosY = 0.0f;
  bool isSpinning = false;

  // Button handlers: the wheel's start/stop, and the grind button.
  void SpinGrind();
  void PushButton();

  // The rating of a marker value, none exactly on a window bound. The word shown for a
  // rating, as it stands in every language.
  static std::optional<Rating> Rate(float value, const HitPoint& windows);
  static const char* Word(Rating rating);
  Color ColorOf(Rating rating) const;

  // The hint lines: before starting, while striking, and with no strokes left.
  static constexpr const char* kHintStart = "Bench_GrindHintStart";
  static constexpr const char* kHintStrike = "Bench_GrindHintStrike";
  static constexpr const char* kHintNoStrokes = "Bench_GrindHintNoStrokes";
  // How far the rating word rises (screen pixels) and for how long.
  static constexpr float kRise = 10.0f;
  static constexpr float kRiseSeconds = 1.0f;

 protected:
  void Awake() override;

 private:
  void Initialize();
  void TextArise(const std::string& text, Rating rating);
  void ShowStrokes();
  void ShowControls();
  Routine Spinning();

  TweenHandle sweep_;
  SequenceHandle rise_;
};

}  // namespace anvil
