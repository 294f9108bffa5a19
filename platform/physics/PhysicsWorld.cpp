/*
 * Keeps plain pointers to the joined volumes and a list of contacts, and turns the overlaps of
 * each step into enter, stay and exit calls. A step gathers the overlapping pairs, ends the
 * contacts that are no longer among them, then tells the remaining pairs that they met or still
 * touch. Listeners may switch volumes off or start another step from inside these calls, so
 * contacts leave the list before their exit calls and are looked up again after a call. Ray and
 * point queries walk the same volumes and change nothing.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/physics/TriggerVolume.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace anvil {

PhysicsWorld::~PhysicsWorld() {
  // Volumes may outlive the world; without this their later Leave would call into a destroyed one.
  for (TriggerVolume* volume : volumes_) volume->world_ = nullptr;
}

void PhysicsWorld::Join(TriggerVolume& volume) {
  // Joining twice keeps the volume's first place and id.
  if (std::find(volumes_.begin(), volumes_.end(), &volume) != volumes_.end()) return;
  volume.world_ = this;
  volume.id_ = nextId_++;
  volumes_.push_back(&volume);
}

void PhysicsWorld::Leave(TriggerVolume& volume, bool silently) {
  // A volume that has already left, or belongs to another world, is not touched.
  if (volume.world_ != this) return;
  volume.world_ = nullptr;
  std::erase(volumes_, &volume);
  // Take its contacts out first, so that whatever the exit calls do sees a consistent world.
  std::vector<Contact> ended;
  std::erase_if(contacts_, [&](const Contact& contact) {
    const bool involved = contact.first == &volume || contact.second == &volume;
    if (involved) ended.push_back(contact);
    return involved;
  });
  // The contacts are gone from the list either way; a silent leave only drops the exit calls.
  if (silently) return;
  for (const Contact& contact : ended) TellExit(contact);
}

bool PhysicsWorld::Testable(const TriggerVolume& volume) {
  return volume.registered() && volume.isActiveAndEnabled();
}

bool PhysicsWorld::InLayers(const TriggerVolume& volume, std::uint32_t layerMask) {
  const int layer = volume.gameObject().layer;
  // Shifting by a negative count or by 32 and more is undefined, so a layer outside 0..31 has no
  // bit and matches only the full mask. Layer 3 tests bit value 8, which a mask of 9 (layers 0 and
  // 3) contains.
  if (layer < 0 || layer > 31) return layerMask == kAllLayers;
  return (layerMask & (1u << static_cast<unsigned>(layer))) != 0;
}

void PhysicsWorld::OverlapsNow(const std::vector<Scene*>& scenes,
                               std::vector<Contact>& overlapping) {
  // Each volume is placed once a step; a pair whose outlines lie apart by more than a pixel
  // cannot touch, which a compare of the boxes around them shows before the shapes are tested.
  constexpr float kSlack = 1.0f;
  // Nested steps share this list. That works because it is used only inside this method, which
  // calls no listener.
  placed_.clear();
  for (TriggerVolume* volume : volumes_) {
    if (!Testable(*volume)) continue;
    if (std::find(scenes.begin(), scenes.end(), &volume->scene()) == scenes.end()) continue;
    const Vector2 center = volume->Center();
    placed_.push_back({volume, center, volume->BoundsAround(center)});
  }
  overlapping.clear();
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const Placed& first = placed_[i];
    // Starting after `i` yields each pair once, with the earlier joined volume first.
    // EndPartedContacts compares first with first and second with second, so it depends on this
    // order.
    for (std::size_t j = i + 1; j < placed_.size(); ++j) {
      const Placed& second = placed_[j];
      // With one box ending at x = 10, another starting at 12 is skipped (12 > 11), while one
      // starting at 10.5 still goes to the exact test.
      if (first.around.x > second.around.x + second.around.width + kSlack ||
          second.around.x > first.around.x + first.around.width + kSlack ||
          first.around.y > second.around.y + second.around.height + kSlack ||
          second.around.y > first.around.y + first.around.height + kSlack) {
        continue;
      }
      if (&first.volume->gameObject() == &second.volume->gameObject()) continue;
      if (first.volume->OverlapsAt(first.center, *second.volume, second.center)) {
        overlapping.push_back({first.volume, second.volume});
      }
    }
  }
}

std::vector<PhysicsWorld::Contact>::iterator PhysicsWorld::FindContact(const TriggerVolume* a,
                                                                       const TriggerVolume* b) {
  return std::find_if(contacts_.begin(), contacts_.end(), [a, b](const Contact& contact) {
    return (contact.first == a && contact.second == b) ||
           (contact.first == b && contact.second == a);
  });
}

bool PhysicsWorld::InContact(const TriggerVolume& a, const TriggerVolume& b) const {
  return std::any_of(contacts_.begin(), contacts_.end(), [&a, &b](const Contact& contact) {
    return (contact.first == &a && contact.second == &b) ||
           (contact.first == &b && contact.second == &a);
  });
}

void PhysicsWorld::EndPartedContacts(const std::vector<Contact>& now,
                                     std::vector<Contact>& parted) {
  parted.clear();
  // A contact also ends here when one of its volumes is no longer testable or its scene is not in
  // this step's list, as such a pair is never gathered.
  std::erase_if(contacts_, [&](const Contact& contact) {
    const bool still = std::any_of(now.begin(), now.end(), [&contact](const Contact& pair) {
      return pair.first == contact.first && pair.second == contact.second;
    });
    if (!still) parted.push_back(contact);
    return !still;
  });
  // The loop runs over the separate list because an exit call may itself change `contacts_`.
  for (const Contact& contact : parted) TellExit(contact);
}

void PhysicsWorld::Step(const std::vector<Scene*>& scenes) {
  // The step's lists are kept for the next step; a step begun from inside a step's calls
  // takes lists of its own.
  std::vector<Contact> ownNow;
  std::vector<Contact> ownParted;
  // The outermost step gets false here and uses the member lists. A nested one gets true and must
  // leave them alone, since the outer step is still walking them.
  const bool nested = std::exchange(stepping_, true);
  std::vector<Contact>& now = nested ? ownNow : overlapping_;
  std::vector<Contact>& parted = nested ? ownParted : parted_;
  // Puts the flag back to its earlier value however the step ends, so after a nested step the
  // outer one still counts as running.
  struct StepEnd {
    bool& stepping;
    bool nested;
    ~StepEnd() { stepping = nested; }
  } end{stepping_, nested};
  OverlapsNow(scenes, now);
  // Exits go out before enters, so a volume that moves from one neighbour to another in a single
  // step leaves the old one first.
  EndPartedContacts(now, parted);
  for (const Contact& pair : now) {
    // The calls so far may have switched either volume off.
    if (!Testable(*pair.first) || !Testable(*pair.second)) continue;
    // The contact may come from an earlier step or from a nested step begun by a call in this
    // loop; either way the pair must not be told of a second enter.
    if (FindContact(pair.first, pair.second) != contacts_.end()) {
      TellStay(pair);
    } else {
      TellEnter(pair);
    }
  }
}

void PhysicsWorld::TellEnter(const Contact& pair) {
  // Recorded before any call, with only the first object marked as told: if its listener switches
  // a volume off, Leave finds the contact and sends the exit to the first object alone.
  contacts_.push_back({pair.first, pair.second, true, false});
  TellObject(pair.first->gameObject(), *pair.second, Hook::Enter);
  // That call may have ended the meeting already; then the second object never hears of it.
  const auto contact = FindContact(pair.first, pair.second);
  if (contact == contacts_.end()) return;
  // Marked before the second object's calls, so an exit they cause reaches that object too. The
  // iterator must not be used after them, as they may change the list.
  contact->secondTold = true;
  TellObject(pair.second->gameObject(), *pair.first, Hook::Enter);
}

void PhysicsWorld::TellStay(const Contact& pair) {
  TellObject(pair.first->gameObject(), *pair.second, Hook::Stay);
  // If the first object's calls ended the contact, its exit has gone out already, and a stay must
  // not follow it.
  if (FindContact(pair.first, pair.second) == contacts_.end()) return;
  TellObject(pair.second->gameObject(), *pair.first, Hook::Stay);
}

void PhysicsWorld::TellExit(const Contact& contact) {
  if (contact.firstTold) TellObject(contact.first->gameObject(), *contact.second, Hook::Exit);
  if (contact.secondTold) TellObject(contact.second->gameObject(), *contact.first, Hook::Exit);
}

void PhysicsWorld::TellObject(GameObject& object, TriggerVolume& other, Hook hook) {
  // The object's components when the call began: one added by a listener hears nothing yet.
  const auto& components = object.components();
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Fetched by index each round, because a listener may add a component and so move the list's
    // storage.
    Component* listener = components[i].get();
    // Only components that are live (enabled, on a live object, not being torn down).
    if (!listener->live_ || !listener->isActiveAndEnabled()) continue;
    switch (hook) {
      case Hook::Enter:
        listener->OnTriggerEnter(other);
        break;
      case Hook::Stay:
        listener->OnTriggerStay(other);
        break;
      case Hook::Exit:
        listener->OnTriggerExit(other);
        break;
    }
  }
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction,
                                                 float maxDistance, std::uint32_t layerMask) const {
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  // A unit direction makes distances come out in pixels: (3, 4) has length 5 and becomes (0.6,
  // 0.8). A zero direction stays zero and hits only volumes that contain the origin.
  const Vector2 unit = length > 0.0f ? direction * (1.0f / length) : Vector2{};
  std::vector<RaycastHit> hits;
  for (TriggerVolume* volume : volumes_) {
    if (!Testable(*volume) || !InLayers(*volume, layerMask)) continue;
    if (const auto distance = volume->RayDistance(origin, unit, maxDistance)) {
      hits.push_back({volume, origin + unit * *distance, *distance});
    }
  }
  // The stable sort keeps joining order among equal distances, such as several volumes that all
  // contain the origin at distance 0.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector2 origin, Vector2 direction,
                                                float maxDistance, std::uint32_t layerMask) const {
  const std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<TriggerVolume*> PhysicsWorld::OverlapPoint(Vector2 point,
                                                       std::uint32_t layerMask) const {
  std::vector<TriggerVolume*> found;
  for (TriggerVolume* volume : volumes_) {
    // Where volumes lie over one another all of them are returned, and the choice is left to the
    // caller.
    if (Testable(*volume) && InLayers(*volume, layerMask) && volume->Contains(point)) {
      found.push_back(volume);
    }
  }
  return found;
}

}  // namespace anvil
