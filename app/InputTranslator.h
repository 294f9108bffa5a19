#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "app/Letterbox.h"
#include "platform/engine/KeyCode.h"

namespace anvil {

class Engine;

// Turns SDL's events into the game's input: the mouse and the first finger on a touch screen
// are the one pointer, reported to the scene's EventSystem in logical coordinates (mapped
// through the letterbox); the wheel scrolls what is under the pointer; keys go to the engine's
// key state (Escape and the Android back key are the back key). A window that loses focus
// calls `onFocusLost`, one that gets it back `onFocusGained`: the scene builder connects them
// to the game manager's pause and resume. Closing the window calls `onCloseRequested` (by
// default the engine quits). F11 and Alt+Enter call `onToggleFullscreen` and never reach the game.
// Used by the windowed and headless runs; scripts reach the game through it too, by pushing SDL
// events.
class InputTranslator {
 public:
  explicit InputTranslator(Engine& engine);

  // Hooks.
  std::function<void()> onFocusLost;
  std::function<void()> onFocusGained;
  std::function<void()> onCloseRequested;
  // The window was resized, shown again or uncovered, or the renderer lost the pixels of its
  // textures drawn into: the frame may need drawing anew.
  std::function<void()> onWindowChanged;
  // F11 or Alt+Enter: the window goes fullscreen or back.
  std::function<void()> onToggleFullscreen;

  // While set, the pointer, the wheel and the keys reach nothing (a replay plays its own inputs
  // and is only watched); closing, focus, resizing and the fullscreen switch still work.
  bool watchOnly = false;

  // Handles one event with the frame's letterbox (window points to logical).
  void Handle(const SDL_Event& event, const Letterbox& letterbox);
  // Handles every pending SDL event.
  void PumpEvents(const Letterbox& letterbox);

  // The game key of an SDL key, if the game reads it; whether a key is the fullscreen switch.
  static std::optional<KeyCode> KeyFor(SDL_Keycode key);
  static bool IsFullscreenKey(const SDL_Keysym& key);
  // Whether an event is the player's own (mouse, wheel, touch, keys), and whether it reaches
  // the game (all of those but the fullscreen key).
  static bool IsPlayerInput(const SDL_Event& event);
  static bool TouchesTheGame(const SDL_Event& event);

  // Where the pointer last was, in logical coordinates.
  Vector2 pointer() const { return pointer_; }
  // How many of the player's own events (mouse, wheel, touch, keys) have been handled.
  std::uint64_t playerEvents() const { return playerEvents_; }

 private:
  void PointerDown(Vector2 logical);
  void PointerMove(Vector2 logical);
  void PointerUp(Vector2 logical);
  void Scroll(const SDL_MouseWheelEvent& wheel);
  void Key(const SDL_KeyboardEvent& key, bool down);
  void Window(const SDL_WindowEvent& window);
  void Touch(const SDL_TouchFingerEvent& finger, const Letterbox& letterbox);

  Engine& engine_;
  Vector2 pointer_;
  std::optional<SDL_FingerID> finger_;
  std::uint64_t playerEvents_ = 0;
};

}  // namespace anvil
