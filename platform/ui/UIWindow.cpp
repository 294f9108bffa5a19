/*
 * Shows and hides a window's object, either at once or through a fading group that is added on
 * first need. While a fade-out runs, the object is still active but already counts as hidden, so
 * Show can reverse it. Listeners hear of a hide when it starts, not when the fade ends.
 */
#include "platform/ui/UIWindow.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FadingGroup.h"

namespace anvil {

void UIWindow::Show() {
  if (IsVisible()) return;
  hiding_ = false;
  gameObject().SetActive(true);
  if (fadeDuration > 0.0f) {
    FadingGroup& group = Group();
    // Only a fully opaque group restarts from zero; one caught at 0.4 while fading out continues
    // from there.
    if (group.alpha >= 1.0f) group.alpha = 0.0f;
    group.interactable = true;
    group.blocksRaycasts = true;
    group.FadeIn(fadeDuration);
  } else if (FadingGroup* group = gameObject().GetComponent<FadingGroup>()) {
    group->StopFade();
    group->alpha = 1.0f;
    group->interactable = true;
    group->blocksRaycasts = true;
  }
  onShow.Invoke();
}

void UIWindow::Hide() {
  if (!IsVisible()) return;
  if (fadeDuration > 0.0f && gameObject().activeInHierarchy()) {
    hiding_ = true;
    FadingGroup& group = Group();
    group.interactable = false;
    group.blocksRaycasts = false;
    // The object must stay active until the fade ends, so deactivation waits for this callback.
    group.FadeOut(fadeDuration, [this] {
      hiding_ = false;
      gameObject().SetActive(false);
    });
  } else {
    gameObject().SetActive(false);
  }
  onHide.Invoke();
  NotifyHidden();
}

void UIWindow::Toggle() {
  if (IsVisible()) {
    Hide();
  } else {
    Show();
  }
}

bool UIWindow::IsVisible() const { return gameObject().activeSelf() && !hiding_; }

FadingGroup& UIWindow::Group() {
  if (FadingGroup* group = gameObject().GetComponent<FadingGroup>()) return *group;
  return *gameObject().AddComponent<FadingGroup>();
}

void UIWindow::NotifyHidden() {
  if (EventSystem* events = EventSystem::For(scene())) events->onWindowHidden.Invoke(*this);
}

}  // namespace anvil
