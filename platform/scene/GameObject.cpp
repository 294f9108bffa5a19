/*
 * Maintains the object tree, each object's kept activeInHierarchy answer, and world placement.
 * Reparenting goes through Detach and Adopt, which move ownership, refresh that answer for the
 * branch and tell the scene. SetActive and SetParent compare the answer before and after, and on a
 * loaded scene a difference makes ApplyLiveness wake or put to sleep the components of the branch.
 * Placement is not kept: it is composed from the local transforms each time it is asked for.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <array>

#include "platform/scene/Scene.h"

namespace anvil {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::CreateChild(std::string childName) {
  auto child = std::make_unique<GameObject>(*scene_, std::move(childName));
  GameObject* raw = child.get();
  Adopt(std::move(child));
  return raw;
}

void GameObject::SetParent(GameObject* newParent) {
  // IsDescendantOf counts the object itself, so this refuses both self-parenting and a cycle. An
  // object without a parent stays where it is, since there is no parent to detach it from.
  if (!newParent || newParent == parent_ || newParent->IsDescendantOf(this) || !parent_) return;
  const bool wasLive = activeInHierarchy();
  newParent->Adopt(parent_->Detach(this));
  // Between Detach and Adopt the object is briefly a root and may count as active. Only the
  // answers before and after the move are compared, so that moment wakes nothing.
  const bool nowLive = activeInHierarchy();
  if (wasLive != nowLive && scene_->loaded()) ApplyLiveness(nowLive);
}

void GameObject::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& sibling) { return sibling.get() == this; });
  if (it == siblings.end()) return;
  // Moves this object to the end and keeps the others in order: moving B in A, B, C, D gives A, C,
  // D, B.
  std::rotate(it, it + 1, siblings.end());
  scene_->NoteStructureChange();
  scene_->NoteChange(*this);
}

std::size_t GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return child.get();
  }
  return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* object = this; object; object = object->parent_) {
    if (object == ancestor) return true;
  }
  return false;
}

// Under an inactive ancestor the flag changes but the hierarchy answer does not, so no component
// is woken or put to sleep.
void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  const bool wasLive = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  scene_->NoteChange(*this);
  const bool nowLive = activeInHierarchy();
  if (wasLive != nowLive && scene_->loaded()) ApplyLiveness(nowLive);
}

void GameObject::RefreshActiveInHierarchy() {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Below an object whose answer stands, every answer stands.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (const auto& child : children_) child->RefreshActiveInHierarchy();
}

GameObject::Placement GameObject::WorldPlacement() const {
  if (!parent_) return {transform.localPosition, transform.localScale};
  // From the root down, in one pass: each level's offset scaled by the scale above it, and the
  // scales multiplied from the root down.
  constexpr std::size_t kDepth = 32;
  std::array<const GameObject*, kDepth> chain;  // only the first `depth` are read
  std::size_t depth = 0;
  for (const GameObject* object = this; object; object = object->parent_) {
    if (depth == kDepth) {
      // Reached only with more than 32 levels: the parent's placement is worked out by recursion
      // and this object's own transform applied last.
      const Placement above = parent_->WorldPlacement();
      return {above.position + transform.localPosition.Scaled(above.scale),
              above.scale.Scaled(transform.localScale)};
    }
    chain[depth++] = object;
  }
  // The chain runs from this object up, so its last filled place is the root. On one axis, a root
  // at 10 with scale 2 and a child at 3 with scale 0.5 give position 10 + 3 * 2 = 16 and scale 1.
  Vector3 position = chain[depth - 1]->transform.localPosition;
  Vector3 scale = chain[depth - 1]->transform.localScale;
  for (std::size_t i = depth - 1; i-- > 0;) {
    position = position + chain[i]->transform.localPosition.Scaled(scale);
    scale = scale.Scaled(chain[i]->transform.localScale);
  }
  return {position, scale};
}

void GameObject::SetWorldPosition(const Vector3& world) {
  if (!parent_) {
    transform.localPosition = world;
    return;
  }
  const Placement above = parent_->WorldPlacement();
  const Vector3& origin = above.position;
  const Vector3& scale = above.scale;
  // A parent scaled to zero on an axis puts every local offset at the same place, so 0 is used
  // instead of dividing. Otherwise, for a parent at x 100 with scale 2, world x 130 becomes local
  // x 15.
  const auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
  transform.localPosition = {divide(world.x - origin.x, scale.x),
                             divide(world.y - origin.y, scale.y), world.z - origin.z};
}

Rect GameObject::WorldRect() const {
  const Placement placed = WorldPlacement();
  return WorldRectAt(placed.position, placed.scale);
}

Rect GameObject::WorldRectAt(const Vector3& position, const Vector3& scale) const {
  const float width = transform.size.x * scale.x;
  const float height = transform.size.y * scale.y;
  // A size of 100 by 50 at scale 2 with pivot 0.5, 0.5 and position 300, 200 gives a 200 by 100
  // rectangle starting at 200, 150.
  return {position.x - width * transform.pivot.x, position.y - height * transform.pivot.y, width,
          height};
}

void GameObject::Attach(std::unique_ptr<Component> component, bool takesFrames, bool takesSteps) {
  Component* raw = component.get();
  // Set before anything else sees the component, because gameObject() and transform() dereference
  // the owner without a check.
  raw->owner_ = this;
  components_.push_back(std::move(component));
  scene_->Register(raw, takesFrames, takesSteps);
  scene_->NoteChange(*this);
  if (scene_->loaded() && activeInHierarchy()) scene_->Wake(*raw);
}

void GameObject::Adopt(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  child->RefreshActiveInHierarchy();
  // Taken before the move empties `child`; the object itself keeps its address.
  GameObject& adopted = *child;
  children_.push_back(std::move(child));
  scene_->NoteAdopted(adopted);
  scene_->NoteStructureChange();
  scene_->NoteChange(*this);
}

std::unique_ptr<GameObject> GameObject::Detach(GameObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const auto& owned) { return owned.get() == child; });
  if (it == children_.end()) return nullptr;
  scene_->NoteDetached(*child);
  // Ownership is taken out first, because erasing the slot while it still held the object would
  // destroy it.
  std::unique_ptr<GameObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  owned->RefreshActiveInHierarchy();
  scene_->NoteStructureChange();
  scene_->NoteChange(*this);
  return owned;
}

void GameObject::ApplyLiveness(bool live) {
  for (const auto& component : components_) {
    if (live) {
      scene_->Wake(*component);
    } else {
      scene_->Sleep(*component);
    }
  }
  for (const auto& child : children_) {
    // A child that is itself inactive was not live before and is not now, so its whole branch is
    // skipped.
    if (child->activeSelf_) child->ApplyLiveness(live);
  }
}

// Frees nothing: it flags the whole branch, after which isActiveAndEnabled answers false and
// StartRoutine refuses for its components.
void GameObject::MarkDestroyed() {
  destroyed_ = true;
  scene_->NoteChange(*this);
  for (const auto& child : children_) child->MarkDestroyed();
}

}  // namespace anvil
