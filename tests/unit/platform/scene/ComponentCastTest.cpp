/*
 * Compares ComponentCast with dynamic_cast over a small family of component types, then checks the
 * object searches by type on the same components. The types cover a base, a derived class, an
 * unrelated class and one with a second base outside Component.
 */
#include "platform/scene/ComponentCast.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace anvil {
namespace {

class Shape : public Component {};
class Circle : public Shape {};
class Label : public Component {};
// Not a Component, so a Button's Clickable part has a different address from its Component part
// and the cast has to shift the pointer.
struct Clickable {
  virtual ~Clickable() = default;
};
class Button : public Label, public Clickable {};

// Every answer, asked again and again in mixed order, stays the language's answer: the kept
// answers are per concrete type, never per object or per the last question.
TEST(ComponentCastTest, AnswersAsTheLanguageDoesForEveryTypeAskedInAnyOrder) {
  Engine engine;
  engine.RegisterScene("Cast", [](Scene&) {});
  engine.LoadSceneNow("Cast");
  GameObject* object = engine.scenes().back()->CreateObject("Things");
  Component* shape = object->AddComponent<Shape>();
  Component* circle = object->AddComponent<Circle>();
  Component* label = object->AddComponent<Label>();
  Component* button = object->AddComponent<Button>();
  // Later rounds repeat questions already answered once, so a wrongly kept answer would show.
  for (int round = 0; round < 3; ++round) {
    for (Component* c : {button, circle, label, shape}) {
      EXPECT_EQ(ComponentCast<Shape>(c), dynamic_cast<Shape*>(c));
      EXPECT_EQ(ComponentCast<Circle>(c), dynamic_cast<Circle*>(c));
      EXPECT_EQ(ComponentCast<Label>(c), dynamic_cast<Label*>(c));
      EXPECT_EQ(ComponentCast<Clickable>(c), dynamic_cast<Clickable*>(c));
      const Component* fixed = c;
      EXPECT_EQ(ComponentCast<const Shape>(fixed), dynamic_cast<const Shape*>(fixed));
    }
  }
  EXPECT_EQ(ComponentCast<Shape>(static_cast<Component*>(nullptr)), nullptr);
  EXPECT_EQ(object->GetComponent<Circle>(), circle);
  EXPECT_EQ(object->GetComponent<Clickable>(), dynamic_cast<Clickable*>(button));
  // The Shape and the Circle, which is a Shape too.
  EXPECT_EQ(object->GetComponentsInChildren<Shape>().size(), 2u);
}

}  // namespace
}  // namespace anvil
