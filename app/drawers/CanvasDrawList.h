#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/TextureMemo.h"

namespace anvil {

class Canvas;
class Component;
class ComponentDrawer;
class FadingGroup;
class GameObject;
class RectMask;

// What the scene renderer keeps of one canvas while its draw order stands (see
// Canvas::DrawOrderStamp): the objects to place in drawing order, each with its enabled fading
// group and mask, and the enabled components that a drawer draws, each with that drawer and
// the memo of the picture it was drawn with. A frame then walks this list instead of asking
// every component of every object which drawer it needs and looking every picture's name up.
// Objects with nothing to draw and nothing below them to place are left out.
class CanvasDrawList {
 public:
  struct Object {
    const GameObject* object = nullptr;
    const FadingGroup* group = nullptr;
    const RectMask* mask = nullptr;
    std::uint32_t firstDrawn = 0;  // its components in drawn(), [firstDrawn, endDrawn)
    std::uint32_t endDrawn = 0;
  };
  struct Drawn {
    const Component* component = nullptr;
    ComponentDrawer* drawer = nullptr;
    TextureMemo memo;
  };

  // Whether the list is the one of `canvas` as its draw order stands now.
  bool IsFor(const Canvas& canvas) const;
  // Makes the list over for `canvas`, each component given to the first of `drawers` that
  // accepts it.
  void Build(const Canvas& canvas, const std::vector<std::unique_ptr<ComponentDrawer>>& drawers);

  const Canvas* canvas() const { return canvas_; }
  const std::vector<Object>& objects() const { return objects_; }
  std::vector<Drawn>& drawn() { return drawn_; }

 private:
  const Canvas* canvas_ = nullptr;
  std::uint64_t stamp_ = 0;
  std::vector<Object> objects_;
  std::vector<Drawn> drawn_;
};

}  // namespace anvil
