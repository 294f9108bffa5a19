/*
 * Lays out the base HUD and ties it to the game manager in both directions: button handlers call
 * into the manager, while the purse's coin display and the customer buttons are stored in its
 * fields for later use. The handlers keep a reference to the manager, so it has to outlive the
 * buttons. The returned canvas object is the parent that further HUD parts are built on.
 */
#include "scenes/hud/HudBuilder.h"

#include <array>

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/UIWindow.h"
#include "scenes/CanvasOrder.h"
#include "scenes/UiFactory.h"

namespace anvil {

namespace {

// The purse: a sliced panel with the three coins in it.
constexpr Rect kPurseRect{20.0f, 16.0f, 420.0f, 64.0f};
constexpr Image::SliceBorder kPurseBorder{24.0f, 20.0f, 24.0f, 20.0f};
constexpr UiFactory::CoinRow kPurseCoins{{18.0f, 14.0f}, 36.0f, 134.0f, 26, Color::White()};

// A customer button is centred on its spot at the counter.
constexpr float kCustomerButtonSize = 80.0f;

}  // namespace

GameObject* HudBuilder::Build(UiFactory& ui, GameManager& game) const {
  GameObject* hud = ui.MakeCanvas(kCanvas, CanvasOrder::kHud, localization_);
  BuildPurse(ui, hud, game);

  // Camera stations, also on the arrow keys and Home.
  const auto onKey = [](Button* button, KeyCode key) {
    // The shortcut sits on the button's own object, so the action is written only once, as the
    // button's click handler.
    button->gameObject().AddComponent<KeyShortcut>()->key = key;
  };
  onKey(ui.MakeButton(kLeftButton, hud, {16.0f, 320.0f, 72.0f, 80.0f}, "art/ui/button_arrow_left",
                      {}, [&game] { game.LeftButton(); }),
        KeyCode::Left);
  onKey(ui.MakeButton(kRightButton, hud, {1192.0f, 320.0f, 72.0f, 80.0f},
                      "art/ui/button_arrow_right", {}, [&game] { game.RightButton(); }),
        KeyCode::Right);
  onKey(ui.MakeButton(kHomeButton, hud, {604.0f, 636.0f, 72.0f, 72.0f}, "art/ui/button_home", {},
                      [&game] { game.HomeButton(); }),
        KeyCode::Home);
  ui.MakeButton(kInventoryButton, hud, {1176.0f, 628.0f, 84.0f, 80.0f}, "art/ui/button_inventory",
                {}, [&game] {
                  // The window pointer is read at the click, not while building, so the window may
                  // be set after the HUD is built; until then a click does nothing. The options
                  // button works the same way.
                  if (game.window_Inventory) game.window_Inventory->Toggle();
                });

  BuildCustomerButtons(ui, hud, game);

  // The options window, opened and closed by its button at the top right.
  ui.MakeButton(kOptionsButton, hud, kOptionsButtonRect, "art/ui/button_options", {}, [&game] {
    if (game.window_Options) game.window_Options->Toggle();
  });
  return hud;
}

void HudBuilder::BuildPurse(UiFactory& ui, GameObject* hud, GameManager& game) const {
  // Money: gold, silver and bronze, each with its coin.
  Image* purse =
      ui.MakeSlicedImage("MoneyPanel", hud, kPurseRect, "art/ui/money_panel", kPurseBorder);
  game.money.pub = ui.MakeCoinDisplay(&purse->gameObject(), kPurseCoins);
}

void HudBuilder::BuildCustomerButtons(UiFactory& ui, GameObject* hud, GameManager& game) const {
  // The order matters: index 0 is left and 1 is right, both for the names below and for the game
  // manager's customerButton array.
  const std::array<Vector2, 2> spots = {values_.leftCustomerButton, values_.rightCustomerButton};
  const float half = kCustomerButtonSize * 0.5f;
  for (std::size_t side = 0; side < spots.size(); ++side) {
    // The rect starts half a button before the spot, so a spot at x = 300 gives a button from 260
    // to 340. No click handler is given here.
    Button* button = ui.MakeButton(
        side == 0 ? "CustomerButton_Left" : "CustomerButton_Right", hud,
        {spots[side].x - half, spots[side].y - half, kCustomerButtonSize, kCustomerButtonSize},
        "art/ui/customer_button", {}, {});
    // Both buttons start hidden; the pointers stored next let the game manager reach them while
    // they are inactive.
    button->gameObject().SetActive(false);
    game.customerButton[side] = &button->gameObject();
  }
}

}  // namespace anvil
