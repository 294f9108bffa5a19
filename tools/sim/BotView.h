#pragma once

#include <string>
#include <unordered_map>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include "scenes/replay/Hand.h"

namespace anvil {

class GameManager;
class GameObject;
class GameSession;
class Scene;
struct PlayerData;

// What the autoplay bot looks at before it acts, as a player looks at the screen: the game
// (money, stock, which windows and buttons show), the game time and its own hand. The bot only
// reads through it; it acts through PlayerInput.
class BotView {
 public:
  BotView(GameSession& session, Hand hand) : session_(session), hand_(hand) {}

  // The game as it stands.
  GameManager& game() const;
  const PlayerData& record() const;
  // Whether a widget of that name is live on the screen, and the widget itself (none when it
  // is not live).
  bool Shown(const std::string& widget) const;
  GameObject* Live(const std::string& widget) const;
  // The game scene, where the stations' games are found as the player sees them.
  Scene& scene() const;
  // The station component T that the scene builds once (the furnace's bellows, the anvil's
  // hammer, the axe, the grinding wheel, the material panel) when its object is live: what
  // scene().FindObjectOfType<T>() finds, without searching the scene at every look.
  template <class T>
  T* Station() const {
    Component*& kept = stations_[StationKey<T>()];
    if (!kept) kept = scene().root().GetComponentInChildren<T>(true);
    auto* station = static_cast<T*>(kept);
    return station && station->gameObject().activeInHierarchy() ? station : nullptr;
  }

  // Game seconds since the run started, and the bot's hand in the timing games.
  double now() const { return now_; }
  void SetNow(double seconds) { now_ = seconds; }
  Hand hand() const { return hand_; }

 private:
  template <class T>
  static const void* StationKey() {
    static const char key = 0;
    return &key;
  }

  GameSession& session_;
  Hand hand_;
  mutable std::unordered_map<const void*, Component*> stations_;
  double now_ = 0.0;
};

}  // namespace anvil
