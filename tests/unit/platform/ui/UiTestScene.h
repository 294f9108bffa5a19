#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/math/Rect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace anvil::testing {

// A loaded scene with one canvas (translating through `localization`) and the event system,
// and helpers that place widgets by their rectangle in screen pixels. Tests then press, move and
// release through the event system exactly as the front end does.
class UiTestScene : public ::testing::Test {
 protected:
  UiTestScene() {
    engine.RegisterScene("Ui", [this](Scene& built) {
      canvasObject = built.CreateObject("Canvas");
      canvas = canvasObject->AddComponent<Canvas>();
      canvas->localization = &localization;
      events = built.CreateObject("EventSystem")->AddComponent<EventSystem>();
    });
    engine.LoadSceneNow("Ui");
    scene = engine.activeScene();
  }

  // An empty object covering `rect` (screen pixels), under `parent` (the canvas by default).
  GameObject& Place(const std::string& name, Rect rect, GameObject* parent = nullptr) {
    GameObject* object = (parent ? parent : canvasObject)->CreateChild(name);
    object->transform.size = {rect.width, rect.height};
    object->transform.pivot = {0.0f, 0.0f};
    object->SetWorldPosition({rect.x, rect.y, 0.0f});
    return *object;
  }

  // An object with an image, hit over `rect`.
  Image& PlaceImage(const std::string& name, Rect rect, GameObject* parent = nullptr) {
    return *Place(name, rect, parent).AddComponent<Image>();
  }

  // A button with its background image; its clicks are counted in `clicks`.
  Button& PlaceButton(const std::string& name, Rect rect, int& clicks,
                      GameObject* parent = nullptr) {
    GameObject& object = PlaceImage(name, rect, parent).gameObject();
    Button* button = object.AddComponent<Button>();
    button->onClick.AddListener([&clicks] { ++clicks; });
    return *button;
  }

  Localization localization;  // declared first: it outlives the scene's texts
  Engine engine;
  Scene* scene = nullptr;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;
};

}  // namespace anvil::testing
