#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace anvil {

namespace {

template <class Match>
GameObject* FindIn(const GameObject& object, const Match& match) {
  for (const auto& child : object.children()) {
    if (!child->activeSelf() || child->destroyed()) continue;
    if (match(*child)) return child.get();
    if (GameObject* found = FindIn(*child, match)) return found;
  }
  return nullptr;
}

void CollectIn(const GameObject& object, std::string_view tag, std::vector<GameObject*>& out) {
  for (const auto& child : object.children()) {
    if (!child->activeSelf() || child->destroyed()) continue;
    if (child->tag == tag) out.push_back(child.get());
    CollectIn(*child, tag, out);
  }
}

}  // namespace

Scene::Scene(Engine& engine, std::string sceneName)
    : engine_(&engine),
      name_(std::move(sceneName)),
      root_(std::make_unique<GameObject>(*this, name_)) {}

Scene::~Scene() {
  // Components see OnDisable and OnDestroy, then everything goes at once.
  if (loaded_) root_->ApplyLiveness(false);
  DestroyTree(*root_);
}

GameObject* Scene::CreateObject(std::string objectName, GameObject* parent) {
  return (parent ? parent : root_.get())->CreateChild(std::move(objectName));
}

void Scene::Load() {
  if (loaded_) return;
  loaded_ = true;
  root_->ApplyLiveness(true);
}

void Scene::Destroy(GameObject* object) {
  if (!object || object == root_.get() || object->destroyed()) return;
  object->MarkDestroyed();
  pendingDestroy_.push_back(object);
}

void Scene::FlushDestroyed() {
  while (!pendingDestroy_.empty()) {
    GameObject* object = pendingDestroy_.back();
    pendingDestroy_.pop_back();
    // A child queued before its parent has gone with the parent already.
    if (!object->parent()) continue;
    const bool live = loaded_ && object->activeInHierarchy();
    if (live) object->ApplyLiveness(false);
    DestroyTree(*object);
    std::unique_ptr<GameObject> owned = object->parent()->Detach(object);
    // Remove queued descendants of the object that is about to go.
    std::erase_if(pendingDestroy_,
                  [object](GameObject* queued) { return queued->IsDescendantOf(object); });
    owned.reset();
  }
}

void Scene::DestroyTree(GameObject& object) {
  for (const auto& child : object.children()) DestroyTree(*child);
  for (const auto& component : object.components()) {
    engine_->Routines().StopAllOf(component.get());
    if (component->awoken_) component->OnDestroy();
    Unregister(component.get());
  }
  engine_->Tweens().KillTweensOf(&object);
}

GameObject* Scene::Find(std::string_view objectName) const {
  return FindIn(*root_, [objectName](const GameObject& o) { return o.name == objectName; });
}

GameObject* Scene::FindKept(std::string_view objectName) {
  if (!indexing_) {
    indexing_ = true;
    for (const auto& child : root_->children()) Index(*child);
  } else {
    IndexAdopted();
  }
  const auto named = named_.find(objectName);
  if (named == named_.end()) return nullptr;
  GameObject* found = nullptr;
  for (GameObject* object : named->second) {
    if (object->name != objectName) {
      // Renamed since it was taken in: the index is made anew.
      for (const auto& child : root_->children()) Unindex(*child);
      for (const auto& child : root_->children()) Index(*child);
      return FindKept(objectName);
    }
    if (!Reached(*object)) continue;
    // Of two live objects of one name, the first in tree order is Find's.
    if (found) return Find(objectName);
    found = object;
  }
  return found;
}

bool Scene::Reached(const GameObject& object) const {
  // What Find's walk reaches: the object and each of its ancestors below the root active and
  // not destroyed.
  for (const GameObject* at = &object; at; at = at->parent()) {
    if (at == root_.get()) return true;
    if (!at->activeSelf() || at->destroyed()) return false;
  }
  return false;
}

void Scene::NoteAdopted(GameObject& object) {
  if (indexing_) adopted_.push_back(&object);
}

void Scene::NoteDetached(GameObject& object) {
  if (!indexing_) return;
  // An object waiting to be taken in may be on the branch that leaves, and may go with it.
  std::erase_if(adopted_,
                [&object](const GameObject* waiting) { return waiting->IsDescendantOf(&object); });
  Unindex(object);
}

void Scene::IndexAdopted() {
  // Only branches still in the tree wait here (see NoteDetached).
  for (GameObject* object : adopted_) Index(*object);
  adopted_.clear();
}

void Scene::Index(GameObject& object) {
  if (!object.indexedName_) {
    object.indexedName_ = object.name;
    auto& same = named_[object.name];
    same.push_back(&object);
  }
  for (const auto& child : object.children()) Index(*child);
}

void Scene::Unindex(GameObject& object) {
  if (object.indexedName_) {
    const auto named = named_.find(*object.indexedName_);
    if (named != named_.end()) {
      std::erase(named->second, &object);
      if (named->second.empty()) named_.erase(named);
    }
    object.indexedName_.reset();
  }
  for (const auto& child : object.children()) Unindex(*child);
}

GameObject* Scene::FindWithTag(std::string_view objectTag) const {
  return FindIn(*root_, [objectTag](const GameObject& o) { return o.tag == objectTag; });
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view objectTag) const {
  std::vector<GameObject*> found;
  CollectIn(*root_, objectTag, found);
  return found;
}

std::vector<std::size_t> Scene::TreeOrder(const std::vector<const Component*>& components) const {
  // Each component's place: the sibling positions from the root down to its object, then -1
  // (before any child) and its position among the object's components.
  std::vector<std::pair<std::vector<int>, std::size_t>> places;
  for (std::size_t i = 0; i < components.size(); ++i) {
    const GameObject& owner = components[i]->gameObject();
    std::vector<int> place;
    for (const GameObject* object = &owner; object->parent(); object = object->parent())
      place.push_back(static_cast<int>(object->SiblingIndex()));
    std::reverse(place.begin(), place.end());
    place.push_back(-1);
    const auto& own = owner.components();
    for (std::size_t k = 0; k < own.size(); ++k) {
      if (own[k].get() == components[i]) place.push_back(static_cast<int>(k));
    }
    places.emplace_back(std::move(place), i);
  }
  std::sort(places.begin(), places.end());
  std::vector<std::size_t> order;
  order.reserve(places.size());
  for (const auto& [place, index] : places) order.push_back(index);
  return order;
}

void Scene::NoteAsleep(const Component& component) {
  if (component.takesFrames_) framed_.Slept(&component, component.callOrder_);
  if (component.takesSteps_) stepped_.Slept(&component, component.callOrder_);
}

bool Scene::Callable(const Component& component) {
  return component.live_ && component.enabled_ && component.started_ &&
         !component.gameObject().destroyed();
}

void Scene::RunStarts() {
  // Most frames nothing new has gone live. Otherwise the walk is the whole registry's, in
  // creation order; a component woken during it (by another's Start) sets the flag again.
  // Components added during the walk wait for the next frame.
  if (!unstarted_) return;
  unstarted_ = false;
  scratch_.assign(registry_.begin(), registry_.end());
  for (Component* component : scratch_) {
    if (component->live_ && component->enabled_ && !component->gameObject().destroyed() &&
        !component->started_) {
      component->started_ = true;
      component->Start();
    }
  }
}

void Scene::RunFixedUpdate(float fixedDeltaTime) {
  stepped_.Walk([fixedDeltaTime](Component& component) {
    if (Callable(component)) component.FixedUpdate(fixedDeltaTime);
  });
}

void Scene::RunUpdate(float deltaTime) {
  framed_.Walk([deltaTime](Component& component) {
    if (Callable(component)) component.Update(deltaTime);
  });
}

void Scene::Register(Component* component, bool takesFrames, bool takesSteps) {
  registry_.push_back(component);
  for (const auto& [key, search] : searches_) search->Registered(component);
  component->callOrder_ = nextCallOrder_++;
  component->takesFrames_ = takesFrames;
  component->takesSteps_ = takesSteps;
  if (takesFrames) framed_.Add(component, component->callOrder_);
  if (takesSteps) stepped_.Add(component, component->callOrder_);
}

void Scene::Unregister(Component* component) {
  std::erase(registry_, component);
  for (const auto& [key, search] : searches_) search->Unregistered(component);
  if (component->takesFrames_) framed_.Remove(component, component->callOrder_);
  if (component->takesSteps_) stepped_.Remove(component, component->callOrder_);
}

void Scene::Wake(Component& component) {
  if (!component.awoken_) {
    component.awoken_ = true;
    component.Awake();
  }
  // Awake may have deactivated or destroyed the object.
  if (component.enabled_ && !component.live_ && component.gameObject().activeInHierarchy() &&
      !component.gameObject().destroyed()) {
    component.live_ = true;
    if (component.takesFrames_) framed_.Woke(&component, component.callOrder_);
    if (component.takesSteps_) stepped_.Woke(&component, component.callOrder_);
    if (!component.started_) unstarted_ = true;
    component.OnEnable();
  }
}

void Scene::Sleep(Component& component) {
  if (component.live_) {
    component.live_ = false;
    NoteAsleep(component);
    component.OnDisable();
  }
  engine_->Routines().StopAllOf(&component);
}

}  // namespace anvil
