#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"

namespace anvil {

class Engine;

// One scene: a tree of objects under an invisible root, and the registry of their components
// through which the engine loop makes its calls. A scene is built first (no life-cycle calls
// happen while it is built), then loaded: from then on every component gets Awake and
// OnEnable when its object goes live. Destroying an object takes effect at the end of the
// frame, so pointers stay valid while a frame runs.
class Scene {
 public:
  Scene(Engine& engine, std::string sceneName);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }

  // Building.
  GameObject* CreateObject(std::string objectName, GameObject* parent = nullptr);
  GameObject& root() const { return *root_; }
  void Load();
  bool loaded() const { return loaded_; }

  // Destroying, at the end of the current frame (or at once with FlushDestroyed).
  void Destroy(GameObject* object);
  void FlushDestroyed();

  // Finding objects; only live objects are found.
  GameObject* Find(std::string_view objectName) const;
  GameObject* FindWithTag(std::string_view objectTag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view objectTag) const;
  template <class T>
  T* FindObjectOfType() const {
    return root_->GetComponentInChildren<T>(false);
  }

  // The engine loop's calls, in the order one frame makes them.
  void RunStarts();
  void RunFixedUpdate(float fixedDeltaTime);
  void RunUpdate(float deltaTime);

  // Registered components, in creation order (the physics step walks them).
  const std::vector<Component*>& components() const { return registry_; }

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component* component);
  void Unregister(Component* component);
  void Wake(Component& component);
  void Sleep(Component& component);
  void DestroyTree(GameObject& object);
  template <class Call>
  void ForEachLive(Call&& call);

  Engine* engine_;
  std::string name_;
  std::unique_ptr<GameObject> root_;
  std::vector<Component*> registry_;
  std::vector<Component*> scratch_;
  std::vector<GameObject*> pendingDestroy_;
  bool loaded_ = false;
};

}  // namespace anvil
