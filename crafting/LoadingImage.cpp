/*
 * Carries the screen from being enabled to being disabled. OnEnable resets the text and timer and
 * starts the Dots routine, the two tool tweens and the working sound. Dots advances timer and,
 * once it passes loadingTime, shows content and deactivates its own object, which brings on
 * OnDisable. That stops the tools and the sound and plays the grade sequence. ResetResult runs
 * before each sequence and in CloseWindow, so the badge and texts start from the same state.
 */
#include "crafting/LoadingImage.h"

#include <array>
#include <utility>

#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"

namespace anvil {

namespace {

constexpr float kDotStep = 0.5f;
constexpr int kDotsBeforeRestart = 3;
constexpr float kGradeFade = 0.3f;
constexpr float kBadgeSlide = 1.1f;
constexpr float kRewardFade = 1.0f;

struct Milestone {
  int count;
  std::string_view achievement;
};
// The blacksmith's achievements by pieces made: beginner, skilled, master, grandmaster, and the
// god of blacksmiths. The names are the game services' registrations.
constexpr std::array<Milestone, 5> kMilestones = {{{50, "초보자 대장장이"},
                                                   {150, "숙련된 대장장이"},
                                                   {300, "장인 대장장이"},
                                                   {500, "그랜드마스터 대장장이"},
                                                   {777, "대장장이의 신"}}};

}  // namespace

std::string_view LoadingImage::AchievementAt(int productionNum) {
  for (const Milestone& milestone : kMilestones) {
    // The match is exact: 50 gives the first name and 51 gives nothing, so the caller has to ask
    // at each new count.
    if (milestone.count == productionNum) return milestone.achievement;
  }
  return {};
}

void LoadingImage::Awake() {
  // Read once, before any slide moves the badge. Read again after a slide, a rest place of 0 would
  // become -88 and the next slide would end at -176.
  if (grade) badgeRestX_ = grade->transform.localPosition.x;
}

void LoadingImage::OnEnable() {
  timer = 0.0f;
  // Without a localization or a key, defaultSting keeps the text it already holds.
  if (localization && !loadingKey.empty()) defaultSting = localization->Translate(loadingKey);
  loadString = defaultSting;
  if (loadingText) loadingText->SetText(loadString);
  StartRoutine(Dots());
  TweenManager& tweens = engine().Tweens();
  if (saw) {
    tweens.Rotate(*saw, sawRotation, sawRotateTime)
        .SetEase(Ease::InOutBack)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(saw);
  }
  if (hammer) {
    tweens.Rotate(*hammer, hammerRotation, hammerRotateTime)
        .SetEase(Ease::InOutBack)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(hammer);
  }
  if (audio) audio->Play("Making_Sound");
}

Routine LoadingImage::Dots() {
  int step = 0;
  // The test lets timer 3.0 through, so a loadingTime of 3 gives seven passes and 3.5 seconds of
  // waiting. The text shows one, two and three dots, then none, then one to three again.
  while (timer <= loadingTime) {
    if (step == kDotsBeforeRestart) {
      loadString = defaultSting;
    } else {
      loadString += '.';
    }
    if (loadingText) loadingText->SetText(loadString);
    timer += kDotStep;
    ++step;
    co_await Wait(kDotStep);
  }
  // Hiding the screen starts the result's animation (OnDisable).
  if (audio) audio->Play("Make_Success");
  if (content) content->SetActive(true);
  gameObject().SetActive(false);
}

void LoadingImage::OnDisable() {
  StopTools();
  ResetResult();
  if (audio) audio->Stop("Making_Sound");
  if (!grade || !gradeValueText || !gradeReward) return;
  TweenManager& tweens = engine().Tweens();
  Text* letter = gradeValueText;
  Text* reward = gradeReward;
  // The inner lambdas copy the text pointer because the tween calls them after OnDisable has
  // returned; tweens is used only while the sequence is being built.
  const auto fadeIn = [&tweens](Text* text, float duration) {
    return tweens.To([text] { return text->color.a; }, [text](float a) { text->color.a = a; }, 1.0f,
                     duration);
  };
  GradeTween = tweens.NewSequence();
  GradeTween.Append(fadeIn(letter, kGradeFade));
  GradeTween.Append(tweens.LocalMoveX(*grade, badgeRestX_ + badgeShift, kBadgeSlide));
  // Placed at 1.1 seconds on the sequence's clock, while the slide runs from 0.3 to 1.4, so the
  // reward starts to appear before the badge stops.
  GradeTween.Insert(kBadgeSlide, fadeIn(reward, kRewardFade));
  GradeTween.SetEase(Ease::InCubic).SetTarget(this);
  GradeTween.Play();
}

void LoadingImage::CloseWindow() {
  ResetResult();
  timer = 0.0f;
  loadString.clear();
}

// The tool tweens loop without end, so they have to be killed here. The angles are set after the
// kill, so that the next OnEnable swings from the rest pose.
void LoadingImage::StopTools() {
  TweenManager& tweens = engine().Tweens();
  if (saw) {
    tweens.KillTweensOf(saw);
    saw->transform.localEulerAngles = sawDefRot;
  }
  if (hammer) {
    tweens.KillTweensOf(hammer);
    hammer->transform.localEulerAngles = Vector3{};
  }
}

void LoadingImage::ResetResult() {
  // Killed first, since a running sequence would write over the position and alphas set below.
  GradeTween.Kill();
  if (grade) grade->transform.localPosition.x = badgeRestX_;
  SetAlpha(gradeValueText, 0.0f);
  SetAlpha(gradeReward, 0.0f);
}

void LoadingImage::SetAlpha(Text* text, float alpha) const {
  if (text) text->color.a = alpha;
}

}  // namespace anvil
