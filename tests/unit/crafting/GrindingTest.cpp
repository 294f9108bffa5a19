/*
 * Tests the grinding minigame, in which a marker sweeps along a bar and a press rates the spot it
 * has reached. The rating rule is first checked on bare numbers. The fixture then builds a small
 * scene, and its tests drive the wheel by starting it, advancing the engine frame by frame and
 * pressing, and then look at the marker, the stroke count, the rating word and the sounds.
 * Starting and stopping go through the same call, so each test has to keep track of which state
 * the wheel is in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "crafting/Grinding.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/UiFactory.h"

namespace anvil {
namespace {

using Rating = Grinding::Rating;

// Inner bounds belong to neither neighbour: 0.45 lies between Good and Excellent and rates
// nothing. The ends of the bar, 0 and 1, still rate Bad.
TEST(GrindingRatingTest, EachWindowRatesItsMarkerValuesAndTheBoundsRateNothing) {
  struct Case {
    float value;
    std::optional<Rating> rating;
  };
  // Left at its defaults, so the cases below also pin the default windows.
  const Grinding::HitPoint windows;
  for (const Case& c :
       {Case{0.0f, Rating::Bad}, Case{0.1f, Rating::Bad}, Case{0.2f, std::nullopt},
        Case{0.25f, Rating::NotBad}, Case{0.3f, std::nullopt}, Case{0.35f, Rating::Good},
        Case{0.45f, std::nullopt}, Case{0.5f, Rating::Excellent}, Case{0.55f, std::nullopt},
        Case{0.6f, Rating::Good}, Case{0.7f, std::nullopt}, Case{0.75f, Rating::NotBad},
        Case{0.8f, std::nullopt}, Case{0.9f, Rating::Bad}, Case{1.0f, Rating::Bad}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Grinding::Rate(c.value, windows), c.rating);
  }
}

TEST(GrindingRatingTest, TheSceneMayNarrowTheWindows) {
  // Good reaches up to the Excellent bounds, so shrinking Excellent to 0.49..0.51 turns 0.47 and
  // 0.52 into Good and opens no gap between the two.
  Grinding::HitPoint narrow;
  narrow.excellentPoint_min = 0.49f;
  narrow.excellentPoint_max = 0.51f;
  EXPECT_EQ(Grinding::Rate(0.5f, narrow), Rating::Excellent);
  EXPECT_EQ(Grinding::Rate(0.47f, narrow), Rating::Good);
  EXPECT_EQ(Grinding::Rate(0.52f, narrow), Rating::Good);
}

// A grinding wheel in a bare engine: the wheel, the bar's marker, the counter, the rating word
// and the grind button, as the scene wires them.
class GrindingTest : public ::testing::Test {
 protected:
  // Seconds the marker takes from one end of the bar to the other; there and back is twice this.
  static constexpr float kSweep = 2.8f;
  static constexpr float kFrame = 1.0f / 100.0f;

  void SetUp() override {
    // The builder runs when the scene is loaded at the end of SetUp, and that is when the grinding
    // pointer is filled in.
    engine.RegisterScene("Wheel", [this](Scene& scene) {
      UiFactory ui(scene);
      GameObject* canvas = ui.MakeCanvas("Canvas", 0, nullptr);
      grinding = scene.CreateObject("Grinding")->AddComponent<Grinding>();
      grinding->grind = scene.CreateObject("Wheel");
      grinding->grind_Canvas = ui.MakeObject("Controls", canvas, {0, 0, 1280, 720});
      GameObject* bar = ui.MakeObject("Bar", grinding->grind_Canvas, {100, 100, 400, 40});
      grinding->sharpSlider = bar->AddComponent<Slider>();
      // The slider only displays the marker; a player able to drag it could pick the rating.
      grinding->sharpSlider->interactable = false;
      Button* button = ui.MakeTextButton("Grind", grinding->grind_Canvas, {600, 100, 100, 50}, {},
                                         [this] { grinding->PushButton(); });
      grinding->grind_Button = &button->gameObject();
      grinding->hitPoint_Text = ui.MakeText("Strokes", canvas, {0, 0, 100, 40}, 20);
      grinding->hitGradeText = ui.MakeText("Rating", canvas, {400, 200, 300, 60}, 40);
      grinding->sliderMoveTime = kSweep;
      grinding->excellentColor = {0, 1, 0, 1};
      grinding->goodColor = {0, 0, 1, 1};
      grinding->notBadColor = {1, 1, 0, 1};
      grinding->badColor = {1, 0, 0, 1};
      grinding->audio = &audio;
    });
    engine.LoadSceneNow("Wheel");
  }

  // Starts the wheel and lets the marker sweep for `seconds`.
  void SpinFor(float seconds) {
    // This call toggles the wheel, so SpinFor must begin with the wheel at rest; on a spinning one
    // it would stop it.
    grinding->SpinGrind();
    engine.AdvanceBy(seconds, kFrame);
  }
  float Marker() const { return grinding->sharpSlider->value(); }
  std::string Word() const { return grinding->hitGradeText->text(); }
  bool WordShown() const { return grinding->hitGradeText->gameObject().activeSelf(); }

  // Declared before the engine so that it is destroyed after it, because the component in the
  // scene keeps a pointer to it.
  RecordingAudio audio;
  Engine engine;
  Grinding* grinding = nullptr;
};

TEST_F(GrindingTest, CreationShowsTheStrokesAndHidesTheWord) {
  EXPECT_EQ(grinding->defalutPoint, 5);
  EXPECT_EQ(grinding->hitPoint_Text->text(), "5");
  EXPECT_FALSE(WordShown());
}

// The marker eases in and out: slow at the ends, fast through the middle. A press at a chosen
// moment of the first sweep rates where the eased marker is, not where a steady one would be.
TEST_F(GrindingTest, ThePressRatesTheMarkerAlongItsEasedPath) {
  struct Case {
    float fraction;  // of the first sweep
    Rating rating;
  };
  // The fractions are chosen so that easing matters. At 0.4 the eased marker is at 4 * 0.4^3 =
  // 0.256, which is NotBad, where a steady marker at 0.4 would be Good. At 0.62 it is at 1 - 4 *
  // 0.38^3, about 0.78, again NotBad instead of Good.
  for (const Case& c :
       {Case{0.1f, Rating::Bad}, Case{0.3f, Rating::Bad}, Case{0.4f, Rating::NotBad},
        Case{0.45f, Rating::Good}, Case{0.5f, Rating::Excellent}, Case{0.56f, Rating::Good},
        Case{0.62f, Rating::NotBad}, Case{0.75f, Rating::Bad}}) {
    SCOPED_TRACE(c.fraction);
    SpinFor(c.fraction * kSweep);
    // Mid-sweep the eased marker moves at three times its mean speed, about 3 * 0.01 / 2.8 = 0.011
    // a frame, so the tolerance covers being one frame off.
    EXPECT_NEAR(Marker(), EaseValue(Ease::InOutCubic, c.fraction), 0.02f);
    grinding->PushButton();
    EXPECT_TRUE(WordShown());
    EXPECT_EQ(Word(), Grinding::Word(c.rating));
    EXPECT_EQ(grinding->hitGradeText->color, grinding->ColorOf(c.rating));
    grinding->SpinGrind();  // stopped: the next case starts from the end of the bar
    // Long enough for the word to hide and the wheel to turn back, so that nothing of this case
    // reaches the next.
    engine.AdvanceBy(1.2f, kFrame);
  }
}

TEST_F(GrindingTest, TheMarkerSweepsBackAndForthWithoutEnd) {
  SpinFor(kSweep * 1.25f);
  // On its way back: three quarters of the way from the far end.
  EXPECT_NEAR(Marker(), EaseValue(Ease::InOutCubic, 0.75f), 0.02f);
  // Two full sweeps in total bring the marker back to the start; the half sweep after that puts it
  // in the middle again.
  engine.AdvanceBy(kSweep * 0.75f, kFrame);
  EXPECT_NEAR(Marker(), 0.0f, 0.02f);
  engine.AdvanceBy(kSweep * 0.5f, kFrame);
  EXPECT_NEAR(Marker(), 0.5f, 0.02f);
}

TEST_F(GrindingTest, FiveStrokesASpinThenNothingUntilTheWheelIsStoppedAndStarted) {
  SpinFor(kSweep * 0.5f);
  // No time passes between the presses, so all five land on the middle of the bar, and each one
  // spends a stroke and plays a sound.
  for (int stroke = 1; stroke <= 5; ++stroke) grinding->PushButton();
  EXPECT_EQ(grinding->hitPoint_Num, 0);
  EXPECT_EQ(grinding->hitPoint_Text->text(), "0");
  EXPECT_FALSE(grinding->grind_Button->GetComponent<Button>()->IsInteractable())
      << "the grind button greys out with no strokes left";
  const int sounds = audio.PlayCount("Grinding_Stroke");
  EXPECT_EQ(sounds, 5);
  engine.AdvanceBy(1.5f, kFrame);  // the last word has risen and gone
  grinding->PushButton();
  EXPECT_EQ(grinding->hitPoint_Num, 0);
  EXPECT_FALSE(WordShown()) << "a sixth press shows nothing";
  EXPECT_EQ(audio.PlayCount("Grinding_Stroke"), sounds);

  // The first call stops the wheel and refills the strokes; the second starts it again, after
  // which the button can be pressed.
  grinding->SpinGrind();
  EXPECT_EQ(grinding->hitPoint_Num, 5);
  EXPECT_EQ(grinding->hitPoint_Text->text(), "5");
  grinding->SpinGrind();
  EXPECT_TRUE(grinding->grind_Button->GetComponent<Button>()->IsInteractable());
}

TEST_F(GrindingTest, AMarkerExactlyOnABoundSpendsTheStrokeAndRatesNothing) {
  // Starts the wheel without letting time pass, so the sweep cannot move the marker away from the
  // bound set by hand next.
  SpinFor(0.0f);
  grinding->sharpSlider->SetValueWithoutNotify(0.45f);
  grinding->PushButton();
  EXPECT_EQ(grinding->hitPoint_Num, 4);
  EXPECT_FALSE(WordShown());
  EXPECT_EQ(audio.PlayCount("Grinding_Stroke"), 0);
}

TEST_F(GrindingTest, StoppingMidSweepResetsTheMarkerAndStrokesAndTurnsTheWheelBackToRest) {
  SpinFor(kSweep * 0.4f);
  grinding->PushButton();
  grinding->PushButton();
  // Shows that the marker has really moved (0.4 of a sweep eases to about 0.26), since otherwise
  // the reset to 0 below would prove nothing.
  ASSERT_GT(Marker(), 0.1f);
  ASSERT_NE(grinding->grind->transform.localEulerAngles.z, 0.0f) << "the wheel turns";
  grinding->SpinGrind();
  EXPECT_FALSE(grinding->isSpinning);
  EXPECT_EQ(Marker(), 0.0f);
  EXPECT_EQ(grinding->hitPoint_Num, 5);
  EXPECT_FALSE(grinding->grind_Canvas->activeSelf());
  // The wheel turns back over time instead of jumping, hence the wait. The marker is read again
  // afterwards because a sweep still running would have moved it.
  engine.AdvanceBy(1.1f, kFrame);
  EXPECT_EQ(Marker(), 0.0f) << "the sweep has stopped";
  EXPECT_NEAR(grinding->grind->transform.localEulerAngles.z, 0.0f, 0.01f);
}

TEST_F(GrindingTest, TheRatingWordRisesThenGoesBackAndHides) {
  SpinFor(kSweep * 0.5f);
  const float rest = grinding->hitGradeText->gameObject().transform.localPosition.y;
  grinding->PushButton();
  engine.AdvanceBy(0.5f, kFrame);
  // Smaller y is higher on the screen, so a rise lowers the value.
  EXPECT_LT(grinding->hitGradeText->gameObject().transform.localPosition.y, rest - 2.0f)
      << "risen on the screen";
  engine.AdvanceBy(0.6f, kFrame);
  EXPECT_FALSE(WordShown());
  // Compared exactly: a word that came back even slightly off would drift further with each
  // stroke.
  EXPECT_EQ(grinding->hitGradeText->gameObject().transform.localPosition.y, rest);
}

}  // namespace
}  // namespace anvil
