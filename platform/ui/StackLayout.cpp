#include "platform/ui/StackLayout.h"

#include <algorithm>
#include <vector>

#include "platform/scene/GameObject.h"

namespace anvil {

namespace {

// How far down from the top edge of `object` its live descendants reach, if any is live.
bool Reach(const GameObject& object, float& reach) {
  const Transform& own = object.transform;
  bool any = false;
  for (const auto& child : object.children()) {
    if (child->destroyed() || !child->activeSelf()) continue;
    const Transform& place = child->transform;
    const float top =
        place.localPosition.y - place.size.y * place.pivot.y + own.size.y * own.pivot.y;
    float below = place.size.y;
    if (float inner = 0.0f; Reach(*child, inner)) below = std::max(below, inner);
    reach = any ? std::max(reach, top + below) : top + below;
    any = true;
  }
  return any;
}

// The height a stacked child takes: down to its lowest live descendant, or its own.
float ContentHeight(const GameObject& object) {
  float reach = 0.0f;
  return Reach(object, reach) ? reach : object.transform.size.y;
}

}  // namespace

void StackLayout::Arrange() {
  std::vector<std::pair<GameObject*, float>> stacked;
  float height = paddingTop + paddingBottom;
  for (const auto& child : gameObject().children()) {
    if (child->destroyed() || !child->activeSelf()) continue;
    if (!stacked.empty()) height += spacing;
    const float content = ContentHeight(*child);
    stacked.emplace_back(child.get(), content);
    height += content;
  }
  Transform& own = gameObject().transform;
  const float top = own.localPosition.y - own.size.y * own.pivot.y;
  own.size.y = height;
  own.localPosition.y = top + height * own.pivot.y;
  // Children are placed relative to their parent's pivot point.
  const float originY = height * own.pivot.y;
  float y = paddingTop;
  for (const auto& [child, content] : stacked) {
    Transform& place = child->transform;
    place.localPosition.y = y + place.size.y * place.pivot.y - originY;
    y += content + spacing;
  }
}

void StackLayout::Update(float /*deltaTime*/) { Arrange(); }

}  // namespace anvil
