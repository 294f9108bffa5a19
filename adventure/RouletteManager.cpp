/*
 * Runs a paid dagger-throwing game from payment to prize. StartRoulette takes the price and leaves
 * a note in the preferences; StartGame spins the shield and, once the coin's animation ends,
 * isReady lets a tap through. OnPointerClick keeps the tap and FixedUpdate throws at it. DaggerHit
 * stops the shield and opens the result panel, while ChestFound draws the goods and rewrites the
 * note with them. GetItems hands them over, clears the note and calls Initialize, which leads back
 * to idle. After a restart, InitSetting turns a remaining note into a waiting throw or chest.
 */
#include "adventure/RouletteManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "adventure/Dagger.h"
#include "core/DataController.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "items/catalogue/MA_ItemList.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriggerVolume.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/events/PointerEventData.h"

namespace anvil {

namespace {

// Degrees in one radian: multiplying turns radians into degrees, dividing turns degrees into
// radians, so 90 / kDegrees is about 1.571.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
// These two words are the stored format of the note. If they change, notes written earlier no
// longer parse, and InitSetting turns them into a waiting paid throw, even those that held a
// chest.
constexpr const char* kPendingPaid = "paid";
constexpr const char* kPendingChest = "chest:";
// Valid grades are 0 to 3; they index the chest pictures, so those arrays need an entry for each.
constexpr int kGrades = 4;
// The goods' slots stand in a row, this far apart, centred under the open chest.
constexpr float kSlotPitch = 96.0f;
// How much closer the stopped shield comes.
constexpr float kCloseUpScale = 1.12f;
constexpr float kHitPause = 1.0f;
constexpr float kFaceTurnSeconds = 1.0f;
constexpr float kFacePause = 0.5f;
constexpr float kCloseUpSeconds = 1.0f;

void Show(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Reads a whole decimal number, nothing else.
std::optional<int> ReadInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // Requiring the parse to reach the end rejects "12x"; " 12" and "+12" fail too. "-5" does parse,
  // so callers have to check the range themselves.
  if (error != std::errc{} || at != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

// ---- the rules ----------------------------------------------------------------------------

std::vector<int> RouletteManager::Candidates(const MA_ItemList& materials, int grade,
                                             float rarePercent, Random& random) {
  std::vector<int> candidates;
  for (const MA_Item& item : materials.itemList) {
    // The excluded IDs form one closed range, and both of its ends are left out.
    if (item.ID >= kFirstExcludedID && item.ID <= kLastExcludedID) continue;
    if (item.Quality == ItemQuality::Uncommon) {
      candidates.push_back(item.ID);
    } else if (item.Quality == ItemQuality::Rare && grade >= 2 && random.Value() < rarePercent) {
      candidates.push_back(item.ID);
    }
  }
  return candidates;
}

// Writes "paid" for a negative grade, otherwise the grade and the item IDs: grade 2 with goods 101
// and 205 becomes "chest:2:101,205". ReadPending must accept whatever this produces.
std::string RouletteManager::PendingText(const Pending& pending) {
  if (pending.grade < 0) return kPendingPaid;
  std::string text = kPendingChest + std::to_string(pending.grade) + ":";
  for (std::size_t i = 0; i < pending.goods.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(pending.goods[i]);
  }
  return text;
}

std::optional<RouletteManager::Pending> RouletteManager::ReadPending(const std::string& text) {
  if (text == kPendingPaid) return Pending{};
  const std::string_view prefix = kPendingChest;
  if (!text.starts_with(prefix)) return std::nullopt;
  const std::string_view rest = std::string_view(text).substr(prefix.size());
  const std::size_t colon = rest.find(':');
  // The second colon is required even when no goods follow: "chest:1:" is a chest of grade 1 with
  // an empty list, while "chest:1" is rejected.
  if (colon == std::string_view::npos) return std::nullopt;
  const std::optional<int> grade = ReadInt(rest.substr(0, colon));
  if (!grade || *grade < 0 || *grade >= kGrades) return std::nullopt;
  Pending pending{*grade, {}};
  std::string_view goods = rest.substr(colon + 1);
  while (!goods.empty()) {
    const std::size_t comma = goods.find(',');
    const std::optional<int> id = ReadInt(goods.substr(0, comma));
    if (!id) return std::nullopt;
    pending.goods.push_back(*id);
    if (comma == std::string_view::npos) break;
    goods = goods.substr(comma + 1);
    // A comma must be followed by another ID, so "chest:2:101," is rejected as a whole and not
    // read as one item.
    if (goods.empty()) return std::nullopt;
  }
  // More goods than the grade grants means the note was not written for this chest.
  if (static_cast<int>(pending.goods.size()) > GoodsOf(*grade)) return std::nullopt;
  return pending;
}

// ---- helpers ------------------------------------------------------------------------------

GameManager* RouletteManager::Game() const {
  return gameManager ? gameManager : GameManager::Instance();
}

void RouletteManager::PlaySound(const char* sound) const {
  if (const GameManager* game = Game(); game && game->services.audio) {
    game->services.audio->Play(sound);
  }
}

void RouletteManager::SetHint(const char* key) {
  if (!hintText) return;
  hintText->SetTextKey(key);
  Show(hintText->gameObject().parent(), true);
}

void RouletteManager::HideHint() {
  // The result panel says what to do with the chest.
  if (hintText) Show(hintText->gameObject().parent(), false);
}

void RouletteManager::ShowMovingButtons(bool shown) {
  for (GameObject* button : movingButtons) Show(button, shown);
}

MA_Item* RouletteManager::Material(int id) const {
  ItemDatabase* database = ItemDatabase::Instance();
  if (!database || !database->_MaterialList) return nullptr;
  return database->_MaterialList->FindByID(id);
}

void RouletteManager::StorePending(const Pending& pending) {
  if (const GameManager* game = Game(); game && game->services.preferences) {
    game->services.preferences->SetString(kPendingKey, PendingText(pending));
  }
}

void RouletteManager::ClearPending() {
  if (const GameManager* game = Game(); game && game->services.preferences) {
    game->services.preferences->DeleteKey(kPendingKey);
  }
}

void RouletteManager::SetCoinTurn(float degrees) {
  coinTurn_ = degrees;
  if (!startButton) return;
  // Turning about its upright axis, the coin shows narrower, edge-on at a quarter turn.
  const float width = std::max(0.06f, std::fabs(std::cos(degrees / kDegrees)));
  // The cosine gives the width: 1 at 0 degrees, 0.5 at 60, and at 90 the floor of 0.06 in place of
  // 0. The absolute value keeps the coin from being mirrored past a quarter turn.
  startButton->transform.localScale.x = width;
}

// ---- paying and starting ------------------------------------------------------------------

void RouletteManager::StartRoulette(const std::string& payType) {
  GameManager* game = Game();
  // A waiting throw or a restored chest blocks a new payment as well as a running game does. There
  // is a single note, and a new payment would overwrite the one that still owes the player
  // something.
  if (playing_ || paidThrowWaiting_ || restoredChest_ || !game || !game->dataController) return;
  DataController& saves = *game->dataController;
  if (!saves.recordLoaded()) return;
  PlayerData& record = saves.playerData;
  if (payType == kPayMoney) {
    if (record.money < moneyPrice) {
      game->Notification(Noti::Deficient_Money);
      return;
    }
    record.money -= moneyPrice;
    // An empty Pending has a negative grade and is written as "paid". It is stored before the
    // record is saved, so a saved deduction already has its note.
    StorePending({});
    StartGame();
    game->SyncCurrencies();
    game->Save();
  } else {
    // Any pay type other than kPayMoney is charged in runes.
    if (record.runes < runePrice) {
      game->Notification(Noti::Deficient_Runes);
      return;
    }
    record.runes -= runePrice;
    game->SyncRuneAmount();
    StorePending({});
    game->Save();
    StartGame();
  }
  PlaySound(kPaySound);
}

void RouletteManager::StartPaidThrow() {
  if (playing_ || !paidThrowWaiting_) return;
  // The flag goes but the stored note stays, so a restart during this throw makes it wait again.
  paidThrowWaiting_ = false;
  StartGame();
}

void RouletteManager::StartGame() {
  // The resting places are noted before any tween moves the objects; Initialize puts the dagger
  // and the coin back to exactly these.
  if (roullete_Dagger) daggerOriginPos = roullete_Dagger->WorldPosition();
  if (startButton) coinRest_ = startButton->transform.localPosition;
  playing_ = true;
  Show(payButtons, false);
  Show(paidThrowButton, false);
  SetHint(kHintSpin);
  AnimateStartButton();
  StartSpin();
  if (dagger) dagger->ClearFlags();
  ShowMovingButtons(false);
}

void RouletteManager::AnimateStartButton() {
  TweenManager& tweens = engine().Tweens();
  float shown = readyDelay;
  if (startButton) {
    // The tween drives coinTurn_ and not the object's rotation, because SetCoinTurn draws the turn
    // as a change of width.
    tweens
        .To([this] { return coinTurn_; }, [this](float turn) { SetCoinTurn(turn); }, spinButtonRot,
            buttonSpinSeconds)
        .SetLoops(buttonSpins, LoopType::Incremental)
        .SetEase(Ease::Linear)
        .SetTarget(startButton);
    tweens.LocalMoveY(*startButton, coinRest_.y - buttonRise, buttonRiseSeconds)
        .SetLoops(2, LoopType::Yoyo)
        .SetEase(Ease::OutQuart);
    // Both animations run at once, so the longer one counts; the rise counts twice because it goes
    // out and back. With 3 turns of 0.5 s and a rise of 0.4 s, the wait is readyDelay plus 1.5 s.
    shown += std::max(buttonSpinSeconds * static_cast<float>(buttonSpins), buttonRiseSeconds * 2);
  }
  SequenceHandle ready = tweens.NewSequence();
  ready.AppendInterval(shown);
  ready.AppendCallback([this] {
    Show(startButton, false);
    Show(roullete_Dagger, true);
    isReady = true;
    SetHint(kHintThrow);
  });
  ready.SetTarget(this);
  ready.Play();
}

void RouletteManager::StartSpin() {
  if (!roullete_Shield) return;
  // Loops without end; the handle is kept because the turn stops only when spin_ is killed, in
  // DaggerHit or Initialize.
  spin_ = engine()
              .Tweens()
              .Rotate(*roullete_Shield, {0.0f, 0.0f, spinRot}, endSpinSpeed, RotateMode::Full)
              .SetRelative()
              .SetLoops(-1, LoopType::Incremental)
              .SetEase(Ease::Linear);
}

// ---- throwing -----------------------------------------------------------------------------

void RouletteManager::OnPointerClick(PointerEventData& eventData) {
  const Camera* camera = Camera::Main(engine());
  if (!camera) return;
  const Vector3 world = camera->ScreenToWorld(eventData.position);
  // The tap waits here for the next physics step, and a second tap before that step replaces it.
  pendingTap_ = Vector2{world.x, world.y};
}

void RouletteManager::FixedUpdate(float /*fixedDeltaTime*/) {
  if (!pendingTap_) return;
  const Vector2 tap = *pendingTap_;
  // Cleared before the isReady test, so that a tap made too early is dropped and does not become a
  // throw once the dagger is ready.
  pendingTap_.reset();
  if (!isReady) return;
  // What lies under the tap: nothing, the dagger itself (no throw), or the shield.
  const std::vector<TriggerVolume*> hits = engine().Physics().OverlapPoint(tap);
  if (hits.empty()) return;
  const bool onDagger = std::any_of(hits.begin(), hits.end(), [this](const TriggerVolume* hit) {
    return roullete_Dagger && &hit->gameObject() == roullete_Dagger;
  });
  if (onDagger) return;
  Throw(tap);
}

void RouletteManager::Throw(Vector2 target) {
  // Cleared first, so further taps are ignored while the dagger is on its way.
  isReady = false;
  SetHint(kHintWait);
  if (!roullete_Dagger || !dagger) return;
  dagger->Thrown();
  const Vector3 grip = roullete_Dagger->WorldPosition();
  const float angle = std::atan2(target.y - grip.y, target.x - grip.x) * kDegrees;
  // The grip ends where the point meets the tapped spot.
  const float length = dagger->pointLength * roullete_Dagger->transform.localScale.x;
  // Steps back from the tap along the line of flight by the dagger's length. With the grip at (0,
  // 0), a tap at (3, 4) and length 1, the angle is about 53.1 degrees and the grip ends at (2.4,
  // 3.2).
  const Vector3 end{target.x - std::cos(angle / kDegrees) * length,
                    target.y - std::sin(angle / kDegrees) * length, grip.z};
  TweenManager& tweens = engine().Tweens();
  SequenceHandle flight = tweens.NewSequence();
  flight.Append(tweens.Rotate(*roullete_Dagger, {0.0f, 0.0f, angle}, daggerTurnSeconds)
                    .SetEase(Ease::InBack));
  // Insert places the move at a fixed time from the start, so it does not wait for the turn to
  // finish. The sound uses the same start time, and Arrived runs at the moment the move ends.
  flight.Insert(daggerFlightDelay, tweens.Move(*roullete_Dagger, end, daggerFlightSeconds));
  flight.InsertCallback(daggerFlightDelay, [this] { PlaySound(kThrowSound); });
  flight.InsertCallback(daggerFlightDelay + daggerFlightSeconds, [this] { dagger->Arrived(); });
  // Targeting the dagger lets Initialize cancel a flight through KillTweensOf.
  flight.SetTarget(roullete_Dagger);
  flight.Play();
}

// ---- the hit and the chest ----------------------------------------------------------------

void RouletteManager::DaggerHit(bool leanLeft) {
  if (!roullete_Shield) return;
  GameObject& shield = *roullete_Shield;
  const float lean =
      dagger ? (leanLeft ? dagger->rotateShield_Left : dagger->rotateShield_Right) : 0.0f;
  TweenManager& tweens = engine().Tweens();
  // The steps last 1 + 1 + 0.5 + 1 seconds, so the result panel opens 3.5 seconds after the hit.
  sequence_ = tweens.NewSequence();
  sequence_.AppendInterval(kHitPause);
  sequence_.AppendCallback([this] {
    // The endless spin has to end before the next step turns the shield upright, or two tweens
    // would drive the same rotation.
    spin_.Kill();
    if (dagger) dagger->isClear = true;
  });
  sequence_.Append(tweens.Rotate(shield, {}, kFaceTurnSeconds, RotateMode::Fast));
  sequence_.AppendInterval(kFacePause);
  sequence_.Append(tweens.Scale(shield, kCloseUpScale, kCloseUpSeconds).SetEase(Ease::OutCubic));
  // Joined to the scaling, so the shield leans while it comes closer.
  sequence_.Join(tweens.Rotate(shield, {0.0f, 0.0f, lean}, kCloseUpSeconds, RotateMode::Fast)
                     .SetEase(Ease::OutCubic));
  sequence_.AppendCallback([this] {
    // Success is read at the end of the sequence, not at the hit. After a win the note stays until
    // GetItems has handed over the goods.
    const bool won = dagger && dagger->isSuccess;
    if (!won) ClearPending();  // a miss leaves nothing to keep
    HideHint();
    if (resultPanel) resultPanel->Show();
    PlaySound(won ? kWinSound : kMissSound);
  });
  sequence_.SetTarget(this);
  sequence_.Play();
}

void RouletteManager::ChestFound(int grade) {
  Show(result_Chest, true);
  Show(confirmButton, false);
  Show(result_FailedText, false);
  // Has to run before the loop below, since it sets resultAmount and fills the slots that are read
  // there.
  Result(grade);
  Pending won{grade, {}};
  for (int i = 0; i < resultAmount && i < static_cast<int>(slots.size()); ++i) {
    if (const MA_Item* item = slots[static_cast<std::size_t>(i)]->GetInfo()) {
      won.goods.push_back(item->ID);
    }
  }
  // Replaces the "paid" note with the drawn goods, so a restart brings back this chest and not a
  // new throw or a new draw.
  StorePending(won);
}

void RouletteManager::Result(int grade) {
  grade = std::clamp(grade, 0, kGrades - 1);
  resultGrade = grade;
  if (chest) chest->sprite = chestImage[static_cast<std::size_t>(grade)];
  if (openChest) openChest->sprite = openChestImage[static_cast<std::size_t>(grade)];
  GetResultItems(grade);
}

void RouletteManager::GetResultItems(int grade) {
  rewardList.clear();
  // Keeps the goods hidden until OpenChest shows them.
  ShowSlots(0);
  resultAmount = GoodsOf(grade);
  ItemDatabase* database = ItemDatabase::Instance();
  const GameManager* game = Game();
  Random* random = game ? game->services.random : nullptr;
  if (database && database->_MaterialList && random) {
    // The list is drawn up once per chest and shared by its slots. AssignResultItem does not
    // remove what it picks, so the same material can turn up twice.
    rewardList = Candidates(*database->_MaterialList, grade, rareItemPercent, *random);
  }
  for (int i = 0; i < resultAmount && i < static_cast<int>(slots.size()); ++i) {
    ItemSlotManager* slot = slots[static_cast<std::size_t>(i)];
    slot->Unassign();
    AssignResultItem(*slot);
  }
}

void RouletteManager::AssignResultItem(ItemSlotManager& itemSlot) {
  // With no candidates the slot stays empty, and ChestFound and GetItems pass over it.
  if (rewardList.empty()) return;
  const GameManager* game = Game();
  Random* random = game ? game->services.random : nullptr;
  if (!random) return;
  const int pick = random->Range(0, static_cast<int>(rewardList.size()));
  if (MA_Item* item = Material(rewardList[static_cast<std::size_t>(pick)]))
    itemSlot.Assign(item, 1);
}

void RouletteManager::ShowSlots(int count) {
  Show(slotsParent, count > 0);
  const int shown = std::min(count, static_cast<int>(slots.size()));
  for (std::size_t i = 0; i < slots.size(); ++i) {
    GameObject& slot = slots[i]->gameObject();
    const bool on = static_cast<int>(i) < shown;
    slot.SetActive(on);
    if (!on) continue;
    // The shown slots stand centred in their row, in the middle of their parent.
    const float offset =
        (static_cast<float>(i) - (static_cast<float>(shown) - 1.0f) * 0.5f) * kSlotPitch;
    // Two slots stand at -48 and 48, three at -96, 0 and 96.
    slot.transform.localPosition.x = offset;
  }
}

// ---- opening and taking -------------------------------------------------------------------

void RouletteManager::OpenChest() {
  GameManager* game = Game();
  if (!game || resultAmount <= 0) return;
  // Room is asked for the whole amount before anything opens; when it is short, the chest stays
  // closed and can be tried again.
  if (!game->CheckInventoryEmptyByAmount(resultAmount)) {
    game->Notification(Noti::Deficient_Slot);
    return;
  }
  PlaySound(kOpenSound);
  Show(result_Chest, false);
  Show(result_Contents, true);
  Show(confirmButton, true);
  if (confirmLabel) confirmLabel->SetTextKey(kTake);
  ShowSlots(resultAmount);
}

void RouletteManager::GetItems() {
  GameManager* game = Game();
  if (!game) return;
  // After a miss the amount is 0, so the same button skips the goods and goes straight to the
  // reset.
  if (resultAmount > 0) {
    if (!game->CheckInventoryEmptyByAmount(resultAmount)) {
      game->Notification(Noti::Deficient_Slot);
      return;
    }
    PlayerData* record = game->dataController ? &game->dataController->playerData : nullptr;
    for (int i = 0; i < resultAmount && i < static_cast<int>(slots.size()); ++i) {
      MA_Item* item = slots[static_cast<std::size_t>(i)]->GetInfo();
      if (!item) continue;
      if (item->ID == kRuneID && record) {
        // A rune counts with the player's runes, which the inventory mirrors.
        record->runes += 1;
        game->SyncRuneAmount();
      } else {
        game->AddItem(item, 1, 0, true, 0, kAnySlot);
      }
    }
    // The goods once taken are kept.
    game->Save();
  }
  // Follows the save, so the note is dropped only after the goods have gone into the record.
  ClearPending();
  // Until this is emptied, StartRoulette refuses payment and ArriveAtRoulette would show the same
  // chest again.
  restoredChest_.reset();
  Initialize();
}

// ---- the reset ----------------------------------------------------------------------------

void RouletteManager::Initialize() {
  ShowSlots(0);
  Show(result_Chest, false);
  Show(result_FailedText, true);
  Show(result_Contents, true);
  if (resultPanel) resultPanel->Hide();
  Show(confirmButton, true);
  if (confirmLabel) confirmLabel->SetTextKey(kOk);
  TweenManager& tweens = engine().Tweens();
  if (startButton) {
    // Running tweens are stopped before the values are put back, or their next update would
    // overwrite them.
    tweens.KillTweensOf(startButton);
    SetCoinTurn(0.0f);
    startButton->transform.localPosition = coinRest_;
  }
  // Released before the dagger's position, rotation and scale are set below.
  if (dagger) dagger->Detach();
  if (roullete_Dagger) {
    tweens.KillTweensOf(roullete_Dagger);
    roullete_Dagger->SetWorldPosition(daggerOriginPos);
    roullete_Dagger->transform.localEulerAngles = {0.0f, 0.0f, daggerStartRot};
    roullete_Dagger->transform.localScale = Vector3::One();
    roullete_Dagger->SetActive(false);
  }
  resultAmount = 0;
  resultGrade = -1;
  isReady = false;
  if (!roullete_Shield) {
    // With no shield to turn back there is nothing to wait for, so the game is idle at once.
    ShowIdle();
    return;
  }
  spin_.Kill();
  tweens.KillTweensOf(roullete_Shield);
  SequenceHandle back = tweens.NewSequence();
  back.Append(tweens.Scale(*roullete_Shield, 1.0f, resetSeconds));
  back.Join(tweens.Rotate(*roullete_Shield, {}, resetSeconds, RotateMode::Fast));
  // playing_ stays true until the shield is back in place, which holds off a new payment during
  // the reset.
  back.AppendCallback([this] { ShowIdle(); });
  back.SetTarget(roullete_Shield);
  back.Play();
}

void RouletteManager::ShowIdle() {
  playing_ = false;
  Show(startButton, true);
  ShowPayButtons();
  ShowMovingButtons(true);
}

void RouletteManager::ShowPayButtons() {
  // The pay buttons and the free throw button exclude each other, and the hint follows the same
  // flag.
  Show(payButtons, !paidThrowWaiting_);
  Show(paidThrowButton, paidThrowWaiting_);
  SetHint(paidThrowWaiting_ ? kHintPaidThrow : kHintPay);
}

// ---- restore and the station --------------------------------------------------------------

void RouletteManager::InitSetting() {
  const GameManager* game = Game();
  if (!game || !game->services.preferences) return;
  PreferenceStore& preferences = *game->services.preferences;
  if (!preferences.HasKey(kPendingKey)) return;
  const std::string text = preferences.GetString(kPendingKey);
  std::optional<Pending> pending = ReadPending(text);
  if (pending && pending->grade >= 0) {
    const bool known = std::all_of(pending->goods.begin(), pending->goods.end(),
                                   [this](int id) { return Material(id) != nullptr; });
    // One ID that the material list no longer has makes the whole note unusable; the player then
    // gets a throw in place of an incomplete chest.
    if (!known) pending.reset();
  }
  if (!pending) {
    // The throw was paid for: whatever the note says, the player gets it back.
    spdlog::error("preference {}: \"{}\" does not read as a roulette game; the paid throw waits",
                  kPendingKey, text);
    pending = Pending{};
    // The repaired note is written back, so the next start reads a valid one.
    StorePending(*pending);
  }
  if (pending->grade < 0) {
    paidThrowWaiting_ = true;
    restoredChest_.reset();
  } else {
    // The chest is only remembered here; ArriveAtRoulette shows it when the player comes to the
    // station.
    restoredChest_ = std::move(pending);
  }
  ShowPayButtons();
}

void RouletteManager::ArriveAtRoulette() {
  // Coming back during a game leaves its state as it is.
  if (playing_) return;
  if (restoredChest_) {
    ShowWonChest(restoredChest_->grade);
    return;
  }
  ShowIdle();
}

void RouletteManager::ShowWonChest(int grade) {
  // The chest won before the restart, with the very goods it held.
  playing_ = true;
  Show(payButtons, false);
  Show(paidThrowButton, false);
  Show(startButton, true);
  ShowMovingButtons(false);
  // Initialize will restore these places once the goods are taken. StartGame did not run for this
  // chest, so they are noted here.
  if (roullete_Dagger) daggerOriginPos = roullete_Dagger->WorldPosition();
  if (startButton) coinRest_ = startButton->transform.localPosition;
  grade = std::clamp(grade, 0, kGrades - 1);
  resultGrade = grade;
  if (chest) chest->sprite = chestImage[static_cast<std::size_t>(grade)];
  if (openChest) openChest->sprite = openChestImage[static_cast<std::size_t>(grade)];
  ShowSlots(0);
  // The amount comes from the grade and not from the stored list, so the inventory check asks for
  // the same room as for a fresh chest.
  resultAmount = GoodsOf(grade);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Every slot is emptied first, so those beyond the stored goods hold nothing left over.
    slots[i]->Unassign();
    if (i < restoredChest_->goods.size()) {
      if (MA_Item* item = Material(restoredChest_->goods[i])) slots[i]->Assign(item, 1);
    }
  }
  Show(result_Chest, true);
  Show(confirmButton, false);
  Show(result_FailedText, false);
  HideHint();
  if (resultPanel) resultPanel->Show();
}

void RouletteManager::LeaveRoulette() {
  // During a game the coin is left to the running animation and to ShowIdle.
  if (playing_) return;
  Show(startButton, false);
}

void RouletteManager::MoveCameraToRoulette() {
  GameManager* game = Game();
  // The station indexes the game's camera positions, so a value outside that list leaves the
  // camera and the buttons alone.
  if (!game || !game->mainCamera || station < 0 ||
      station >= static_cast<int>(game->cameraPosition.size())) {
    return;
  }
  game->positionNum = station;
  for (GameObject* button : game->customerButton) Show(button, false);
  game->MoveCameraTo(station, {});
}

}  // namespace anvil
