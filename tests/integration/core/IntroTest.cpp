#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/IntroManager.h"
#include "platform/ui/Text.h"
#include "scenes/IntroSceneBuilder.h"
#include "tests/integration/GameTestFixture.h"

namespace anvil {
namespace {

// A first start as a new player meets it: the consent screen over the title picture, the shop
// only once it is accepted, the notification question once, and straight to the shop on every
// later start.
class IntroTest : public GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    preferences.DeleteKey(IntroManager::kAcceptKey);  // a player who has never started the game
  }

  bool InIntro() const { return scene().Find(IntroSceneBuilder::kConsent) != nullptr; }
  bool ConsentShown() const {
    const GameObject* consent = scene().Find(IntroSceneBuilder::kConsent);
    return consent && consent->activeInHierarchy();
  }
  bool InShop() const { return GameManager::Instance() != nullptr && !InIntro(); }

  // The open overlay dialog's button `index`.
  GameObject& DialogButton(int index) {
    const auto open =
        std::find_if(overlays.Items().begin(), overlays.Items().end(),
                     [](const OverlayItem& item) { return item.kind == OverlayKind::Dialog; });
    if (open == overlays.Items().end()) throw std::runtime_error("no dialog is open");
    GameObject* button = Object("Overlay_" + std::to_string(open->id))
                             .FindChild("Panel")
                             ->FindChild("Button_" + std::to_string(index));
    if (!button) throw std::runtime_error("the dialog has no button " + std::to_string(index));
    return *button;
  }
  bool NotificationQuestionOpen() const {
    return std::any_of(overlays.Items().begin(), overlays.Items().end(),
                       [this](const OverlayItem& item) {
                         return item.kind == OverlayKind::Dialog &&
                                item.message == localization.Translate("Noti_Push");
                       });
  }
};

TEST_F(IntroTest, AFirstStartWaitsOnTheConsentScreenUntilItIsAccepted) {
  StartGame();
  ASSERT_TRUE(ConsentShown());
  EXPECT_EQ(GameManager::Instance(), nullptr);
  // Time passes: the screen waits for the player, the shop does not open behind it.
  Run(30.0f);
  EXPECT_TRUE(ConsentShown());
  EXPECT_FALSE(preferences.HasKey(IntroManager::kAcceptKey));

  Click(IntroSceneBuilder::kAcceptButton);
  Run(1.0f);
  EXPECT_TRUE(InShop());
  EXPECT_EQ(preferences.GetInt(IntroManager::kAcceptKey), 1);
  EXPECT_TRUE(NotificationQuestionOpen());
}

TEST_F(IntroTest, TheNotificationAnswerSetsTheConsentAndIsAskedOnce) {
  struct Case {
    const char* answer;
    std::function<void()> give;
    bool consent;
  };
  const Case cases[] = {
      {"yes", [this] { input().Click(DialogButton(0)); }, true},
      {"no", [this] { input().Click(DialogButton(1)); }, false},
      // The back key answers a question with its second button, as everywhere in the game.
      {"back key",
       [this] {
         session->engine().input().PressKey(KeyCode::Escape);
         Run(0.05f);
         session->engine().input().ReleaseKey(KeyCode::Escape);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    preferences.DeleteAll();
    notifications.SetConsent(!c.consent);
    StartGame();
    Click(IntroSceneBuilder::kAcceptButton);
    Run(1.0f);
    ASSERT_TRUE(NotificationQuestionOpen());
    c.give();
    Run(0.5f);
    EXPECT_FALSE(NotificationQuestionOpen());
    EXPECT_EQ(notifications.HasConsent(), c.consent);
    EXPECT_TRUE(preferences.GetBool(IntroManager::kGrantPushKey));
    StopGame();

    // Later starts show neither the consent screen nor the question.
    StartGame();
    EXPECT_TRUE(InShop());
    EXPECT_FALSE(NotificationQuestionOpen());
    StopGame();

    // A player who must accept again (the preferences were lost) is not asked about notices
    // a second time.
    preferences.DeleteKey(IntroManager::kAcceptKey);
    StartGame();
    Click(IntroSceneBuilder::kAcceptButton);
    Run(1.0f);
    EXPECT_TRUE(InShop());
    EXPECT_FALSE(NotificationQuestionOpen());
    StopGame();
  }
}

TEST_F(IntroTest, ThePrivacyButtonOpensTheShippedPageOrSaysWhereItIs) {
  const std::string page =
      (std::filesystem::path(ANVILHEART_DEFAULT_CONTENT_DIR) / "intro" / "privacy.html")
          .lexically_normal()
          .string();
  ASSERT_TRUE(std::filesystem::is_regular_file(page));
  for (const bool browserStarts : {true, false}) {
    SCOPED_TRACE(browserStarts);
    std::vector<std::string> asked;
    dialogs.browser = [&asked, browserStarts](std::string_view address) {
      asked.emplace_back(address);
      return browserStarts;
    };
    StartGame();
    Click(IntroSceneBuilder::kPrivacyButton);
    Run(0.2f);
    EXPECT_EQ(asked, std::vector<std::string>{page});
    const auto toast =
        std::find_if(overlays.Items().begin(), overlays.Items().end(),
                     [](const OverlayItem& item) { return item.kind == OverlayKind::Toast; });
    // Without a browser the player is told where the page is.
    if (browserStarts) {
      EXPECT_EQ(toast, overlays.Items().end());
    } else {
      ASSERT_NE(toast, overlays.Items().end());
      EXPECT_NE(toast->message.find(page), std::string::npos) << toast->message;
    }
    EXPECT_TRUE(ConsentShown());  // the screen still waits for its answer
    StopGame();
  }
}

}  // namespace
}  // namespace anvil
