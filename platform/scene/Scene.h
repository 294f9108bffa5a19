#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/CallList.h"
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
  // What Find gives, from an index of the tree's objects by name instead of a walk of the tree:
  // for callers that ask for the same names again and again, such as the autoplay bot and a
  // replay's inputs. The index is made at the first call and then follows every object added,
  // moved or taken out; an object is named as it is built, before this is next asked.
  GameObject* FindKept(std::string_view objectName);
  GameObject* FindWithTag(std::string_view objectTag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view objectTag) const;
  template <class T>
  T* FindObjectOfType() const {
    return root_->GetComponentInChildren<T>(false);
  }

  // Counts the changes that can alter what a search of the tree finds: an object added, moved,
  // reordered, activated, deactivated or destroyed, a component added, enabled or disabled. A
  // search's result kept against the count stays right while the count stands still.
  std::uint64_t changes() const { return changes_; }

  // Every component that is a T on an active object, in tree order: what
  // root().GetComponentsInChildren<T>() finds, kept until the tree next changes. Searched every
  // frame (cameras, canvases, sprites), it walks the tree only after a change.
  template <class T>
  const std::vector<T*>& ComponentsInTree() {
    auto& slot = searches_[SearchKey<T>()];
    if (!slot) {
      // The components of type T are taken from the registry once; from then on the scene
      // tells the search of each one registered or unregistered. A type with few of them (the
      // cameras, the canvases) is ordered from its own members rather than by a walk of the
      // whole tree.
      auto search = std::make_unique<Search<T>>();
      for (Component* component : registry_) search->Registered(component);
      slot = std::move(search);
    }
    auto& search = static_cast<Search<T>&>(*slot);
    if (search.at == changes_) return search.found;
    search.at = changes_;
    if (search.candidates.size() > kFewCandidates) {
      search.found = root_->GetComponentsInChildren<T>();
      return search.found;
    }
    // Their order in the tree changes only with the tree's shape; which of them are live, with
    // any change.
    if (search.orderedAt != structureChanges_) {
      scratchLive_.assign(search.candidates.begin(), search.candidates.end());
      search.ordered.clear();
      for (const std::size_t index : TreeOrder(scratchLive_))
        search.ordered.push_back(search.candidates[index]);
      search.orderedAt = structureChanges_;
    }
    search.found.clear();
    for (T* candidate : search.ordered) {
      if (candidate->gameObject().activeInHierarchy()) search.found.push_back(candidate);
    }
    return search.found;
  }

  // The engine loop's calls, in the order one frame makes them.
  void RunStarts();
  void RunFixedUpdate(float fixedDeltaTime);
  void RunUpdate(float deltaTime);

  // Registered components, in creation order.
  const std::vector<Component*>& components() const { return registry_; }
  // How many of them have an Update or a FixedUpdate of their own: the frame calls and the
  // physics steps visit only those.
  std::size_t FrameCallCount() const { return framed_.size(); }
  std::size_t PhysicsStepCount() const { return stepped_.size(); }

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component* component, bool takesFrames, bool takesSteps);
  void Unregister(Component* component);
  void Wake(Component& component);
  void Sleep(Component& component);
  // A component stopped being live: the call lists stop visiting it.
  void NoteAsleep(const Component& component);
  void DestroyTree(GameObject& object);
  static bool Callable(const Component& component);
  // A change at `object`, counted for the scene and for every branch it lies in.
  void NoteChange(GameObject& object) {
    ++changes_;
    for (GameObject* branch = &object; branch; branch = branch->parent_) ++branch->changesBelow_;
  }
  // A change to the tree's shape: an object added, moved, reordered or taken out.
  void NoteStructureChange() { ++structureChanges_; }

  struct KeptSearch {
    virtual ~KeptSearch() = default;
    // A component joins or leaves the registry.
    virtual void Registered(Component* component) = 0;
    virtual void Unregistered(const Component* component) = 0;
    std::uint64_t at = ~std::uint64_t{0};
  };
  template <class T>
  struct Search : KeptSearch {
    void Registered(Component* component) override {
      if (T* match = ComponentCast<T>(component)) {
        candidates.push_back(match);
        orderedAt = ~std::uint64_t{0};
      }
    }
    void Unregistered(const Component* component) override {
      const auto found = std::find(candidates.begin(), candidates.end(), component);
      if (found == candidates.end()) return;
      candidates.erase(found);
      orderedAt = ~std::uint64_t{0};
    }
    std::vector<T*> found;
    std::vector<T*> candidates;  // every T registered, in creation order
    std::vector<T*> ordered;     // the candidates in tree order
    std::uint64_t orderedAt = ~std::uint64_t{0};
  };
  static constexpr std::size_t kFewCandidates = 32;
  // The positions of `components` in the order a walk of the tree meets them (an object's own
  // components before its children's).
  std::vector<std::size_t> TreeOrder(const std::vector<const Component*>& components) const;
  template <class T>
  static const void* SearchKey() {
    static const char key = 0;
    return &key;
  }

  Engine* engine_;
  std::string name_;
  std::unique_ptr<GameObject> root_;
  std::vector<Component*> registry_;
  std::vector<Component*> scratch_;
  CallList framed_;   // the components that take frame calls
  CallList stepped_;  // the components that take physics steps
  std::uint64_t nextCallOrder_ = 0;
  std::vector<GameObject*> pendingDestroy_;
  bool loaded_ = false;
  bool unstarted_ = false;  // a component went live that has not started yet
  std::uint64_t changes_ = 0;
  std::uint64_t structureChanges_ = 0;  // objects added, moved, reordered or taken out
  std::vector<const Component*> scratchLive_;
  std::unordered_map<const void*, std::unique_ptr<KeptSearch>> searches_;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  // FindKept's index: every object of the tree by name, once it is asked, and the objects added
  // since it was last asked, whose branches it takes in at the next question.
  void NoteAdopted(GameObject& object);
  void NoteDetached(GameObject& object);
  void Index(GameObject& object);
  void Unindex(GameObject& object);
  void IndexAdopted();
  bool Reached(const GameObject& object) const;
  bool indexing_ = false;
  std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> named_;
  std::vector<GameObject*> adopted_;
};

}  // namespace anvil
