#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/ContentCheck.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

// The content check on a modder's copy of the shipped content with one fault put in.
class ContentCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(ANVILHEART_DEFAULT_CONTENT_DIR, copy(),
                          std::filesystem::copy_options::recursive);
  }

  std::filesystem::path copy() const { return dir.Path() / "content"; }

  void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) const {
    nlohmann::json document;
    std::ifstream(copy() / file) >> document;
    change(document);
    std::ofstream(copy() / file) << document.dump(1);
  }

  int Check() {
    out.str({});
    err.str({});
    return ContentCheck::Run(copy(), out, err);
  }

  testing::TempDirectory dir;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(ContentCheckTest, ListsEveryListAndEveryLanguageWithItsCount) {
  ASSERT_EQ(Check(), 0) << err.str();
  for (const char* line : {"catalogue/weapons.json: list", "lang/ko: ", "lang/en: ", "lang/fr: ",
                           "lang/de: ", "lang/es: ", "lang/ru: ", "lang/ja: "}) {
    EXPECT_NE(out.str().find(line), std::string::npos) << line << " missing from:\n" << out.str();
  }
}

TEST_F(ContentCheckTest, AKeyWithoutATextInOneLanguageIsAProblem) {
  Edit("lang/fr/ui.json", [](nlohmann::json& texts) { texts.erase("Noti_5"); });
  EXPECT_EQ(Check(), 1);
  EXPECT_NE(err.str().find("lang/fr: no text for the key \"Noti_5\""), std::string::npos)
      << err.str();
}

TEST_F(ContentCheckTest, AnItemWhoseNameHasNoTextIsAProblemInEveryLanguage) {
  Edit("catalogue/weapons.json",
       [](nlohmann::json& list) { list["items"][0]["itemName"] = "sword of nowhere"; });
  EXPECT_EQ(Check(), 1);
  for (const char* code : {"ko", "en", "ja"}) {
    EXPECT_NE(
        err.str().find(std::string("lang/") + code + ": no text for the key \"sword of nowhere\""),
        std::string::npos)
        << err.str();
  }
}

TEST_F(ContentCheckTest, EveryProblemOfTheSoundManifestIsListedWithItsEntry) {
  Edit("sounds/sounds.json", [](nlohmann::json& manifest) {
    manifest["groups"]["Axe_Failed"]["volume"] = 3;
    manifest["groups"]["Axe_Success"]["loop"] = "no";
  });
  EXPECT_EQ(Check(), 1);
  for (const char* problem :
       {"sounds.json: /groups/Axe_Failed/volume: must be a number from 0 to 1, not 3",
        "sounds.json: /groups/Axe_Success/loop: must be true or false, not string"}) {
    EXPECT_NE(err.str().find(problem), std::string::npos) << problem << "\n" << err.str();
  }
  EXPECT_NE(out.str().find("2 problem(s) found"), std::string::npos) << out.str();
}

TEST_F(ContentCheckTest, ASoundFileThatIsNotThereIsAProblemOfItsEntry) {
  std::filesystem::remove(copy() / "sounds" / "axe_failed.wav");
  EXPECT_EQ(Check(), 1);
  EXPECT_NE(err.str().find("sounds.json: /groups/Axe_Failed/files/0: names the missing file"),
            std::string::npos)
      << err.str();
  EXPECT_NE(out.str().find("1 missing files"), std::string::npos) << out.str();
}

TEST_F(ContentCheckTest, EveryProblemOfTheSceneValuesAndStationPropsIsListed) {
  ASSERT_EQ(Check(), 0) << err.str();
  EXPECT_NE(out.str().find("scene: 8 stations, "), std::string::npos) << out.str();

  Edit("scene/shop.json", [](nlohmann::json& values) {
    values["gameManager"]["cameraMovingTime"] = "slow";
    values["stations"][2].erase("art");
  });
  Edit("scene/inventory.json", [](nlohmann::json& values) { values.erase("rows"); });
  Edit("art/art.json", [](nlohmann::json& art) { art["stations"][1]["props"][0]["x"] = "left"; });
  EXPECT_EQ(Check(), 1);
  for (const char* problem :
       {"shop.json: /gameManager/cameraMovingTime", "shop.json: /stations/2/art",
        "inventory.json: /rows", "art.json: /stations/1/props/0/x"}) {
    EXPECT_NE(err.str().find(problem), std::string::npos) << problem << "\n" << err.str();
  }
  EXPECT_EQ(out.str().find("scene: "), std::string::npos) << "no summary for broken scene files";
}

}  // namespace
}  // namespace anvil
