#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace anvil {

class GameObject;
class Localization;

// Marks, among the options' language buttons, the language being played: the mark (a gold
// frame) sits on that language's button and follows every change of language; it hides while
// the current language has no button. Built by the options window's builder.
class LanguageMark : public Component {
 public:
  Localization* localization = nullptr;                      // set in the scene
  GameObject* mark = nullptr;                                // set in the scene
  std::vector<std::pair<std::string, GameObject*>> buttons;  // a language code and its button

  // The button the mark sits on now, or none.
  const GameObject* MarkedButton() const;

 protected:
  void Update(float deltaTime) override;

 private:
  GameObject* CurrentButton() const;
  const GameObject* marked_ = nullptr;
};

}  // namespace anvil
