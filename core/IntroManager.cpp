#include "core/IntroManager.h"

#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/NativeDialogs.h"

namespace anvil {

bool IntroManager::Accepted(const PreferenceStore& preferences) {
  return preferences.GetInt(kAcceptKey, 0) == 1;
}

void IntroManager::Start() {
  accept = services.preferences ? services.preferences->GetInt(kAcceptKey, 0) : 0;
  if (accept == 1) {
    engine().LoadScene(nextScene);
    return;
  }
  if (acceptUI) acceptUI->SetActive(true);
}

void IntroManager::AcceptButton() {
  PreferenceStore* const preferences = services.preferences;
  if (!preferences) return;
  preferences->SetInt(kAcceptKey, 1);
  accept = 1;
  if (!preferences->GetBool(kGrantPushKey, false) && services.dialogs && services.localization) {
    const Localization& texts = *services.localization;
    // The answer may come after the shop has replaced this scene: it holds no part of it.
    LocalNotifications* const notifications = services.notifications;
    services.dialogs->ShowTwoButtonDialog(
        {"( ! )", texts.Translate("Noti_Push"), texts.Translate("yes"), texts.Translate("no")},
        [preferences, notifications](int button) {
          if (button != 0 && button != 1) return;  // closed without an answer: asked again later
          if (notifications) notifications->SetConsent(button == 0);
          preferences->SetBool(kGrantPushKey, true);
        });
  }
  if (acceptUI) acceptUI->SetActive(false);
  engine().LoadScene(nextScene);
}

void IntroManager::PrivacyButton() {
  if (!services.dialogs) return;
  if (services.dialogs->OpenWebPage(privacyPage)) return;
  // No browser would start: the player is told where the page is, to open it themselves.
  const std::string where = services.localization
                                ? services.localization->Translate("UI_Intro_PrivacyUnavailable")
                                : std::string("The privacy page is at {page}");
  services.dialogs->ShowToast(Localization::Fill(where, "{page}", privacyPage), ToastLength::Long);
}

}  // namespace anvil
