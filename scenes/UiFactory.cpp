#include "scenes/UiFactory.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace anvil {

GameObject* UiFactory::MakeCanvas(const std::string& name, int sortOrder,
                                  Localization* localization) {
  GameObject* object = scene_.CreateObject(name);
  object->transform.size = Canvas::kScreenSize;
  object->transform.pivot = {0.0f, 0.0f};
  auto* canvas = object->AddComponent<Canvas>();
  canvas->sortOrder = sortOrder;
  canvas->localization = localization;
  return object;
}

void UiFactory::Place(GameObject& object, const Rect& rect) {
  object.transform.size = {rect.width, rect.height};
  object.transform.pivot = {0.5f, 0.5f};
  const GameObject* parent = object.parent();
  // Children are placed relative to the parent's pivot point.
  const float originX = parent ? parent->transform.size.x * parent->transform.pivot.x : 0.0f;
  const float originY = parent ? parent->transform.size.y * parent->transform.pivot.y : 0.0f;
  object.transform.localPosition = {rect.x + rect.width * 0.5f - originX,
                                    rect.y + rect.height * 0.5f - originY, 0.0f};
}

GameObject* UiFactory::MakeObject(const std::string& name, GameObject* parent, const Rect& rect) {
  GameObject* object = scene_.CreateObject(name, parent);
  Place(*object, rect);
  return object;
}

Image* UiFactory::MakeImage(const std::string& name, GameObject* parent, const Rect& rect,
                            const std::string& sprite, Color color) {
  auto* image = MakeObject(name, parent, rect)->AddComponent<Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

Text* UiFactory::MakeText(const std::string& name, GameObject* parent, const Rect& rect,
                          int fontSize, const std::string& key, Color color) {
  auto* text = MakeObject(name, parent, rect)->AddComponent<Text>();
  text->fontSize = fontSize;
  text->color = color;
  text->raycastTarget = false;
  if (!key.empty()) text->SetTextKey(key);
  return text;
}

Button* UiFactory::MakeButton(const std::string& name, GameObject* parent, const Rect& rect,
                              const std::string& sprite, const std::string& labelKey,
                              std::function<void()> onClick) {
  GameObject* object = MakeObject(name, parent, rect);
  auto* image = object->AddComponent<Image>();
  image->sprite = sprite;
  auto* button = object->AddComponent<Button>();
  button->targetGraphic = image;
  if (onClick) button->onClick.AddListener(std::move(onClick));
  if (!labelKey.empty()) {
    Text* label = MakeText("Label", object, {0.0f, 0.0f, rect.width, rect.height}, 22, labelKey,
                           kLabel);
    label->alignment = TextAnchor::MiddleCenter;
  }
  return button;
}

Button* UiFactory::MakeTextButton(const std::string& name, GameObject* parent, const Rect& rect,
                                  const std::string& labelKey, std::function<void()> onClick) {
  Button* button = MakeButton(name, parent, rect, "art/ui/button_wood_normal", labelKey,
                              std::move(onClick));
  if (auto* image = button->gameObject().GetComponent<Image>()) {
    image->type = Image::Type::Sliced;
    image->border = {18.0f, 18.0f, 18.0f, 18.0f};
  }
  return button;
}

}  // namespace anvil
