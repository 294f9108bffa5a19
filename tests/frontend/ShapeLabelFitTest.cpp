#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/FrontEnd.h"
#include "app/GameRun.h"
#include "app/SdlAudio.h"
#include "core/IntroManager.h"
#include "crafting/Hammer.h"
#include "crafting/ShapeTable.h"
#include "items/ItemDatabase.h"
#include "platform/clock/FakeClock.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/services/FakeGameServices.h"
#include "platform/services/LocalNativeDialogs.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"
#include "platform/ui/Text.h"
#include "scenes/GameSession.h"
#include "tests/frontend/WindowedGameFixture.h"

namespace anvil {
namespace {

// The anvil's shape buttons name the part each shape makes. Every part's name, in every
// language the options offer, is drawn on the real buttons of the real game scene and must stay
// inside its button with room to spare: clear of the icon on the left and of the plank's border
// on the other sides.
class ShapeLabelFitTest : public WindowedGameFixture {
 protected:
  // The least distance, in logical pixels, from a name's drawn pixels to its button's edges.
  static constexpr int kPadding = 8;
  // Where the name may start: right of the part's icon.
  static constexpr int kNameLeft = 58;

  void SetUp() override {
    StartWindowedGame(false);
    Frames(10);
  }

  // The names of every part the anvil makes, as localization keys, each once.
  static std::vector<std::string> PartNames() {
    std::vector<std::string> names;
    for (int ingot = ShapeTable::kFirstIngot; ingot <= ShapeTable::kLastIngot; ++ingot) {
      for (const int part : ShapeTable::PartsOf(ingot)) {
        const MA_Item* item = part ? ItemDatabase::Instance()->GetByItemID(part) : nullptr;
        if (item && std::find(names.begin(), names.end(), item->itemName) == names.end()) {
          names.push_back(item->itemName);
        }
      }
    }
    return names;
  }

  static unsigned PixelAt(const SDL_Surface& frame, int x, int y) {
    const auto* row = static_cast<const Uint8*>(frame.pixels) + y * frame.pitch;
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], frame.format, &r, &g, &b);
    return static_cast<unsigned>(r) << 16 | static_cast<unsigned>(g) << 8 | b;
  }
};

TEST_F(ShapeLabelFitTest, EveryPartNameFitsItsShapeButtonInEveryLanguage) {
  Hammer* hammer = session->gameScene().FindObjectOfType<Hammer>();
  ASSERT_NE(hammer, nullptr);
  ASSERT_NE(hammer->UI, nullptr);
  // The anvil's controls and every shape button shown, as when an ingot with six shapes waits.
  hammer->UI->parent()->SetActive(true);
  hammer->UI->SetActive(true);
  std::vector<Text*> labels;
  std::vector<SDL_Rect> buttons;
  for (std::size_t shape = 0; shape < ShapeTable::kShapes; ++shape) {
    GameObject* button = hammer->btn[shape];
    ASSERT_NE(button, nullptr);
    button->SetActive(true);
    ASSERT_NE(hammer->partName[shape], nullptr);
    labels.push_back(hammer->partName[shape]);
    const Rect rect = button->WorldRect();
    buttons.push_back({static_cast<int>(rect.x), static_cast<int>(rect.y),
                       static_cast<int>(rect.width), static_cast<int>(rect.height)});
  }
  const std::vector<std::string> names = PartNames();
  ASSERT_GE(names.size(), 6u);
  for (const char* language : {"ko", "en", "fr", "de", "es", "ru", "ja"}) {
    SCOPED_TRACE(language);
    localization.SetLanguage(language);
    for (std::size_t first = 0; first < names.size(); first += labels.size()) {
      for (Text* label : labels) label->SetText("");
      front->DrawOnly();
      const SurfacePtr bare = front->Capture();
      ASSERT_NE(bare, nullptr);
      std::vector<std::string> shown;
      for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string& key = names[(first + i) % names.size()];
        labels[i]->SetTextKey(key);
        shown.push_back(localization.Translate(key));
      }
      front->DrawOnly();
      const SurfacePtr named = front->Capture();
      ASSERT_NE(named, nullptr);
      for (std::size_t i = 0; i < labels.size(); ++i) {
        const SDL_Rect& b = buttons[i];
        // What the name changed, looked for well beyond the button.
        int drawn = 0;
        int left = b.x + b.w, right = b.x, top = b.y + b.h, bottom = b.y;
        for (int y = b.y - 20; y < b.y + b.h + 20; ++y) {
          for (int x = b.x - 20; x < b.x + b.w + 20; ++x) {
            if (PixelAt(*bare, x, y) == PixelAt(*named, x, y)) continue;
            ++drawn;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
          }
        }
        SCOPED_TRACE(shown[i]);
        ASSERT_GT(drawn, 20) << "the name is drawn";
        EXPECT_GE(left, b.x + kNameLeft) << "clear of the icon";
        EXPECT_LE(right, b.x + b.w - kPadding) << "clear of the right border";
        EXPECT_GE(top, b.y + kPadding / 2) << "clear of the top border";
        EXPECT_LE(bottom, b.y + b.h - kPadding / 2) << "clear of the bottom border";
      }
    }
  }
}

}  // namespace
}  // namespace anvil
