#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/Transform.h"

namespace anvil {

class Scene;

// An object of a scene: a name, a tag, a layer, an active flag, a transform, children and
// components. The scene owns its objects and an object owns its children and components.
class GameObject {
 public:
  GameObject(Scene& scene, std::string objectName);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  Transform transform;

  Scene& scene() const { return *scene_; }

  // Hierarchy. Children are drawn and hit in order: a later sibling is in front.
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* CreateChild(std::string childName);
  void SetParent(GameObject* newParent);
  void SetAsLastSibling();
  std::size_t SiblingIndex() const;
  GameObject* FindChild(std::string_view childName) const;  // direct children only
  bool IsDescendantOf(const GameObject* ancestor) const;

  // Activity. An object is live when it and every ancestor are active; each object keeps that
  // answer, brought up to date whenever an activity or a parent changes, so asking is free.
  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  bool destroyed() const { return destroyed_; }
  // Counts the changes made in this object's branch (the object and everything below it) that
  // can alter what a search of it finds (see Scene::changes()): a search of the branch kept
  // against the count stays right while the count stands still.
  std::uint64_t changesBelow() const { return changesBelow_; }

  // World placement, composed from the ancestors' transforms. WorldPlacement gives the position
  // and the scale of one climb up the parents, the same values the two single answers give.
  struct Placement {
    Vector3 position;
    Vector3 scale;
  };
  Placement WorldPlacement() const;
  Vector3 WorldPosition() const { return WorldPlacement().position; }
  Vector3 WorldScale() const { return WorldPlacement().scale; }
  void SetWorldPosition(const Vector3& world);
  // The object's rectangle in world (for UI: screen) pixels: its size scaled by its world
  // scale, placed so that the pivot sits on the world position.
  Rect WorldRect() const;
  // The same rectangle for the object at a given world position and scale.
  Rect WorldRectAt(const Vector3& position, const Vector3& scale) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    kinds_ |= Component::SearchedKind<T>();
    Attach(std::move(component), Component::TakesFrames<T>(), Component::TakesSteps<T>());
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    // An object that carries no component of a searched kind answers at once.
    if constexpr (Component::SearchedKind<T>() != 0) {
      if ((kinds_ & Component::SearchedKind<T>()) == 0) return nullptr;
    }
    for (const auto& component : components_) {
      if (auto* found = ComponentCast<T>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_) {
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;

  void Attach(std::unique_ptr<Component> component, bool takesFrames, bool takesSteps);
  void Adopt(std::unique_ptr<GameObject> child);
  std::unique_ptr<GameObject> Detach(GameObject* child);
  void ApplyLiveness(bool live);
  void MarkDestroyed();
  // Brings the kept activeInHierarchy of this object and, where it changed, of its branch up to
  // date with the active flags and the parents.
  void RefreshActiveInHierarchy();

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    CollectBelow(found, includeInactive, firstOnly);
  }

  // The search below an object already known to be included (active, or inactive ones wanted).
  template <class T>
  void CollectBelow(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    for (const auto& component : components_) {
      if (auto* match = ComponentCast<T>(component.get())) {
        found.push_back(match);
        if (firstOnly) return;
      }
    }
    for (const auto& child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      child->CollectBelow(found, includeInactive, firstOnly);
      if (firstOnly && !found.empty()) return;
    }
  }

  Scene* scene_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // activeSelf_ here and on every ancestor
  std::uint64_t changesBelow_ = 0;
  std::uint32_t kinds_ = 0;  // the searched kinds of its components (Component::SearchedKind)
  std::optional<std::string> indexedName_;  // the name the scene's index holds it under
  bool destroyed_ = false;
};

}  // namespace anvil
