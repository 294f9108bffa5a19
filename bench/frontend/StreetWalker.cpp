/*
 * Builds a walking character from scratch in one call and then paces it between two x limits.
 * Place assembles the sprite, animator and walker on a new object, and Update moves that object
 * every frame. Both go by the sign of speed, which sets the direction and the mirroring of the
 * picture.
 */
#include "StreetWalker.h"

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/SpriteRenderer.h"

namespace anvil {

namespace {

// The characters' pictures are 160×300, their feet at the bottom middle.
constexpr float kWidth = 160.0f;
constexpr float kHeight = 300.0f;

}  // namespace

StreetWalker* StreetWalker::Place(Scene& scene, const std::string& character, Vector3 feet,
                                  float speed) {
  GameObject* object = scene.CreateObject("Walker_" + character);
  object->tag = "Buyer";
  object->transform.size = {kWidth, kHeight};
  object->transform.pivot = {0.5f, 1.0f};
  object->transform.localPosition = feet;
  auto* sprite = object->AddComponent<SpriteRenderer>();
  sprite->sprite = "art/characters/" + character + "/" + character;
  sprite->sortingOrder = 2;
  sprite->flipX = speed < 0.0f;
  auto* animator = object->AddComponent<Animator>();
  animator->AddState("Idle");
  animator->AddState("Walk");
  animator->Play(speed == 0.0f ? "Idle" : "Walk");
  auto* walker = object->AddComponent<StreetWalker>();
  walker->speed = speed;
  return walker;
}

void StreetWalker::Update(float deltaTime) {
  if (speed == 0.0f) return;
  Vector3& at = transform().localPosition;
  at.x += speed * deltaTime;
  // The limit is tested only in the direction of travel, so a walker past it turns once: at x 1203
  // with speed -60 it walks back in instead of flipping every frame.
  if ((speed > 0.0f && at.x > right) || (speed < 0.0f && at.x < left)) {
    speed = -speed;
    gameObject().GetComponent<SpriteRenderer>()->flipX = speed < 0.0f;
  }
}

}  // namespace anvil
