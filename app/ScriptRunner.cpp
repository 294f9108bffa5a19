/*
 * Plays a parsed script by pushing SDL events into the queue, as if a player had made them. Each
 * command is expanded into small steps only when its turn comes, and BeforeFrame, called once
 * ahead of each frame, performs steps until one asks for frames to pass. Points stay in logical
 * pixels until PushMouse converts them for the window. The queue of steps, the idle count and the
 * last pointer position carry over from call to call.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <sstream>

#include "app/InputTranslator.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace anvil {

namespace {

// Expects a name from ScriptParser::KeyNames(), in lower case; whatever matches no branch ends up
// as q.
SDL_Keycode SdlKeyFor(const std::string& name) {
  if (name == "escape") return SDLK_ESCAPE;
  if (name == "return") return SDLK_RETURN;
  if (name == "space") return SDLK_SPACE;
  if (name == "left") return SDLK_LEFT;
  if (name == "right") return SDLK_RIGHT;
  if (name == "up") return SDLK_UP;
  if (name == "down") return SDLK_DOWN;
  if (name == "home") return SDLK_HOME;
  if (name == "1") return SDLK_1;
  if (name == "2") return SDLK_2;
  if (name == "3") return SDLK_3;
  if (name == "4") return SDLK_4;
  if (name == "f1") return SDLK_F1;
  if (name == "f2") return SDLK_F2;
  if (name == "f3") return SDLK_F3;
  if (name == "f4") return SDLK_F4;
  if (name == "e") return SDLK_e;
  return SDLK_q;
}

// Empty parts are dropped, so "/a//b" equals "a/b", and a path of slashes alone gives no parts.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream stream(path);
  std::string part;
  while (std::getline(stream, part, '/')) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// parts must not be empty. The first name is looked up in the scene, each further one among the
// children of the object found so far.
GameObject* FindIn(Scene& scene, const std::vector<std::string>& parts) {
  GameObject* object = scene.Find(parts.front());
  for (std::size_t i = 1; object && i < parts.size(); ++i) {
    object = object->FindChild(parts[i]);
    // A child that is inactive, itself or through a parent, counts as missing, which also ends the
    // loop.
    if (object && !object->activeInHierarchy()) object = nullptr;
  }
  return object;
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string sourceName)
    : commands_(std::move(commands)), sourceName_(std::move(sourceName)) {}

// The active scene wins when both scenes hold the name; the persistent one is asked only if the
// whole path fails there.
GameObject* ScriptRunner::FindObject(Engine& engine, const std::string& path) {
  const std::vector<std::string> parts = SplitPath(path);
  if (parts.empty()) return nullptr;
  if (Scene* active = engine.activeScene()) {
    if (GameObject* found = FindIn(*active, parts)) return found;
  }
  return FindIn(engine.persistentScene(), parts);
}

// A step with framesAfter 0 runs on into the next within the same call, and the call that performs
// a step counts as its first frame. For a click, call 1 performs the move (0) and the press (1),
// then uses up the one idle frame and returns; call 2 performs the release. Once the script is
// used up, calls push nothing and return Ok.
Status ScriptRunner::BeforeFrame(const Frame& frame) {
  while (true) {
    if (idleFrames_ > 0) {
      --idleFrames_;
      return Status::Ok();
    }
    if (steps_.empty()) {
      if (next_ >= commands_.size()) return Status::Ok();
      // Expanding this late lets a name be looked up in the scene as the earlier commands have
      // left it.
      if (Status expanded = Expand(commands_[next_++], frame); !expanded.ok()) return expanded;
      continue;
    }
    const Step step = steps_.front();
    steps_.pop_front();
    Perform(step, frame);
    idleFrames_ = step.framesAfter;
  }
}

Status ScriptRunner::PointOf(const ScriptCommand& command, const std::string& name,
                             const Frame& frame, Vector2& point) const {
  GameObject* object = FindObject(frame.engine, name);
  if (!object) {
    return Status::Error(sourceName_ + ":" + std::to_string(command.line) +
                         ": no live object named '" + name + "'");
  }
  // Without an event system, the centre of the object's world rectangle is used as the screen
  // point.
  const EventSystem* events = EventSystem::Find(frame.engine);
  point = events ? events->ScreenCenterOf(*object) : object->WorldRect().Center();
  return Status::Ok();
}

// The move puts the pointer in place within the frame of the press, and the release follows a
// frame later.
void ScriptRunner::AddClick(Vector2 point) {
  steps_.push_back({Step::Action::Move, point, 0, "", 0});
  steps_.push_back({Step::Action::Press, point, 0, "", 1});
  steps_.push_back({Step::Action::Release, point, 0, "", 1});
}

void ScriptRunner::AddDrag(Vector2 from, Vector2 to) {
  steps_.push_back({Step::Action::Move, from, 0, "", 0});
  steps_.push_back({Step::Action::Press, from, 0, "", 1});
  for (int i = 1; i <= kDragFrames; ++i) {
    // t runs from 1 / kDragFrames up to 1, so the last move arrives at the drop point before the
    // release. With 4 drag frames, going from x 0 to x 100 moves to 25, 50, 75 and 100.
    const float t = static_cast<float>(i) / static_cast<float>(kDragFrames);
    steps_.push_back({Step::Action::Move, from + (to - from) * t, 0, "", 1});
  }
  steps_.push_back({Step::Action::Release, to, 0, "", 1});
}

// Only queues steps; nothing is pushed until Perform. A name that is not found returns its error
// before any step of that command is queued.
Status ScriptRunner::Expand(const ScriptCommand& command, const Frame& frame) {
  using Kind = ScriptCommand::Kind;
  Vector2 a;
  Vector2 b;
  switch (command.kind) {
    case Kind::Click:
      AddClick(command.points[0]);
      break;
    case Kind::ClickObject:
      if (Status found = PointOf(command, command.names[0], frame, a); !found.ok()) return found;
      AddClick(a);
      break;
    case Kind::Drag:
      AddDrag(command.points[0], command.points[1]);
      break;
    case Kind::DragObject:
      if (Status found = PointOf(command, command.names[0], frame, a); !found.ok()) return found;
      // Both ends are fixed before the press, so the drag does not follow an object that moves
      // meanwhile.
      if (Status found = PointOf(command, command.names[1], frame, b); !found.ok()) return found;
      AddDrag(a, b);
      break;
    case Kind::Hover:
      steps_.push_back({Step::Action::Move, command.points[0], 0, "", 1});
      break;
    case Kind::HoverObject:
      if (Status found = PointOf(command, command.names[0], frame, a); !found.ok()) return found;
      steps_.push_back({Step::Action::Move, a, 0, "", 1});
      break;
    case Kind::Scroll:
      // The wheel event is pushed without a position, so the pointer has to be moved there first,
      // in the same frame.
      steps_.push_back({Step::Action::Move, command.points[0], 0, "", 0});
      steps_.push_back({Step::Action::Wheel, command.points[0], command.count, "", 1});
      break;
    case Kind::Key:
      // Held for two frames, so at least one physics step sees it held.
      steps_.push_back({Step::Action::KeyDown, {}, 0, command.names[0], 2});
      steps_.push_back({Step::Action::KeyUp, {}, 0, command.names[0], 1});
      break;
    case Kind::Wait:
      // The wait is rounded to the nearest whole number of frames.
      steps_.push_back({Step::Action::Idle,
                        {},
                        0,
                        "",
                        static_cast<int>(std::lround(command.seconds * kFramesPerSecond))});
      break;
    case Kind::Frames:
      steps_.push_back({Step::Action::Idle, {}, 0, "", command.count});
      break;
    case Kind::Screenshot:
      // The frame that follows lets the picture be taken before the next command acts.
      steps_.push_back({Step::Action::Screenshot, {}, 0, command.names[0], 1});
      break;
    case Kind::CloseWindow:
      steps_.push_back({Step::Action::CloseWindow, {}, 0, "", 1});
      break;
  }
  return Status::Ok();
}

void ScriptRunner::Perform(const Step& step, const Frame& frame) {
  switch (step.action) {
    case Step::Action::Move:
      PushMouse(SDL_MOUSEMOTION, step.point, frame);
      break;
    case Step::Action::Press:
      PushMouse(SDL_MOUSEBUTTONDOWN, step.point, frame);
      break;
    case Step::Action::Release:
      PushMouse(SDL_MOUSEBUTTONUP, step.point, frame);
      break;
    case Step::Action::Wheel: {
      SDL_Event event{};
      event.type = SDL_MOUSEWHEEL;
      event.wheel.windowID = frame.windowId;
      event.wheel.y = step.amount;
      // The whole and the precise amount are kept equal, so a reader of either sees the same turn.
      event.wheel.preciseY = static_cast<float>(step.amount);
      event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
      SDL_PushEvent(&event);
      break;
    }
    case Step::Action::KeyDown:
      PushKey(SDL_KEYDOWN, step.text, frame);
      break;
    case Step::Action::KeyUp:
      PushKey(SDL_KEYUP, step.text, frame);
      break;
    case Step::Action::Screenshot:
      // The request is optional; without a receiver the step just lets its frame pass.
      if (frame.requestScreenshot) frame.requestScreenshot(step.text);
      break;
    case Step::Action::CloseWindow: {
      SDL_Event event{};
      event.type = SDL_QUIT;
      SDL_PushEvent(&event);
      break;
    }
    case Step::Action::Idle:
      break;
  }
}

// Pushes a motion or a left button event, with the logical point mapped through the letterbox and
// rounded to whole window pixels.
void ScriptRunner::PushMouse(Uint32 type, Vector2 logical, const Frame& frame) {
  const Vector2 window = frame.letterbox.LogicalToWindow(logical);
  const auto x = static_cast<Sint32>(std::lround(window.x));
  const auto y = static_cast<Sint32>(std::lround(window.y));
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.windowID = frame.windowId;
    event.motion.x = x;
    event.motion.y = y;
    // The movement since the last pushed mouse event: from x 100 to x 130 gives 30.
    event.motion.xrel = x - static_cast<Sint32>(lastWindowPoint_.x);
    event.motion.yrel = y - static_cast<Sint32>(lastWindowPoint_.y);
  } else {
    event.button.windowID = frame.windowId;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  // The rounded point is kept, not the exact one, so the relative movements add up to the
  // positions sent.
  lastWindowPoint_ = {static_cast<float>(x), static_cast<float>(y)};
  SDL_PushEvent(&event);
}

void ScriptRunner::PushKey(Uint32 type, const std::string& name, const Frame& frame) const {
  SDL_Event event{};
  event.type = type;
  event.key.windowID = frame.windowId;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = SdlKeyFor(name);
  // Taken from the key through the current keyboard layout, so that the two fields name the same
  // key.
  event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
  SDL_PushEvent(&event);
}

}  // namespace anvil
