#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/physics/RaycastHit.h"

namespace anvil {

class GameObject;
class Scene;
class TriggerVolume;

// Trigger volumes and ray casts. Volumes join it while enabled on a live object. After every
// physics step it compares every pair of volumes on different objects and calls, on every
// enabled component of both objects, OnTriggerEnter when they start to overlap,
// OnTriggerStay on each later step while they do, and OnTriggerExit when they part or one of
// them goes away (disabled, deactivated, destroyed) — at that moment, so no contact outlives
// its volumes. Only objects that heard of a meeting hear of its end, and a scene being torn
// down tells nobody. The engine loop owns it (engine().Physics()).
class PhysicsWorld {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  PhysicsWorld() = default;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  // One physics step over the volumes of the given scenes.
  void Step(const std::vector<Scene*>& scenes);

  // Ray casts against the volumes, optionally only those whose object's layer bit is in
  // `layerMask` (bit n for layer n). The nearest hit, or every hit nearest first.
  std::optional<RaycastHit> Raycast(Vector2 origin, Vector2 direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    std::uint32_t layerMask = kAllLayers) const;
  std::vector<RaycastHit> RaycastAll(Vector2 origin, Vector2 direction,
                                     float maxDistance = std::numeric_limits<float>::infinity(),
                                     std::uint32_t layerMask = kAllLayers) const;
  // The volumes that contain a point (a tap), in the order they joined.
  std::vector<TriggerVolume*> OverlapPoint(Vector2 point,
                                           std::uint32_t layerMask = kAllLayers) const;

  // Queries, for tests and tools.
  std::size_t VolumeCount() const { return volumes_.size(); }
  std::size_t ContactCount() const { return contacts_.size(); }
  bool InContact(const TriggerVolume& a, const TriggerVolume& b) const;

 private:
  friend class TriggerVolume;

  // Two overlapping volumes, and which of their objects have heard of the meeting (only
  // those hear of its end).
  struct Contact {
    TriggerVolume* first;
    TriggerVolume* second;
    bool firstTold = false;
    bool secondTold = false;
  };
  enum class Hook { Enter, Stay, Exit };

  void Join(TriggerVolume& volume);
  void Leave(TriggerVolume& volume, bool silently);
  static bool Testable(const TriggerVolume& volume);
  static bool InLayers(const TriggerVolume& volume, std::uint32_t layerMask);
  // The overlapping pairs of this step, into `overlapping` (emptied first).
  void OverlapsNow(const std::vector<Scene*>& scenes, std::vector<Contact>& overlapping);
  std::vector<Contact>::iterator FindContact(const TriggerVolume* a, const TriggerVolume* b);
  void EndPartedContacts(const std::vector<Contact>& now, std::vector<Contact>& parted);
  void TellEnter(const Contact& pair);
  void TellStay(const Contact& pair);
  static void TellExit(const Contact& contact);
  static void TellObject(GameObject& object, TriggerVolume& other, Hook hook);

  // Where each volume testable this step is, kept between steps so a step allocates nothing.
  struct Placed {
    TriggerVolume* volume;
    Vector2 center;
    Rect around;
  };

  std::vector<TriggerVolume*> volumes_;  // in the order they joined
  std::vector<Contact> contacts_;        // first joined before second
  std::vector<Placed> placed_;
  std::vector<Contact> overlapping_;  // this step's pairs
  std::vector<Contact> parted_;       // the contacts this step ends
  bool stepping_ = false;
  std::uint64_t nextId_ = 1;
};

}  // namespace anvil
