#include "scenes/GameSceneBuilder.h"

#include "core/DataController.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/TooltipBox.h"
#include "platform/ui/UIWindow.h"
#include "scenes/InventoryWindowBuilder.h"
#include "scenes/OptionsWindowBuilder.h"
#include "scenes/OverlayPresenter.h"
#include "scenes/UiFactory.h"
#include "shop/VendorManager.h"

namespace anvil {

namespace {

constexpr float kStationWidth = 1280.0f;
constexpr float kStationHeight = 720.0f;

// Canvas sort orders, back to front.
constexpr int kHudOrder = 0;
constexpr int kWindowOrder = 10;
constexpr int kOverlayOrder = 100;
constexpr int kTopOrder = 200;

}  // namespace

void GameSceneBuilder::Build(Scene& scene) const {
  UiFactory ui(scene);
  auto* events = scene.CreateObject("EventSystem")->AddComponent<EventSystem>();

  GameObject* managerObject = scene.CreateObject("GameManager");
  managerObject->tag = "GameController";
  auto* game = managerObject->AddComponent<GameManager>();
  game->services = services_;
  game->dataController = DataController::Instance();
  game->cameraMovingTime = values_.shop.cameraMovingTime;
  game->birdSoundInterval = values_.shop.birdSoundInterval;
  game->adsInterval = values_.shop.adsInterval;

  // A tooltip never outlives the window it was opened in.
  events->onWindowHidden.AddListener([game](UIWindow&) {
    if (game->isActiveAndEnabled()) game->HideTooltip();
  });
  auto* vendor = scene.CreateObject("VendorManager")->AddComponent<VendorManager>();
  vendor->gameManager = game;
  game->vendorManager = vendor;

  BuildStations(scene, *game);
  BuildHud(ui, *game);

  GameObject* windows = ui.MakeCanvas("WindowCanvas", kWindowOrder, services_.localization);
  InventoryWindowBuilder(values_).Build(ui, windows, *game, *vendor);
  BuildNotificationBox(ui, windows, *game);

  // The options window, opened by its button at the top right of the HUD.
  UIWindow* options = OptionsWindowBuilder(services_).Build(ui, *game).window;
  ui.MakeButton(OptionsWindowBuilder::kOptionsButton, scene.Find("HudCanvas"),
                OptionsWindowBuilder::kOptionsButtonRect, "art/ui/button_options", {},
                [options] { options->Toggle(); });

  GameObject* overlayCanvas = ui.MakeCanvas("OverlayCanvas", kOverlayOrder,
                                            services_.localization);
  overlayCanvas->AddComponent<OverlayPresenter>()->overlays = services_.overlays;

  GameObject* top = ui.MakeCanvas("TopCanvas", kTopOrder, services_.localization);
  top->tag = std::string(Canvas::kTopCanvasTag);
  GameObject* tooltip = scene.CreateObject("ItemTooltip", top);
  tooltip->AddComponent<TooltipBox>();
  tooltip->SetActive(false);
  game->toolTip = tooltip;
}

void GameSceneBuilder::BuildStations(Scene& scene, GameManager& game) const {
  GameObject* shop = scene.CreateObject("Shop");
  for (std::size_t i = 0; i < values_.shop.stations.size(); ++i) {
    const ShopFloorValues::Station& station = values_.shop.stations[i];
    const Vector3 centre{kStationWidth * (static_cast<float>(i) + 0.5f), kStationHeight * 0.5f,
                         0.0f};
    GameObject* art = scene.CreateObject("Station_" + station.name, shop);
    art->transform.localPosition = centre;
    art->transform.size = {kStationWidth, kStationHeight};
    art->AddComponent<SpriteRenderer>()->sprite = station.art;
    if (i < props_.byStation.size()) PlaceProps(scene, *art, props_.byStation[i]);
    GameObject* marker = scene.CreateObject("CameraPosition_" + station.name, shop);
    marker->transform.localPosition = centre;
    game.cameraPosition.push_back(marker);
  }
  GameObject* cameraObject = scene.CreateObject("Main Camera");
  cameraObject->tag = Camera::kMainCameraTag;
  cameraObject->transform.localPosition = game.cameraPosition.front()->WorldPosition();
  cameraObject->AddComponent<Camera>();
  game.mainCamera = cameraObject;
}

void GameSceneBuilder::PlaceProps(Scene& scene, GameObject& station,
                                  const std::vector<StationProps::Prop>& props) const {
  // Props sit in front of their station's picture; those a feature brings out stay hidden.
  for (const StationProps::Prop& prop : props) {
    GameObject* object = scene.CreateObject("Prop_" + prop.name, &station);
    object->transform.size = prop.size;
    object->transform.pivot = {prop.pivot.x / prop.size.x, prop.pivot.y / prop.size.y};
    object->transform.localPosition = {prop.position.x - kStationWidth * 0.5f,
                                       prop.position.y - kStationHeight * 0.5f, 0.0f};
    object->transform.localEulerAngles = {0.0f, 0.0f, prop.rotation};
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = prop.sprite;
    sprite->sortingOrder = 1;
    object->SetActive(prop.visible);
  }
}

void GameSceneBuilder::BuildHud(UiFactory& ui, GameManager& game) const {
  GameObject* hud = ui.MakeCanvas("HudCanvas", kHudOrder, services_.localization);

  // Money: gold, silver and bronze, each with its coin.
  Image* purse = ui.MakeImage("MoneyPanel", hud, {20.0f, 16.0f, 420.0f, 64.0f},
                              "art/ui/money_panel");
  purse->type = Image::Type::Sliced;
  purse->border = {24.0f, 20.0f, 24.0f, 20.0f};
  GameObject* panel = &purse->gameObject();
  const std::array<const char*, 3> coins = {"art/ui/coin_gold", "art/ui/coin_silver",
                                            "art/ui/coin_bronze"};
  std::array<Text*, 3> amounts{};
  for (std::size_t i = 0; i < coins.size(); ++i) {
    const float x = 18.0f + static_cast<float>(i) * 134.0f;
    ui.MakeImage(std::string("Coin_") + std::to_string(i), panel, {x, 14.0f, 36.0f, 36.0f},
                 coins[i])
        ->raycastTarget = false;
    amounts[i] = ui.MakeText(std::string("Amount_") + std::to_string(i), panel,
                             {x + 42.0f, 12.0f, 86.0f, 40.0f}, 26);
    amounts[i]->alignment = TextAnchor::MiddleLeft;
    amounts[i]->SetText("0");
  }
  game.money.pub = {amounts[0], amounts[1], amounts[2]};

  // Camera stations.
  ui.MakeButton(kLeftButton, hud, {16.0f, 320.0f, 72.0f, 80.0f}, "art/ui/button_arrow_left", {},
                [&game] { game.LeftButton(); });
  ui.MakeButton(kRightButton, hud, {1192.0f, 320.0f, 72.0f, 80.0f}, "art/ui/button_arrow_right", {},
                [&game] { game.RightButton(); });
  ui.MakeButton(kHomeButton, hud, {604.0f, 636.0f, 72.0f, 72.0f}, "art/ui/button_home", {},
                [&game] { game.HomeButton(); });
  ui.MakeButton(kInventoryButton, hud, {1176.0f, 628.0f, 84.0f, 80.0f}, "art/ui/button_inventory", {},
                [&game] {
                  if (game.window_Inventory) game.window_Inventory->Toggle();
                });

  // The counters' customer buttons show while a customer waits and the camera is home.
  const std::array<Vector2, 2> spots = {values_.shop.leftCustomerButton,
                                       values_.shop.rightCustomerButton};
  for (std::size_t side = 0; side < spots.size(); ++side) {
    Button* button = ui.MakeButton(side == 0 ? "CustomerButton_Left" : "CustomerButton_Right",
                                   hud, {spots[side].x - 40.0f, spots[side].y - 40.0f, 80.0f, 80.0f},
                                   "art/ui/customer_button", {}, {});
    button->gameObject().SetActive(false);
    game.customerButton[side] = &button->gameObject();
  }
}

void GameSceneBuilder::BuildNotificationBox(UiFactory& ui, GameObject* canvas,
                                            GameManager& game) const {
  GameObject* box = ui.MakeObject("NotificationBox", canvas, {390.0f, 250.0f, 500.0f, 180.0f});
  auto* window = box->AddComponent<UIWindow>();
  window->fadeDuration = 0.15f;
  Image* back = ui.MakeImage("Back", box, {0.0f, 0.0f, 500.0f, 180.0f}, "art/ui/notification_box");
  back->type = Image::Type::Sliced;
  back->border = {20.0f, 20.0f, 20.0f, 20.0f};
  Text* message = ui.MakeText("Message", box, {30.0f, 20.0f, 440.0f, 100.0f}, 24, {},
                              UiFactory::kInk);
  message->alignment = TextAnchor::MiddleCenter;
  ui.MakeTextButton("Button_Ok", box, {170.0f, 120.0f, 160.0f, 46.0f}, "UI_Common_Ok",
                    [window] { window->Hide(); });
  box->SetActive(false);
  game.noti_window = window;
  game.noti_Text = message;
}

}  // namespace anvil
