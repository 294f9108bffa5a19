#include "platform/ui/StationView.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"

namespace anvil {

namespace {

// Closer than this (world units) the camera is taken to rest on the station.
constexpr float kRestDistance = 0.5f;

}  // namespace

void StationView::Awake() {
  if (content) content->SetActive(false);
}

bool StationView::CameraRestsHere() const {
  const Camera* camera = Camera::Main(engine());
  if (!camera) return false;
  const Vector3 at = camera->gameObject().WorldPosition();
  return std::abs(at.x - stationPoint.x) < kRestDistance &&
         std::abs(at.y - stationPoint.y) < kRestDistance;
}

void StationView::Update(float /*deltaTime*/) {
  const bool here = CameraRestsHere();
  if (here == atStation_) return;
  atStation_ = here;
  if (content) content->SetActive(here);
  if (here) {
    onArrive.Invoke();
  } else {
    onLeave.Invoke();
  }
}

}  // namespace anvil
