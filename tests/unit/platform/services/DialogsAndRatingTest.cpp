/*
 * Checks the two-button dialogs, toasts and rating prompt, each as a local version drawn on the
 * overlay queue and as a scripted fake. For the local versions a test finds the newest overlay
 * item, closes it with a button index or as dismissed, and drains the service queue to receive the
 * answer. The rating tests also share a temporary directory: a new prompt object on the same
 * directory plays the part of the next app start, so what was answered earlier must come back from
 * disk.
 */
#include <gtest/gtest.h>

#include "platform/services/FakeNativeDialogs.h"
#include "platform/services/FakeRatingPrompt.h"
#include "platform/services/LocalNativeDialogs.h"
#include "platform/services/LocalRatingPrompt.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

const TwoButtonDialog kQuit{"( ! )", "Quit the game?", "Yes", "No"};

class LocalNativeDialogsTest : public ::testing::Test {
 protected:
  // Declared before the overlays that refer to it, and the overlays before the dialogs.
  ServiceQueue queue;
  OverlayQueue overlays{queue};
  LocalNativeDialogs dialogs{overlays};
};

TEST_F(LocalNativeDialogsTest, OneDialogAtATimeAnsweredWithTheButtonIndex) {
  std::vector<int> answers;
  ASSERT_TRUE(dialogs.ShowTwoButtonDialog(kQuit, [&](int button) { answers.push_back(button); }));
  EXPECT_TRUE(dialogs.IsDialogOpen());
  const OverlayItem* shown = overlays.Newest(OverlayKind::Dialog);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->title, "( ! )");
  EXPECT_EQ(shown->message, "Quit the game?");
  EXPECT_EQ(shown->buttons, (std::vector<std::string>{"Yes", "No"}));

  // A second back-key press while the question is open is dropped.
  EXPECT_FALSE(dialogs.ShowTwoButtonDialog(kQuit, [&](int) { answers.push_back(99); }));
  // The refused request must not leave an item behind, and its callback, which would record 99,
  // must never run.
  EXPECT_EQ(overlays.Items().size(), 1u);

  ASSERT_TRUE(overlays.Close(shown->id, 0).ok());
  // The dialog counts as closed as soon as the overlay is, before the answer has been delivered.
  EXPECT_FALSE(dialogs.IsDialogOpen());
  queue.Drain();
  EXPECT_EQ(answers, std::vector<int>{0});

  ASSERT_TRUE(dialogs.ShowTwoButtonDialog(kQuit, [&](int button) { answers.push_back(button); }));
  // Dismissing is an answer too: the callback gets -1, which is no button's index.
  ASSERT_TRUE(
      overlays.Close(overlays.Newest(OverlayKind::Dialog)->id, OverlayQueue::kDismissed).ok());
  queue.Drain();
  EXPECT_EQ(answers, (std::vector<int>{0, -1}));
}

TEST_F(LocalNativeDialogsTest, ToastsLastTheirLengthAndDoNotBlockDialogs) {
  dialogs.ShowToast("저장 완료", ToastLength::Short);
  dialogs.ShowToast("Long one", ToastLength::Long);
  // A null callback is accepted, and the toasts already on show do not count as an open dialog.
  EXPECT_TRUE(dialogs.ShowTwoButtonDialog(kQuit, nullptr));
  overlays.Advance(LocalNativeDialogs::kShortToastSeconds);
  ASSERT_NE(overlays.Newest(OverlayKind::Toast), nullptr);
  EXPECT_EQ(overlays.Newest(OverlayKind::Toast)->message, "Long one");
  // The long toast has already run for the short time, so a further full length is sure to end it.
  // The dialog has no such limit and stays open.
  overlays.Advance(LocalNativeDialogs::kLongToastSeconds);
  EXPECT_FALSE(overlays.IsShowing(OverlayKind::Toast));
  EXPECT_TRUE(dialogs.IsDialogOpen());
}

TEST(FakeNativeDialogsTest, RecordsAndAnswersOrRefuses) {
  FakeNativeDialogs dialogs;
  // Neither a button index nor the -1 of a dismissal, so a callback that never ran would show.
  int answer = -5;
  ASSERT_TRUE(dialogs.ShowTwoButtonDialog(kQuit, [&](int button) { answer = button; }));
  EXPECT_FALSE(dialogs.ShowTwoButtonDialog(kQuit, nullptr));
  EXPECT_EQ(dialogs.RefusedCount(), 1);
  EXPECT_EQ(dialogs.OpenDialog()->message, "Quit the game?");
  ASSERT_TRUE(dialogs.Answer(1));
  EXPECT_EQ(answer, 1);
  // The first answer closed the dialog, so there is nothing left to answer.
  EXPECT_FALSE(dialogs.Answer(0));

  dialogs.RefuseDialogs(true);
  EXPECT_FALSE(dialogs.ShowTwoButtonDialog(kQuit, nullptr));
  dialogs.ShowToast("저장 완료", ToastLength::Short);
  // Only the accepted dialog is recorded; the two refused ones are not.
  EXPECT_EQ(dialogs.ShownDialogs().size(), 1u);
  EXPECT_EQ(dialogs.Toasts().front().first, "저장 완료");
}

RatingPromptTexts Texts() {
  RatingPromptTexts texts;
  texts.title = "Enjoying Anvilheart?";
  texts.message = "Tell us!";
  texts.rateLabel = "Rate";
  texts.postponeLabel = "Later";
  texts.refuseLabel = "Never";
  return texts;
}

class LocalRatingPromptTest : public ::testing::Test {
 protected:
  // Each call stands for one app start: the new prompt has only the directory to tell it what
  // happened before.
  std::unique_ptr<LocalRatingPrompt> Start() {
    auto data = DataDirectory::At(dir.Path());
    EXPECT_TRUE(data.ok()) << data.error();
    return std::make_unique<LocalRatingPrompt>(*data, overlays);
  }
  // Gives nullopt when the prompt declines to appear or when draining the queue brings no answer.
  // The buttons are Rate 0, Later 1 and Never 2.
  std::optional<RatingAnswer> AnswerWith(LocalRatingPrompt& prompt, int button) {
    std::optional<RatingAnswer> answer;
    if (!prompt.Request(Texts(), [&](RatingAnswer given) { answer = given; })) {
      return std::nullopt;
    }
    const OverlayItem* shown = overlays.Newest(OverlayKind::RatingPrompt);
    EXPECT_EQ(shown->buttons, (std::vector<std::string>{"Rate", "Later", "Never"}));
    EXPECT_TRUE(overlays.Close(shown->id, button).ok());
    queue.Drain();
    return answer;
  }

  testing::TempDirectory dir;
  ServiceQueue queue;
  OverlayQueue overlays{queue};
};

TEST_F(LocalRatingPromptTest, PostponingWaitsOutSomeStartsButNeverAsksTwiceInOneRun) {
  // "Later" and closing the prompt both postpone it.
  for (const int button : {1, OverlayQueue::kDismissed}) {
    SCOPED_TRACE(button);
    auto prompt = Start();
    ASSERT_EQ(AnswerWith(*prompt, button), RatingAnswer::Postpone);
    // Still the same run, so the prompt refuses whatever the stored count says.
    EXPECT_FALSE(prompt->Request(Texts(), nullptr));
    // These starts all stay silent, and the one after the loop is the first that asks again.
    for (int start = 0; start < LocalRatingPrompt::kStartsAfterPostponing; ++start) {
      prompt = Start();
      EXPECT_FALSE(prompt->Request(Texts(), nullptr)) << "start " << start;
    }
    EXPECT_FALSE(overlays.IsShowing(OverlayKind::RatingPrompt));
    prompt = Start();
    EXPECT_TRUE(prompt->Request(Texts(), nullptr));
    overlays.Close(overlays.Newest(OverlayKind::RatingPrompt)->id, OverlayQueue::kDismissed);
    queue.Drain();
    // The close above postponed the prompt once more, so the stored answer is deleted to let the
    // next button begin as on a first start. Draining first keeps a queued answer from writing the
    // file back.
    std::filesystem::remove(dir.Path() / LocalRatingPrompt::kFileName);
  }
}

TEST_F(LocalRatingPromptTest, AnUnreadableAnswerIsNotTakenAndThePromptAsksAgain) {
  // A wait of 99 starts, a missing wait, an unknown answer and broken JSON must all count as no
  // answer. The first would otherwise silence the prompt for 99 starts.
  for (const char* stored : {R"({"answer": "postponed", "startsToWait": 99})",
                             R"({"answer": "postponed"})", R"({"answer": "maybe"})", "[1, 2"}) {
    SCOPED_TRACE(stored);
    // Empties the whole directory rather than removing one file, so nothing an earlier round left
    // under another name can play a part.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      std::filesystem::remove_all(entry.path());
    }
    dir.Write(LocalRatingPrompt::kFileName, stored);
    auto prompt = Start();
    EXPECT_FALSE(prompt->FinalAnswer().has_value());
    EXPECT_TRUE(prompt->Request(Texts(), nullptr));
    overlays.Close(overlays.Newest(OverlayKind::RatingPrompt)->id, OverlayQueue::kDismissed);
    queue.Drain();
  }
}

TEST_F(LocalRatingPromptTest, RatingOrRefusingEndsThePromptForGood) {
  for (const auto& [button, expected] :
       {std::pair{0, RatingAnswer::Rate}, std::pair{2, RatingAnswer::Refuse}}) {
    // In the first round there is no such file yet; remove then returns false and does not throw.
    std::filesystem::remove(dir.Path() / LocalRatingPrompt::kFileName);
    auto prompt = Start();
    EXPECT_EQ(AnswerWith(*prompt, button), expected);
    // The answer must now come from disk, since the prompt that received it is gone.
    prompt = Start();
    EXPECT_EQ(prompt->FinalAnswer(), expected);
    EXPECT_FALSE(prompt->Request(Texts(), nullptr));
    EXPECT_FALSE(overlays.IsShowing(OverlayKind::RatingPrompt));
  }
}

TEST(FakeRatingPromptTest, RecordsRequestsAndHoldsTheAnswer) {
  FakeRatingPrompt prompt;
  std::optional<RatingAnswer> answer;
  EXPECT_TRUE(prompt.Request(Texts(), [&](RatingAnswer given) { answer = given; }));
  // The fake sends no answer by itself; the callback waits for Answer.
  EXPECT_FALSE(answer.has_value());
  EXPECT_TRUE(prompt.Answer(RatingAnswer::Refuse));
  EXPECT_EQ(answer, RatingAnswer::Refuse);
  prompt.SetAppears(false);
  EXPECT_FALSE(prompt.Request(Texts(), nullptr));
  // A request is recorded even when the prompt does not appear. The ASSERT guards the index on the
  // next line.
  ASSERT_EQ(prompt.Requests().size(), 2u);
  EXPECT_EQ(prompt.Requests()[1].title, "Enjoying Anvilheart?");
}

}  // namespace
}  // namespace anvil
