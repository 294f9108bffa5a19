/*
 * Answers the bot's questions from the running session on each call; only the lookup of the game
 * manager goes through its global instance, which must exist by then.
 */
#include "tools/sim/BotView.h"

#include "core/DataController.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "scenes/GameSession.h"

namespace anvil {

GameManager& BotView::game() const { return *GameManager::Instance(); }

const PlayerData& BotView::record() const { return session_.dataController().playerData; }

bool BotView::Shown(const std::string& widget) const { return Live(widget) != nullptr; }

GameObject* BotView::Live(const std::string& widget) const {
  GameObject* object = session_.gameScene().FindKept(widget);
  // A widget can be found while it or a parent is hidden, and then counts as absent.
  return object && object->activeInHierarchy() ? object : nullptr;
}

Scene& BotView::scene() const { return session_.gameScene(); }

}  // namespace anvil
