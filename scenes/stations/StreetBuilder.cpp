/*
 * Sets up the people who walk past the shop: two pools that know how to build each character, a
 * customer manager that draws on both and holds the spawn settings, and trigger areas for buying,
 * greeting and leaving. Everything but the customer marker hangs under one street object. The
 * marker goes on the HUD's Home button, so that button has to exist first. The customer manager is
 * seated on the game manager before the areas are made, and the buyer and greeting areas keep a
 * pointer to that same game manager.
 */
#include "scenes/stations/StreetBuilder.h"

#include <string>

#include "core/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/TriggerVolume.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "scenes/hud/HudBuilder.h"
#include "shop/BuyerTrigger.h"
#include "shop/CustomerManager.h"
#include "shop/CustomerNotification.h"
#include "shop/NPCExitTrigger.h"
#include "shop/NPCManager.h"
#include "shop/NPCPool.h"
#include "shop/RoyalPool.h"
#include "shop/WalkerEncoding.h"
#include "shop/WalkerMotion.h"

namespace anvil {

namespace {

// The marker sits on the Home button's top right corner.
constexpr Rect kMarkerRect{46.0f, -14.0f, 36.0f, 36.0f};

Vector3 At(Vector2 point) { return {point.x, point.y, 0.0f}; }

// What builds one walker of a character: its picture with its frames, its animation graph, its
// trigger box around the feet, the reset when it is put away and its motion along the street.
WalkerPool::Template WalkerOf(const StreetValues& values, const std::string& character) {
  // The settings and the character name are captured by copy, so the pool can keep this template
  // and build walkers from it without depending on the caller's objects.
  return [values, character](GameObject& parent) {
    GameObject* walker = parent.scene().CreateObject(character, &parent);
    walker->layer = WalkerEncoding::kWalking;
    walker->transform.size = values.walkerSize;
    // The feet's pixel position becomes a fraction of the picture, so a walker's position is the
    // point where it stands. The walker size must not be zero on either side.
    walker->transform.pivot = {values.walkerFeet.x / values.walkerSize.x,
                               values.walkerFeet.y / values.walkerSize.y};
    auto* sprite = walker->AddComponent<SpriteRenderer>();
    sprite->sprite = "art/characters/" + character + "/" + character;
    sprite->sortingOrder = StreetBuilder::kWalkerSortingOrder;
    WalkerMotion::AuthorAnimator(*walker->AddComponent<Animator>());
    // The box is centred half its height above the feet, as y grows downwards: a box 40 high is
    // shifted by -20 and spans from -40 to 0, ending at the ground.
    walker->AddComponent<TriggerVolume>()->SetBox(values.walkerBox,
                                                  {0.0f, -values.walkerBox.y * 0.5f});
    walker->AddComponent<NPCManager>();
    auto* motion = walker->AddComponent<WalkerMotion>();
    motion->speed = values.walkerSpeed;
    motion->counterX = {values.counterLeft, values.counterRight};
    motion->counterStep = values.counterStep;
    motion->streetLeft = values.streetLeft;
    motion->streetRight = values.streetRight;
    return walker;
  };
}

void FillPool(WalkerPool& pool, const StreetValues& values,
              const std::vector<StreetValues::Walker>& walkers) {
  for (const StreetValues::Walker& walker : walkers) {
    // The character name serves both as the pool item's key and as the art's folder and file name,
    // so it must match the art.
    pool.AddPoolItem(walker.character, WalkerOf(values, walker.character), walker.count);
  }
}

}  // namespace

void StreetBuilder::Build(UiFactory& ui, GameManager& game) const {
  Scene& scene = game.scene();
  GameObject* street = scene.CreateObject(kStreet);
  GameObject* walkers = scene.CreateObject(kWalkers, street);

  auto* villagers = scene.CreateObject("NPCPool", street)->AddComponent<NPCPool>();
  FillPool(*villagers, values_, values_.villagers);
  auto* royals = scene.CreateObject("RoyalPool", street)->AddComponent<RoyalPool>();
  FillPool(*royals, values_, values_.royals);

  auto* customers = scene.CreateObject("CustomerManager", street)->AddComponent<CustomerManager>();
  customers->gameManager = &game;
  customers->npcPool = villagers;
  customers->royalPool = royals;
  // This pool is the plain Walkers object, not one of the two walker pools assigned above.
  customers->pool = walkers;
  // The left point comes first and the right point second.
  customers->spawnPosition = {At(values_.spawnLeft), At(values_.spawnRight)};
  customers->spawnInterval_Min = values_.spawnIntervalMin;
  customers->spawnInterval_Max = values_.spawnIntervalMax;
  customers->royalSpawnLevel = values_.royalSpawnLevel;
  customers->royalSpawnReputation = values_.royalSpawnReputation;
  customers->royalSpawnChance = values_.royalSpawnChance;
  game.customerManager = customers;

  // The orders may be seated after the street is built; the areas then ask the hub.
  auto* buyers =
      MakeArea(scene, street, kBuyerArea, values_.buyerArea)->AddComponent<BuyerTrigger>();
  buyers->gameManager = &game;
  buyers->orderManager = game.orderManager;
  auto* greeting = MakeArea(scene, street, kGreetingArea, values_.greetingArea)
                       ->AddComponent<CustomerNotification>();
  greeting->gameManager = &game;
  greeting->orderManager = game.orderManager;
  greeting->noti_Customer = MakeMarker(ui, scene);
  // The two exits differ only in name and area; both send walkers to the same parking point.
  for (const auto& [name, area] :
       {std::pair{kExitLeft, &values_.exitLeft}, std::pair{kExitRight, &values_.exitRight}}) {
    auto* exit = MakeArea(scene, street, name, *area)->AddComponent<NPCExitTrigger>();
    exit->initPos = At(values_.parking);
  }
}

GameObject* StreetBuilder::MakeArea(Scene& scene, GameObject* street, const char* name,
                                    const StreetValues::Area& area) const {
  GameObject* object = scene.CreateObject(name, street);
  object->transform.localPosition = At(area.centre);
  // The object itself stands at the area's centre, so the box needs only its size.
  object->AddComponent<TriggerVolume>()->SetBox(area.size);
  return object;
}

GameObject* StreetBuilder::MakeMarker(UiFactory& ui, Scene& scene) const {
  GameObject* home = scene.Find(HudBuilder::kHomeButton);
  // Without a Home button there is no marker, and the greeting area is left with a null
  // noti_Customer.
  if (!home) return nullptr;
  Image* marker = ui.MakeImage(kCustomerMarker, home, kMarkerRect, "art/ui/exclamation_mark");
  // The marker overlaps the button's corner, so it must not catch the clicks meant for the button.
  marker->raycastTarget = false;
  marker->gameObject().SetActive(false);
  return &marker->gameObject();
}

}  // namespace anvil
