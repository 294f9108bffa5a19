#pragma once

#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "scenes/UiFactory.h"

namespace anvil {

class Button;
class GameManager;
class GameObject;
class Localization;
class ParticleHandle;
class StationControls;
class Text;

// What the stations' mini-game builders share: the canvas their controls sit on (over the
// shop floor, under the HUD's windows), each station's view and its props as the shop floor
// placed them, the screen rectangle of a prop while the camera stands at its station, a button
// laid over a prop so that clicking the painted thing acts, and the line at the top that says
// what to do, and the keys that show a station's controls only at the station. Used by the
// builders of the furnace, the anvil, the chopping block, the grinding wheel and the enchanting
// table.
class StationLayout {
 public:
  StationLayout(UiFactory& ui, GameManager& game, Localization* texts)
      : ui_(ui), game_(game), texts_(texts) {}

  // The canvas of every station's controls, made on first use.
  GameObject* Canvas() const;
  // The station's index among the camera stations (-1 when the shop has none of that name).
  int StationIndex(const std::string& station) const;
  // The station's view, and one of its props by art name (none when missing).
  GameObject* View(const std::string& station) const;
  GameObject* Prop(const std::string& station, const std::string& prop) const;
  // Where a prop lies on the screen while the camera stands at its station.
  static Rect ScreenRect(const GameObject& prop);

  // A station's controls: a screen-sized object on `canvas` (the stations' canvas when none),
  // hidden until the station's keys show it.
  GameObject* Controls(const std::string& name, GameObject* canvas = nullptr) const;
  // A button over `rect` that draws nothing itself: the art under it is what the player clicks.
  Button* HitButton(const std::string& name, GameObject* parent, const Rect& rect) const;
  // The line at the top of a station that says what to do.
  Text* HintLine(GameObject* controls) const;
  // A particle effect in `view` standing where `prop` stands (sparks on the iron, chips on the
  // log), played for `duration` seconds.
  ParticleHandle* EffectAt(GameObject* view, const std::string& name, const GameObject& prop,
                           const std::string& particle, float duration) const;
  // The station's keys: its controls show only at `station`, and Space presses the first of
  // `actions` that can be pressed. Returns the station's index.
  int StationKeys(const std::string& name, const std::string& station, GameObject* controls,
                  std::vector<Button*> actions) const;
  // The keys of a station whose game goes on while the player watches it: its controls show
  // once the camera has come to rest on the station's view and hide as the camera moves off;
  // the keys raise onArrive and onLeave then.
  StationControls* KeysAtRest(const std::string& name, const std::string& station,
                              GameObject* controls) const;

  static constexpr const char* kCanvas = "StationCanvas";

 private:
  StationControls* MakeKeys(const std::string& name, const std::string& station,
                            GameObject* controls, std::vector<Button*> actions) const;

  UiFactory& ui_;
  GameManager& game_;
  Localization* texts_;
};

}  // namespace anvil
