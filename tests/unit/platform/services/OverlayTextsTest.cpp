// The fixed texts of the local services' overlays: in the player's current language when the
// services have a localization, in English without one, with values filled in, and never
// drifting from the shipped English table.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "platform/localization/Localization.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LocalInAppPurchases.h"
#include "platform/services/LocalOverlayTexts.h"
#include "platform/services/LocalVideoAds.h"
#include "platform/services/StoreProducts.h"
#include "support/TempDirectory.h"
#include "unit/content/LocalizationAudit.h"

namespace anvil {
namespace {

namespace fs = std::filesystem;

// A small French table: just the overlay texts, so any English on screen is a fault.
Localization::Table FrenchOverlayTexts() {
  // Product and price are placeholders filled in when the overlay is shown. 30_Runes is the only
  // product named here because it is the only one the purchase case buys.
  return {
      {"UI_Overlay_Close", "Fermer"},
      {"UI_Overlay_Cancel", "Annuler"},
      {"UI_Ad_Title", "Publicité"},
      {"UI_Ad_Message", "Une publicité ici."},
      {"UI_Ad_RewardedMessage", "Une vidéo récompensée ici."},
      {"UI_Ad_WatchToEnd", "Regarder"},
      {"UI_Ad_Skip", "Passer"},
      {"UI_Video_Title", "Vidéo"},
      {"UI_Video_Message", "Vidéo ici."},
      {"UI_Purchase_Title", "Confirmer l'achat"},
      {"UI_Purchase_Message", "Acheter {product} pour {price} ? Aucun argent réel."},
      {"UI_Store_30_Runes", "30 runes et 15 argent"},
      {"UI_Purchase_Buy", "Acheter"},
      {"UI_SavedGames_Message", "Choisissez une partie."},
      {"UI_Achievements_Title", "Succès"},
      {"UI_Achievements_Empty", "Aucun succès."},
      {"UI_Leaderboards_Title", "Classements"},
      {"UI_Leaderboards_Empty", "Aucun score."},
  };
}

// What an overlay shows.
struct Shown {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

// Lets a test compare title, message and buttons in one EXPECT_EQ; the order of the buttons
// counts.
bool operator==(const Shown& a, const Shown& b) {
  return a.title == b.title && a.message == b.message && a.buttons == b.buttons;
}

// GoogleTest prints both sides of a failed comparison with this, so a wrong text can be read
// straight from the test output.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
  out << "{\"" << shown.title << "\", \"" << shown.message << "\", [";
  for (const auto& button : shown.buttons) out << " \"" << button << "\"";
  return out << " ]}";
}

// Every local service that shows fixed texts, made with or without a localization and ready
// to show its overlay.
struct LocalServices {
  // A null localization selects the English fallbacks. Both ads are loaded and the videos and the
  // store are initialized here, and the drain runs the completions this leaves in the queue, so a
  // case can show its overlay straight away.
  LocalServices(const DataDirectory& data, ServiceQueue& queue, OverlayQueue& overlays,
                const Localization* localization)
      : ads(overlays, queue, localization),
        videos(overlays, queue, localization),
        store(overlays, queue, StoreProducts::All(), localization),
        games(data, queue, overlays, localization) {
    interstitial->Load();
    rewarded->Load();
    videos.Initialize("game", true);
    store.Initialize(nullptr);
    queue.Drain();
  }

  LocalAdNetwork ads;
  // The two ad units are created by their member initializers, which call ads, so ads must stay
  // declared above them.
  std::shared_ptr<AdUnit> interstitial = ads.CreateAd(AdKind::Interstitial, "interstitial");
  std::shared_ptr<AdUnit> rewarded = ads.CreateAd(AdKind::Rewarded, "rewarded");
  LocalVideoAds videos;
  LocalInAppPurchases store;
  LocalGameServices games;
};

// One overlay to check: show opens it through a given set of services, and the two Shown values
// are the exact texts expected without a localization and with the French one.
struct OverlayCase {
  const char* name;
  OverlayKind kind;
  std::function<void(LocalServices&)> show;
  Shown english;
  Shown french;
};

// The table is built on the first call and shared afterwards, so callers may keep the reference.
const std::vector<OverlayCase>& OverlayCases() {
  static const std::vector<OverlayCase> cases{
      {"purchase confirmation",
       OverlayKind::Purchase,
       [](LocalServices& s) { s.store.Buy("30_Runes"); },
       {"Confirm purchase",
        "Buy 30 runes + 15 silver for $2.99?\nThis is a test store: no real money is charged.",
        {"Buy", "Cancel"}},
       {"Confirmer l'achat",
        "Acheter 30 runes et 15 argent pour $2.99 ? Aucun argent réel.",
        {"Acheter", "Annuler"}}},
      {"interstitial ad",
       OverlayKind::Advertisement,
       [](LocalServices& s) { s.interstitial->Show(); },
       {"Advertisement", "An advertisement would show here.", {"Close"}},
       {"Publicité", "Une publicité ici.", {"Fermer"}}},
      {"rewarded ad",
       OverlayKind::Advertisement,
       [](LocalServices& s) { s.rewarded->Show(); },
       {"Advertisement", "A rewarded video would play here.", {"Watch to the end", "Skip"}},
       {"Publicité", "Une vidéo récompensée ici.", {"Regarder", "Passer"}}},
      {"video ad",
       OverlayKind::Advertisement,
       [](LocalServices& s) { s.videos.Show(VideoAds::kVideoPlacement, nullptr); },
       {"Video", "A video ad would play here.", {"Watch to the end", "Skip"}},
       {"Vidéo", "Vidéo ici.", {"Regarder", "Passer"}}},
      {"rewarded video ad",
       OverlayKind::Advertisement,
       [](LocalServices& s) { s.videos.Show(VideoAds::kRewardedPlacement, nullptr); },
       {"Video", "A rewarded video would play here.", {"Watch to the end", "Skip"}},
       {"Vidéo", "Une vidéo récompensée ici.", {"Regarder", "Passer"}}},
      // The picker's title is the caller's and stays as it was handed in.
      {"saved-game picker",
       OverlayKind::SavedGamePicker,
       [](LocalServices& s) {
         // The "slot" button comes from the saves/slot.sav file that the fixture writes. It is the
         // player's data, so it reads the same in both languages, while the message and the cancel
         // button are translated.
         s.games.ShowSavedGamePicker({"Choisir", 5, true, true}, nullptr);
       },
       {"Choisir", "Choose a saved game.", {"slot", "Cancel"}},
       {"Choisir", "Choisissez une partie.", {"slot", "Annuler"}}},
      {"empty achievements",
       OverlayKind::Achievements,
       [](LocalServices& s) { s.games.ShowAchievements(); },
       {"Achievements", "No achievements unlocked yet.", {"Close"}},
       {"Succès", "Aucun succès.", {"Fermer"}}},
      {"empty leaderboards",
       OverlayKind::Leaderboards,
       [](LocalServices& s) { s.games.ShowLeaderboards(); },
       {"Leaderboards", "No scores yet.", {"Close"}},
       {"Classements", "Aucun score.", {"Fermer"}}},
  };
  return cases;
}

class LocalOverlayTextsTest : public ::testing::Test {
 protected:
  // Uses EXPECT because GoogleTest's ASSERT macros return from the function and cannot be used in
  // a constructor.
  LocalOverlayTextsTest() {
    // Gives the saved-game picker one entry to list.
    dir.Write("saves/slot.sav", "x");
    auto opened = DataDirectory::At(dir.Path());
    EXPECT_TRUE(opened.ok()) << opened.error();
    // The directory is held in an optional because it can only be made from the result of At,
    // after the members have been constructed.
    data.emplace(std::move(opened).value());
    localization.SetTable("fr", FrenchOverlayTexts());
    localization.SetLanguage("fr");
  }

  // Shows the case's overlay through `services` and returns what it shows, then closes it.
  Shown ShowAndClose(const OverlayCase& overlayCase, LocalServices& services) {
    overlayCase.show(services);
    const OverlayItem* item = overlays.Newest(overlayCase.kind);
    // The function returns a value, so ASSERT cannot be used here. The failure is recorded and an
    // empty result returned, and the caller's comparison then fails as well.
    if (item == nullptr) {
      ADD_FAILURE() << overlayCase.name << " showed no overlay";
      return {};
    }
    // The texts are copied now because the item belongs to the overlay queue and is gone from it
    // after Close.
    Shown shown{item->title, item->message, item->buttons};
    overlays.Advance(item->secondsLeft);  // an ad plays its seconds before it closes
    EXPECT_TRUE(overlays.Close(item->id, OverlayQueue::kDismissed).ok());
    // Delivers the dismissal to the service before the next case. A purchase still waiting for its
    // answer, for instance, would make the store refuse another.
    queue.Drain();
    return shown;
  }

  testing::TempDirectory dir;
  std::optional<DataDirectory> data;
  Localization localization;
  ServiceQueue queue;
  OverlayQueue overlays{queue};
};

TEST_F(LocalOverlayTextsTest, OverlaysShowTheCurrentLanguageWithALocalizationAndEnglishWithout) {
  // Both sets of services share one overlay queue. This works because ShowAndClose leaves nothing
  // on screen, so the newest overlay of a kind is the one just opened.
  LocalServices translated(*data, queue, overlays, &localization);
  LocalServices plain(*data, queue, overlays, nullptr);
  for (const auto& overlayCase : OverlayCases()) {
    EXPECT_EQ(ShowAndClose(overlayCase, translated), overlayCase.french) << overlayCase.name;
    EXPECT_EQ(ShowAndClose(overlayCase, plain), overlayCase.english) << overlayCase.name;
  }
}

TEST_F(LocalOverlayTextsTest, TextsAreTakenWhenShownAndKeptWhileOnScreen) {
  // Only the three texts of the empty achievements overlay are needed, as no other overlay is
  // shown in German here.
  localization.SetTable("de", {{"UI_Achievements_Title", "Erfolge"},
                               {"UI_Achievements_Empty", "Keine Erfolge."},
                               {"UI_Overlay_Close", "Schließen"}});
  LocalServices services(*data, queue, overlays, &localization);
  services.games.ShowAchievements();
  // Keeps the id and not the item pointer, since the list of overlays grows before the first one
  // is looked at again.
  const OverlayId french = overlays.Newest(OverlayKind::Achievements)->id;
  ASSERT_TRUE(localization.SetLanguage("de"));
  services.games.ShowAchievements();

  // The first overlay keeps the French text it was opened with, although the language has changed
  // since.
  EXPECT_EQ(overlays.Find(french)->title, "Succès");
  const OverlayItem* german = overlays.Newest(OverlayKind::Achievements);
  // The same services, not rebuilt, use the new language for the second overlay, so the language
  // is looked up at each show.
  EXPECT_EQ(german->title, "Erfolge");
  EXPECT_EQ(german->buttons, std::vector<std::string>{"Schließen"});
}

TEST(LocalOverlayTextsFallbackTest, AKeyWithoutEnglishTextIsShownAsTheKey) {
  // Built without a localization, the texts come from the English fallback table.
  EXPECT_EQ(LocalOverlayTexts().Translate("UI_Overlay_Close"), "Close");
  // An unknown key comes back in square brackets, which makes a missing text easy to spot on
  // screen.
  EXPECT_EQ(LocalOverlayTexts().Translate("UI_NoSuchText"), "[UI_NoSuchText]");
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The English the services fall back to is the English the game ships, for exactly the keys
// the local services ask for (the store's product names among them).
TEST(LocalOverlayTextsFallbackTest, EnglishFallbacksMatchTheShippedTableAndCoverEveryKeyInUse) {
  const fs::path services = fs::path(ANVILHEART_SOURCE_DIR) / "platform" / "services";
  std::set<std::string> used;
  for (const auto& entry : fs::directory_iterator(services)) {
    const std::string file = entry.path().filename().string();
    // The rfind call with position 0 is a prefix test. Only .cpp files whose names start with
    // Local are scanned, so a key used in a header or in another service does not count as used
    // here.
    if (file.rfind("Local", 0) == 0 && entry.path().extension() == ".cpp") {
      for (const auto& key : ScanSourceForKeys(ReadFile(entry.path()))) used.insert(key);
    }
  }
  // Product name keys are listed in the product table, so they are added from there and not left
  // to the source scan.
  for (const auto& product : StoreProducts::kProducts) used.emplace(product.nameKey);
  std::set<std::string> fallbacks;
  for (const auto& [key, text] : LocalOverlayTexts::English()) fallbacks.emplace(key);
  // The sets must be equal both ways: a key in use without a fallback fails, and so does a
  // fallback that nothing uses any more.
  EXPECT_EQ(used, fallbacks);

  const auto tables = LoadLanguageTables(fs::path(ANVILHEART_DEFAULT_CONTENT_DIR) / "lang", {"en"});
  // Stops here on a load error, since the lookup of the English table below relies on a successful
  // load.
  ASSERT_TRUE(tables.errors.empty()) << tables.errors.front();
  const TextTable& english = tables.byLanguage.at("en");
  for (const auto& [key, text] : LocalOverlayTexts::English()) {
    const auto shipped = english.find(std::string(key));
    // Must be an ASSERT, because the next line dereferences the iterator.
    ASSERT_NE(shipped, english.end()) << key << " is not in the English table";
    // The match is exact, so a change of wording in the shipped table has to be made in the
    // fallback table too.
    EXPECT_EQ(shipped->second, text) << key;
  }
}

}  // namespace
}  // namespace anvil
