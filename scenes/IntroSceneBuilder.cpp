#include "scenes/IntroSceneBuilder.h"

#include "core/IntroManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "scenes/CanvasOrder.h"
#include "scenes/UiFactory.h"
#include "scenes/windows/OverlayBuilder.h"

namespace anvil {

namespace {

constexpr Color kTitleGold{1.0f, 0.86f, 0.52f, 1.0f};

}  // namespace

void IntroSceneBuilder::Build(Scene& scene) const {
  UiFactory ui(scene);
  scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
  GameObject* canvas = ui.MakeCanvas("IntroCanvas", CanvasOrder::kHud, services_.localization);
  const Vector2 screen = Canvas::kScreenSize;
  // The shop's front as the title picture, darkened so the words read over it.
  ui.MakeImage("TitlePicture", canvas, {0.0f, 0.0f, screen.x, screen.y},
               "art/stations/station_0_home");
  ui.MakeImage("TitleShade", canvas, {0.0f, 0.0f, screen.x, screen.y}, "", UiFactory::kDim);
  // The game's name reads the same in every language.
  ui.MakeLabel("GameName", canvas, {0.0f, 40.0f, screen.x, 110.0f},
               {72, kTitleGold, TextAnchor::MiddleCenter, true})
      ->SetText("Anvilheart");

  IntroManager* intro = canvas->AddComponent<IntroManager>();
  intro->services = services_;
  intro->privacyPage = (contentDir_ / values_.privacyPage).lexically_normal().string();

  // The consent screen: the game's own question panel, dark words on the light parchment.
  UiFactory::DialogLayout layout;
  layout.name = kConsent;
  layout.rect = {(screen.x - 720.0f) * 0.5f, 180.0f, 720.0f, 440.0f};
  layout.panel = "art/ui/dialog_box";
  layout.border = {32.0f, 32.0f, 32.0f, 32.0f};
  layout.messageRect = {56.0f, 100.0f, 608.0f, 200.0f};
  layout.messageKey = "UI_Intro_Consent";
  layout.closesOnBack = false;  // nothing lies behind it to go back to
  layout.buttons = {{kPrivacyButton,
                     {70.0f, 330.0f, 270.0f, 62.0f},
                     "UI_Intro_Privacy",
                     [intro] { intro->PrivacyButton(); }},
                    {kAcceptButton, {380.0f, 330.0f, 270.0f, 62.0f}, "UI_Intro_Accept", [intro] {
                       intro->AcceptButton();
                     }}};
  const UiFactory::Dialog dialog = ui.MakeDialog(canvas, layout);
  ui.MakeLabel("Title", dialog.object, {56.0f, 34.0f, 608.0f, 56.0f}, UiFactory::kTitle,
               "UI_Intro_Title");
  dialog.message->shrinkToFit = true;
  dialog.message->minFontSize = 16;
  intro->acceptUI = dialog.object;

  OverlayBuilder(services_).Build(ui);
}

}  // namespace anvil
