#include "scenes/GameSession.h"

#include <spdlog/spdlog.h>

#include "core/DataController.h"
#include "core/IntroManager.h"
#include "items/ItemDatabase.h"
#include "items/ItemParse.h"
#include "items/catalogue/CatalogueLoader.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/services/GameServices.h"
#include "platform/services/InAppPurchases.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/IntroSceneBuilder.h"

namespace anvil {

GameSession::GameSession(PlatformServices services, std::filesystem::path contentDir)
    : services_(services), contentDir_(std::move(contentDir)) {}

GameSession::~GameSession() {
  if (catalogueAdopted_) MA_ItemListsManager::Release(catalogue_);
}

Status GameSession::Start() {
  Result<SceneValues> values = SceneValues::Load(contentDir_);
  if (!values) return values.status();
  values_ = std::move(values).value();

  const std::vector<CatalogueProblem> problems = CatalogueLoader::LoadInto(catalogue_, contentDir_);
  if (!problems.empty()) {
    std::string message = "the catalogue has " + std::to_string(problems.size()) + " problem(s):";
    for (const CatalogueProblem& problem : problems) message += "\n  " + problem.ToString();
    return Status::Error(message);
  }
  if (const MA_ItemList* mercenaries = catalogue_.ListAt(MA_ItemListsManager::kMercenaryList)) {
    const std::vector<std::string> unfit = values_.adventure.CheckMercenaries(*mercenaries);
    if (!unfit.empty()) return Status::Error(unfit.front());
  }
  catalogueAdopted_ = MA_ItemListsManager::Claim(catalogue_);

  // Signing in to the game services is the intro's first step; the saved-game slot opens
  // only for a signed-in player.
  if (services_.gameServices && !services_.gameServices->IsAuthenticated()) {
    services_.gameServices->Authenticate([](const Status& status) {
      if (!status) spdlog::warn("signing in to the game services failed: {}", status.message());
    });
  }

  // The store opens next, so the vendor can sell gold and runes once the shop is up.
  if (services_.store && !services_.store->IsInitialized()) {
    services_.store->Initialize([](const Status& status) {
      if (!status) spdlog::warn("the store did not open: {}", status.message());
    });
  }

  // The save controller lives in the persistent scene and outlives every scene load.
  GameObject* saves = engine_.persistentScene().CreateObject("DataController");
  dataController_ = saves->AddComponent<DataController>();
  dataController_->services = services_;
  // So does the item database with the held list.
  GameObject* database = engine_.persistentScene().CreateObject("ItemDatabase");
  database->AddComponent<ItemDatabase>()->services = services_;
  // The material price sheet is read once for the run.
  GameObject* priceSheet = engine_.persistentScene().CreateObject("ItemParse");
  priceSheet->AddComponent<ItemParse>()->contentDir = contentDir_;

  Result<StationProps> props = StationProps::Load(contentDir_);
  if (!props) return props.status();
  const GameSceneBuilder builder(services_, values_, std::move(props).value());
  engine_.RegisterScene(kGameScene, [builder](Scene& scene) { builder.Build(scene); });
  const IntroSceneBuilder intro(services_, values_.intro, contentDir_);
  engine_.RegisterScene(kIntroScene, [intro](Scene& scene) { intro.Build(scene); });
  // The intro has something to show only while consent is still to be given; after that a
  // run opens on the shop.
  const bool accepted = services_.preferences && IntroManager::Accepted(*services_.preferences);
  engine_.LoadSceneNow(accepted ? kGameScene : kIntroScene);
  return Status::Ok();
}

void GameSession::Frame(float seconds) {
  engine_.Advance(seconds);
  DeliverCompletions();
  if (services_.overlays) services_.overlays->Advance(seconds);
}

void GameSession::Run(float seconds, float step) {
  if (step <= 0.0f) step = 1.0f / 60.0f;
  while (seconds > 1e-6f) {
    const float frame = std::min(step, seconds);
    Frame(frame);
    seconds -= frame;
  }
}

void GameSession::DeliverCompletions() {
  if (services_.completions) services_.completions->Drain();
}

}  // namespace anvil
