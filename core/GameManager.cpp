/*
 * Ties the shop's managers together: it starts the load, hands the loaded record to each manager
 * in turn, and passes item, camera, pause and quit requests to the part that handles them. Start
 * calls Load, and the data controller calls InitSetting back once the record is in memory,
 * possibly well after Start has returned. Managers may be absent from a scene, so the forwarding
 * methods then do nothing or answer false, zero or null. The camera methods share positionNum, and
 * the engine's time scale doubles as the pause flag.
 */
#include "core/GameManager.h"

#include <spdlog/spdlog.h>

#include "adventure/AdventureManager.h"
#include "adventure/RouletteManager.h"
#include "core/DataController.h"
#include "core/TextString.h"
#include "items/Inventory.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/math/ClampedInt.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/services/AdUnit.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/NativeDialogs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Text.h"
#include "platform/ui/TooltipBox.h"
#include "platform/ui/UIWindow.h"
#include "progression/LevelManager.h"
#include "progression/QuestManager.h"
#include "progression/SkillManager.h"
#include "progression/TutorialManager.h"
#include "shop/OrderManager.h"
#include "shop/VendorManager.h"
#include "shop/WalkerEncoding.h"
#include "visitors/EventDialogManager.h"

namespace anvil {

namespace {

constexpr float kSnapshotSeconds = 0.01f;

}  // namespace

void GameManager::Awake() {
  if (!ClaimInstance(*this)) return;
}

void GameManager::OnDestroy() {
  *alive_ = false;
  Release(*this);
}

void GameManager::OnEnable() {
  if (services.notifications) services.notifications->ClearDelivered();
}

void GameManager::Start() {
  if (Instance() != this) return;  // a second manager, on its way out
  // A controller set beforehand wins over the single instance. This has to precede Load, which
  // does nothing without one.
  if (!dataController) dataController = DataController::Instance();
  // Only starts the load. Opening and reading the slot can take several tries, so nothing below
  // may count on the player's record being there yet.
  Load();
  if (services.audio) {
    services.audio->Play("PUZZLE_Success_Bell_Voice_Three_Note_Climb_Wet_stereo");
    services.audio->Play("Village_Sound");
  }
  StartRoutine(BirdSong());
  if (services.notifications) services.notifications->ClearDelivered();
  SetUpAds();
  RequestRating();
  // Shown only if it is already loaded at this moment; Start does not wait for it.
  if (pictureAd && pictureAd->IsLoaded()) pictureAd->Show();
}

void GameManager::Load() {
  if (dataController) dataController->LoadGame();
}

// ---- the restore --------------------------------------------------------------------------

void GameManager::InitSetting() {
  // Runs each time a load completes, so every step has to bear being repeated. RestoreSkills and
  // RestoreQuests use dataController without a check, which holds because Start sets it before
  // asking for the load.
  RestoreSkills();
  RestoreLevelFrame();
  if (Present(vendorManager, "the vendor's bought grids")) vendorManager->Open_Inventorys();
  if (ItemDatabase* database = Database(); Present(database, "the inventory")) database->LoadData();
  if (Present(levelManager, "the level displays")) levelManager->LoadLevelInfo();
  SyncCurrencies();
  if (Present(adventureManager, "the expeditions")) adventureManager->InitSetting();
  if (Present(rouletteManager, "the roulette")) rouletteManager->InitSetting();
  // Puts the time scale back to 1, so a game paused while the load was still failing runs again
  // once the record is in.
  Game_Resume();
  RestoreQuests();
  if (Present(tutorialManager, "the tutorials")) tutorialManager->StartTutorials();
  RestoreVisitors();
}

// Logs each missing part once, however often the restore runs; skippedNoted_ remembers the names
// already logged.
void GameManager::NoteSkipped(std::string_view what) {
  if (skippedNoted_.contains(what)) return;
  skippedNoted_.emplace(what);
  spdlog::debug("the restore skips {}: its manager is not part of this scene", what);
}

ItemDatabase* GameManager::Database() const {
  return itemDatabase ? itemDatabase : ItemDatabase::Instance();
}

void GameManager::RestoreSkills() {
  PlayerData& record = dataController->playerData;
  // Only an empty list is filled with zeros; a list that already has entries keeps its length and
  // values.
  if (record.skillSet.empty()) record.skillSet.assign(PlayerData::kSkillCount, 0);
  if (Present(skillManager, "the skills")) skillManager->RestoreSkills();
}

bool GameManager::SkillAtLimit(int skill) const {
  return skillManager && skillManager->AtLimit(skill);
}

int GameManager::HowManyByLevelPlus() const {
  return adventureManager ? adventureManager->howManyByLevelPlus : 0;
}

void GameManager::RestoreLevelFrame() {
  if (Present(levelManager, "the level frame")) levelManager->ShowLevelFrame();
}

void GameManager::RestoreQuests() {
  PlayerData& record = dataController->playerData;
  // A record is outside input: one claim flag per quest.
  record.quest.resize(PlayerData::kQuestCount, false);
  if (!Present(questManager, "the quests")) return;
  questManager->SyncQuestState();
  // The list was resized above, before the managers look at it. Only the quest for the present
  // reputation is claimed here, not the ones below it: 3500 gives quest 7 alone.
  const int quest = ReputationQuest(record.reputation);
  if (quest != 0) AchieveQuest(quest);
}

bool GameManager::QuestAchieved(int quest) const {
  return questManager && questManager->Achieved(quest);
}

// Does nothing for a quest already achieved, so the restore can call it after every load without
// achieving it twice.
void GameManager::AchieveQuest(int quest) {
  if (!questManager || questManager->Achieved(quest)) return;
  questManager->AchieveQuest(quest);
}

void GameManager::RestoreVisitors() {
  if (!Present(eventDialogManager, "the visitors")) return;
  eventDialogManager->RestoreRequest();
  // Level visitors come back only when the "EventDialog" preference is set; a missing key counts
  // as false. The pending request above is restored either way.
  if (!services.preferences || !services.preferences->GetBool("EventDialog", false)) return;
  StartLevelVisitors(dataController->playerData.level);
}

// Starts the conversations due at this level. The lists are tried in the order written and the
// first one holding the level ends the search, so at most one kind of visitor comes per call.
void GameManager::StartLevelVisitors(int level) {
  if (!eventDialogManager) return;
  const EventDialogManager& visitors = *eventDialogManager;
  const std::array<std::pair<const std::vector<int>*, ConversationNPC>, 4> lists = {{
      {&visitors.questLevel_Dwarf, ConversationNPC::Dwarf},
      {&visitors.questLevel_Woman, ConversationNPC::Woman},
      {&visitors.questLevel_Sorcerer, ConversationNPC::Sorcerer},
      {&visitors.questLevel_Goblin, ConversationNPC::Goblin},
  }};
  for (const auto& [levels, npc] : lists) {
    // A level listed twice starts two conversations: with level 12 twice in the Woman list and
    // absent from the Dwarf list, Woman is started twice and the last two lists are not looked at.
    const auto matches = std::count(levels->begin(), levels->end(), level);
    if (matches == 0) continue;
    for (int i = 0; i < matches; ++i) eventDialogManager->StartConversation(npc, level);
    return;
  }
}

// Maps reputation to a quest number, one per full thousand, with 0 for none: 999 gives 0, 1000
// gives 5, 3500 gives 5 + 2500 / 1000 = 7, 6999 gives 10, and 7000 or more stays at 11.
int GameManager::ReputationQuest(int reputation) {
  if (reputation < 1000) return 0;
  if (reputation >= 7000) return 11;
  return 5 + (reputation - 1000) / 1000;
}

// One frame per ten levels, 0 for none: level 9 gives 0, 37 gives 3 and 109 gives 10. From level
// 110 on the result is 0 again.
int GameManager::LevelFrame(int level) {
  const int frame = level / 10;
  return frame >= 1 && frame <= 10 ? frame : 0;
}

// ---- saving -------------------------------------------------------------------------------

void GameManager::Save() {
  // Slot positions go first, because SaveGame turns the record into bytes at once when the slot is
  // open. Before a load has completed, the data controller postpones the write itself.
  SaveSlotPosition();
  if (dataController) dataController->SaveGame();
}

void GameManager::SaveSlotPosition() {
  if (inventory) inventory->SaveSlotPositions();
}

// ---- camera stations -----------------------------------------------------------------------

void GameManager::HomeButton() {
  // Compares with the camera's actual position rather than positionNum, which already names the
  // new station while a move is still under way.
  const bool alreadyHome = mainCamera && !cameraPosition.empty() &&
                           mainCamera->WorldPosition() == cameraPosition[0]->WorldPosition();
  positionNum = 0;
  // The customer buttons wait for the camera to arrive here, while the arrow buttons switch them
  // as soon as the move starts.
  if (!alreadyHome) MoveCameraTo(0, [this] { ShowWaitingCustomers(); });
  TutorialCameraMoved(false);
}

void GameManager::RightButton() {
  if (cameraPosition.empty()) return;
  // Wraps past the last station: with 4 stations, 3 goes to (3 + 1) % 4 = 0. The empty check above
  // also keeps this from dividing by zero.
  positionNum = (positionNum + 1) % static_cast<int>(cameraPosition.size());
  MoveCameraTo(positionNum, {});
  if (positionNum == 0) {
    ShowWaitingCustomers();
  } else {
    HideCustomerButtons();
  }
  TutorialCameraMoved(false);
}

void GameManager::LeftButton() {
  if (cameraPosition.empty()) return;
  const int stations = static_cast<int>(cameraPosition.size());
  // The count is added before the remainder because -1 % 4 is -1 in C++: from station 0 of 4 this
  // gives (0 - 1 + 4) % 4 = 3.
  positionNum = (positionNum - 1 + stations) % stations;
  MoveCameraTo(positionNum, {});
  if (positionNum == 0) {
    ShowWaitingCustomers();
  } else {
    HideCustomerButtons();
  }
  TutorialCameraMoved(true);
}

// The basic tutorial waits for the player to walk left to the workstation and then back to
// the counters; the arrow that did it is locked again until the tutorial needs it.
void GameManager::TutorialCameraMoved(bool left) {
  if (!tutorialManager) return;
  if (left) {
    tutorialManager->ResumeLocking(TutorialManager::kWalkedLeftLine, {TutorialManager::kLeft});
  } else {
    tutorialManager->ResumeLocking(TutorialManager::kWalkedBackLine,
                                   {TutorialManager::kHome, TutorialManager::kRight});
  }
}

void GameManager::MoveCameraTo(int station, std::function<void()> onArrived) {
  // On this early return onArrived is dropped, not called, so a caller cannot rely on it running.
  if (!mainCamera || station < 0 || station >= static_cast<int>(cameraPosition.size())) return;
  const GameObject& target = *cameraPosition[static_cast<std::size_t>(station)];
  TweenManager& tweens = engine().Tweens();
  // Stops a move still under way, so that two quick presses do not leave two tweens pulling the
  // camera to different stations. It must come before the new tweens are made.
  tweens.KillTweensOf(mainCamera);
  SequenceHandle sequence = tweens.NewSequence();
  sequence.Append(tweens.Move(*mainCamera, target.WorldPosition(), cameraMovingTime));
  // Joined rather than appended, so the camera turns while it travels and both end after
  // cameraMovingTime.
  sequence.Join(tweens.Rotate(*mainCamera, target.transform.localEulerAngles, cameraMovingTime,
                              RotateMode::Fast));
  if (onArrived) sequence.OnComplete(std::move(onArrived));
  // Ties the whole sequence to the camera, so the KillTweensOf call of the next move finds it.
  sequence.SetTarget(mainCamera);
  sequence.Play();
}

void GameManager::ShowWaitingCustomers() {
  // A buyer still walking up to its counter gets its button when it is greeted there.
  const GameObject* left = orderManager ? orderManager->customer_Left : nullptr;
  const GameObject* right = orderManager ? orderManager->customer_Right : nullptr;
  // Index 0 is the left counter and 1 the right. A button appears only when its customer flag is
  // set and the buyer is not still on the way.
  if (customerButton[0] && customer_LeftOn && !WalkerEncoding::WalkingUp(left)) {
    customerButton[0]->SetActive(true);
  }
  if (customerButton[1] && customer_RightOn && !WalkerEncoding::WalkingUp(right)) {
    customerButton[1]->SetActive(true);
  }
}

void GameManager::HideCustomerButtons() {
  for (GameObject* button : customerButton) {
    if (button && button->activeSelf()) button->SetActive(false);
  }
}

// ---- game time ----------------------------------------------------------------------------

void GameManager::Game_Pause() {
  if (services.mixer) services.mixer->TransitionTo(paused, kSnapshotSeconds);
  // The time scale is the only record of the pause; there is no separate flag to keep in step.
  engine().timeScale = 0.0f;
}

void GameManager::Game_Resume() {
  engine().timeScale = 1.0f;
  if (services.mixer) services.mixer->TransitionTo(unpaused, kSnapshotSeconds);
}

// An exact comparison is enough, since pausing assigns a literal zero. Anything else that sets the
// scale to zero counts as paused too.
bool GameManager::IsPaused() const { return engine().timeScale == 0.0f; }

// ---- quitting -----------------------------------------------------------------------------

// The back key closes the topmost open window or dialog first, as its close button or its
// "no" would; with none open it asks whether to quit. It is read every frame, so it also
// answers the quit question while the game stands paused behind it.
void GameManager::Update(float /*deltaTime*/) {
  if (!engine().input().GetKeyDown(KeyCode::Escape)) return;
  if (BackAction* topmost = BackAction::Topmost(engine())) {
    topmost->Back();
  } else {
    ApplicationQuit();
  }
}

bool GameManager::ApplicationQuit() {
  // Saves before asking, so the request is made even when no dialog can be shown or the question
  // is never answered.
  Save();
  if (!services.dialogs || !services.localization) return false;
  const Localization& texts = *services.localization;
  const bool shown = services.dialogs->ShowTwoButtonDialog(
      TwoButtonDialog{"( ! )", texts.Translate("Noti_Quit"), texts.Translate("yes"),
                      texts.Translate("no")},
      [this](int button) {
        // Button 0 is the first label, "yes". Every other answer resumes the game, undoing the
        // pause made once the dialog is up.
        if (button == 0) {
          Save();
          engine().Quit();
        } else {
          Game_Resume();
        }
      });
  // The dialog takes the player away from the shop the way a system dialog does.
  if (shown) Game_Pause();
  // The game is paused only when the dialog really appeared, because the resume sits in the
  // dialog's callback; without one, nothing here would start time again.
  return shown;
}

bool GameManager::QuitQuestionOpen() const {
  // Asks whether any dialog of the service is open, so another one, such as the notice about an
  // unreadable save, counts as well.
  return services.dialogs && services.dialogs->IsDialogOpen();
}

// ---- items, stock and money ---------------------------------------------------------------

void GameManager::AddItem(MA_Item* item, int amount, int grade, bool userData, int enchant,
                          int slotPosition) {
  if (inventory) inventory->AddItem(item, amount, grade, userData, enchant, slotPosition);
}

void GameManager::RemoveItem(MA_Item* item, int amount, bool userData, int grade) {
  if (inventory) inventory->RemoveItem(item, amount, userData, grade);
}

bool GameManager::CheckStock(const MA_Item* item) const {
  return inventory && inventory->CheckStock(item);
}

int GameManager::CheckStockAmount(const MA_Item* item) const {
  return inventory ? inventory->CheckStockAmount(item) : 0;
}

// True when at least one slot is free, not when the inventory holds nothing; without an inventory
// the answer is false.
bool GameManager::CheckInventoryEmpty() const { return inventory && inventory->HasFreeSlot(); }

bool GameManager::CheckInventoryEmptyByAmount(int amount) const {
  return inventory && inventory->HasFreeSlots(amount);
}

void GameManager::RefreshVendorNames() {
  if (vendorManager) vendorManager->SetName();
}

void GameManager::SyncCurrencies() {
  // Reads the amount from the live record, so call it after changing money there; it shows 0 while
  // there is no data controller.
  money.Show(dataController ? dataController->playerData.money : 0);
}

void GameManager::SyncRuneAmount() {
  if (inventory) inventory->SyncRuneAmount();
  if (runeText && dataController) {
    // A negative count in the record is shown as 0; the record itself is left as it is.
    runeText->SetText(std::to_string(std::max(0, dataController->playerData.runes)));
  }
}

// Returns the first slot showing the item, not a grade, or null without an inventory.
ItemSlotManager* GameManager::GetGrade(const MA_Item* item) const {
  return inventory ? inventory->FirstSlotShowing(item) : nullptr;
}

void GameManager::Noti_ConfirmDeleteItem(ItemSlotManager* slot) {
  if (inventory) inventory->AskThrowAway(slot);
}

void GameManager::DeleteItem() {
  if (inventory) inventory->ThrowAwayConfirmed();
}

Assign* GameManager::Grid(int grid) const { return inventory ? inventory->Grid(grid) : nullptr; }

bool GameManager::GridTabUsable(int grid) const {
  return inventory && inventory->GridTabUsable(grid);
}

// ---- the tooltip and the notification box -------------------------------------------------

void GameManager::HideTooltip() {
  // The slots' shared flag follows the box, so the next click on a slot shows its tooltip
  // again instead of closing one that is no longer there.
  ItemSlotManager::onTooltip = false;
  // The flag is cleared before this check, so it is reset even in a scene that has no tooltip box.
  if (!toolTip) return;
  if (auto* box = toolTip->GetComponent<TooltipBox>()) box->Hide();
}

void GameManager::Notification(Noti noti) {
  const auto value = static_cast<int>(noti);
  // The value is range-checked before the text lookup. Outside 0 to Limit_Level the box keeps its
  // earlier text, while the sound and the window below still follow.
  if (value >= 0 && value <= static_cast<int>(Noti::Limit_Level) && noti_Text &&
      services.localization) {
    const std::string& text = TextString::Shared(*services.localization).TextOf(noti);
    if (noti_Text->text() != text) noti_Text->SetText(text);
  }
  if (services.audio) services.audio->Play("Notice_Sound");
  if (noti_window) noti_window->Toggle();
}

// ---- bird song ----------------------------------------------------------------------------

Routine GameManager::BirdSong() {
  // Looked at once per interval. The wait comes before the sound, so the first song is heard one
  // birdSoundInterval after Start, not at once.
  while (gameObject().activeInHierarchy()) {
    co_await Wait(birdSoundInterval);
    if (services.audio) services.audio->Play("ANIMAL_Bird_Singing_Spring_mono");
  }
}

}  // namespace anvil
