/*
 * Sorts SDL events into pointer, wheel, key and window handling. PumpEvents() drains the queue
 * into Handle(), which first drops what a watched run must not feel, then counts player input and
 * passes the event on. Mouse and touch meet in the same three pointer methods, which remember the
 * position for the wheel and report to the EventSystem if the engine has one. Keys change the
 * engine's key state, and window events end in the hooks.
 */
#include "app/InputTranslator.h"

#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"

namespace anvil {

namespace {

Vector2 Point(Sint32 x, Sint32 y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

// The default hook captures the caller's engine through the parameter, not through `engine_`,
// which is initialized later.
InputTranslator::InputTranslator(Engine& engine)
    : onCloseRequested([&engine] { engine.Quit(); }), engine_(engine) {}

// Several SDL keys may share one game key, such as Return and the keypad's Enter. An empty result
// makes Key() drop the event.
std::optional<KeyCode> InputTranslator::KeyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_LEFT:
      return KeyCode::Left;
    case SDLK_RIGHT:
      return KeyCode::Right;
    case SDLK_UP:
      return KeyCode::Up;
    case SDLK_DOWN:
      return KeyCode::Down;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_1:
      return KeyCode::Alpha1;
    case SDLK_2:
      return KeyCode::Alpha2;
    case SDLK_3:
      return KeyCode::Alpha3;
    case SDLK_4:
      return KeyCode::Alpha4;
    case SDLK_F1:
      return KeyCode::F1;
    case SDLK_F2:
      return KeyCode::F2;
    case SDLK_F3:
      return KeyCode::F3;
    case SDLK_F4:
      return KeyCode::F4;
    case SDLK_e:
      return KeyCode::E;
    case SDLK_q:
      return KeyCode::Q;
    default:
      return std::nullopt;
  }
}

// Every event of one call is mapped with the same letterbox, even those queued after a resize.
void InputTranslator::PumpEvents(const Letterbox& letterbox) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, letterbox);
}

void InputTranslator::Handle(const SDL_Event& event, const Letterbox& letterbox) {
  // Comes before the count, so ignored input does not raise playerEvents(). The fullscreen key
  // passes and is counted.
  if (watchOnly && TouchesTheGame(event)) return;
  if (IsPlayerInput(event)) ++playerEvents_;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also reports touches as mouse events under this id. Taking them would press twice for
      // one finger, as Touch() already handles it.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        PointerDown(letterbox.WindowToLogical(Point(event.button.x, event.button.y)));
      } else {
        PointerUp(letterbox.WindowToLogical(Point(event.button.x, event.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      PointerMove(letterbox.WindowToLogical(Point(event.motion.x, event.motion.y)));
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which != SDL_TOUCH_MOUSEID) Scroll(event.wheel);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      Touch(event.tfinger, letterbox);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      Key(event.key, event.type == SDL_KEYDOWN);
      break;
    case SDL_WINDOWEVENT:
      Window(event.window);
      break;
    case SDL_RENDER_TARGETS_RESET:
      // The canvas the frames are kept in lost its pixels.
      if (onWindowChanged) onWindowChanged();
      break;
    case SDL_QUIT:
      if (onCloseRequested) onCloseRequested();
      break;
    default:
      break;
  }
}

bool InputTranslator::IsPlayerInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return true;
    default:
      return false;
  }
}

bool InputTranslator::TouchesTheGame(const SDL_Event& event) {
  if (!IsPlayerInput(event)) return false;
  const bool key = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
  // SDL_Event is a union, so the key fields are read only once the type is known to be a key's.
  return !key || !IsFullscreenKey(event.key.keysym);
}

void InputTranslator::PointerDown(Vector2 logical) {
  // Kept even when there is no EventSystem, so a later wheel turn still has a position.
  pointer_ = logical;
  if (EventSystem* events = EventSystem::Find(engine_)) events->PointerDown(logical);
}

void InputTranslator::PointerMove(Vector2 logical) {
  pointer_ = logical;
  if (EventSystem* events = EventSystem::Find(engine_)) events->PointerMove(logical);
}

void InputTranslator::PointerUp(Vector2 logical) {
  pointer_ = logical;
  if (EventSystem* events = EventSystem::Find(engine_)) events->PointerUp(logical);
}

void InputTranslator::Scroll(const SDL_MouseWheelEvent& wheel) {
  // SDL negates the amounts of a flipped wheel; this turns them back, so a flipped -1.5 scrolls as
  // 1.5.
  const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
  const Vector2 steps{wheel.preciseX * flip, wheel.preciseY * flip};
  if (EventSystem* events = EventSystem::Find(engine_)) events->Scroll(pointer_, steps);
}

void InputTranslator::Touch(const SDL_TouchFingerEvent& finger, const Letterbox& letterbox) {
  // SDL gives finger positions as fractions of the window, not in points like the mouse.
  const Vector2 logical = letterbox.NormalizedToLogical({finger.x, finger.y});
  if (finger.type == SDL_FINGERDOWN) {
    if (finger_) return;  // one pointer: later fingers are ignored while one is down
    finger_ = finger.fingerId;
    PointerDown(logical);
    return;
  }
  // If finger A is down and B joins, B stays ignored even after A lifts, until B is lifted and put
  // down again.
  if (!finger_ || *finger_ != finger.fingerId) return;
  if (finger.type == SDL_FINGERMOTION) {
    PointerMove(logical);
  } else {
    PointerUp(logical);
    finger_.reset();
  }
}

bool InputTranslator::IsFullscreenKey(const SDL_Keysym& key) {
  const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

void InputTranslator::Key(const SDL_KeyboardEvent& key, bool down) {
  // A held key counts as one press, and holding F11 does not switch back and forth.
  if (key.repeat != 0) return;
  // F11 and Alt+Enter belong to the window, not the game.
  if (IsFullscreenKey(key.keysym)) {
    if (down && onToggleFullscreen) onToggleFullscreen();
    return;
  }
  const auto code = KeyFor(key.keysym.sym);
  if (!code) return;
  if (down) {
    engine_.input().PressKey(*code);
  } else {
    engine_.input().ReleaseKey(*code);
  }
}

void InputTranslator::Window(const SDL_WindowEvent& window) {
  if (window.event == SDL_WINDOWEVENT_FOCUS_LOST && onFocusLost) onFocusLost();
  if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED && onFocusGained) onFocusGained();
  // SIZE_CHANGED covers resizes made by the program as well as by the player, so RESIZED is not
  // needed too.
  const bool changed =
      window.event == SDL_WINDOWEVENT_SIZE_CHANGED || window.event == SDL_WINDOWEVENT_EXPOSED ||
      window.event == SDL_WINDOWEVENT_RESTORED || window.event == SDL_WINDOWEVENT_SHOWN;
  if (changed && onWindowChanged) onWindowChanged();
}

}  // namespace anvil
