/*
 * Polls the load trouble and turns it into a text key, where an empty key means the cover should
 * be hidden. The cover's state and the message's key are compared with the wanted ones, and only a
 * difference is written.
 */
#include "core/SaveWaitNotice.h"

#include <string>

#include "core/DataController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace anvil {

namespace {

// The message for each trouble; empty when there is nothing to show.
const char* MessageKey(DataController::LoadTrouble trouble) {
  switch (trouble) {
    case DataController::LoadTrouble::kCannotOpen:
      return "UI_SaveWait_Open";
    case DataController::LoadTrouble::kCannotRead:
      return "UI_SaveWait_Read";
    case DataController::LoadTrouble::kCannotKeepAside:
      return "UI_SaveWait_KeepAside";
    case DataController::LoadTrouble::kNone:
      break;
  }
  return "";
}

}  // namespace

bool SaveWaitNotice::Shown() const { return cover && cover->activeSelf(); }

void SaveWaitNotice::Update(float) {
  if (!cover) return;
  const DataController* saves = DataController::Instance();
  const std::string key = saves ? MessageKey(saves->loadTrouble()) : "";
  // Set before the cover is shown; on an empty key the message keeps its last text.
  if (!key.empty() && message && message->textKey() != key) message->SetTextKey(key);
  if (cover->activeSelf() != !key.empty()) cover->SetActive(!key.empty());
}

}  // namespace anvil
