#pragma once

#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace anvil {

class Button;
class Canvas;
class GameObject;
class Image;
class Localization;
class Scene;
class Text;

// Small helpers the scene builders use to lay out UI: every rectangle is given in its
// parent's own pixels, measured from the parent's top-left corner.
class UiFactory {
 public:
  explicit UiFactory(Scene& scene) : scene_(scene) {}

  // The ink of texts written on the parchment panels, and of labels on wood.
  static constexpr Color kInk{0.24f, 0.15f, 0.09f, 1.0f};
  static constexpr Color kLabel{1.0f, 0.96f, 0.88f, 1.0f};

  // A screen-space canvas at the given sort order.
  GameObject* MakeCanvas(const std::string& name, int sortOrder, Localization* localization);

  // A plain object placed at `rect` inside `parent`.
  GameObject* MakeObject(const std::string& name, GameObject* parent, const Rect& rect);

  // An image (a sprite, or a flat colour when `sprite` is empty).
  Image* MakeImage(const std::string& name, GameObject* parent, const Rect& rect,
                   const std::string& sprite, Color color = Color::White());

  // A text; `key` set means it shows that key's translation and follows the language.
  Text* MakeText(const std::string& name, GameObject* parent, const Rect& rect, int fontSize,
                 const std::string& key = {}, Color color = Color::White());

  // A button with a sprite and an optional translated label, calling `onClick`.
  Button* MakeButton(const std::string& name, GameObject* parent, const Rect& rect,
                     const std::string& sprite, const std::string& labelKey,
                     std::function<void()> onClick);

  // A text button on the stretchable wooden plank.
  Button* MakeTextButton(const std::string& name, GameObject* parent, const Rect& rect,
                         const std::string& labelKey, std::function<void()> onClick);

  // Puts `object` at `rect` inside its parent.
  static void Place(GameObject& object, const Rect& rect);

 private:
  Scene& scene_;
};

}  // namespace anvil
