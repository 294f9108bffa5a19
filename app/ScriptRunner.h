#pragma once

#include <SDL.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Letterbox.h"
#include "app/ScriptCommand.h"
#include "platform/storage/Status.h"

namespace anvil {

class Engine;
class GameObject;

// Plays a parsed script against the running game, a few frames per command, as a player
// would: every click, drag, wheel turn and key becomes SDL events pushed into SDL's queue, so
// they reach the game through the input translator exactly like the player's. Object names
// are looked up (and their screen positions taken) when their command starts. The headless
// run calls BeforeFrame once per frame and writes the screenshots it asks for.
class ScriptRunner {
 public:
  // What the runner needs from the run loop for one frame.
  struct Frame {
    Engine& engine;
    Letterbox letterbox;  // logical to window points
    Uint32 windowId = 0;
    std::function<void(const std::filesystem::path&)> requestScreenshot;
  };

  explicit ScriptRunner(std::vector<ScriptCommand> commands, std::string sourceName = "script");

  // Runs what is due before the next frame; an error names the script line that failed.
  Status BeforeFrame(const Frame& frame);
  bool finished() const { return next_ >= commands_.size() && steps_.empty() && idleFrames_ == 0; }

  // The object a script name refers to: a live object of that name in the active scene, else
  // in the persistent one; "A/B/C" walks down through children by name. None if not found.
  static GameObject* FindObject(Engine& engine, const std::string& path);

  // Frames a drag takes between its press and its release.
  static constexpr int kDragFrames = 12;
  static constexpr float kFramesPerSecond = 60.0f;

 private:
  struct Step {
    enum class Action {
      Move,
      Press,
      Release,
      Wheel,
      KeyDown,
      KeyUp,
      Screenshot,
      CloseWindow,
      Idle
    };
    Action action = Action::Idle;
    Vector2 point;  // logical
    int amount = 0;
    std::string text;  // key name or file
    int framesAfter = 0;
  };

  Status Expand(const ScriptCommand& command, const Frame& frame);
  Status PointOf(const ScriptCommand& command, const std::string& name, const Frame& frame,
                 Vector2& point) const;
  void Perform(const Step& step, const Frame& frame);
  void PushMouse(Uint32 type, Vector2 logical, const Frame& frame);
  void PushKey(Uint32 type, const std::string& name, const Frame& frame) const;
  void AddClick(Vector2 point);
  void AddDrag(Vector2 from, Vector2 to);

  std::vector<ScriptCommand> commands_;
  std::string sourceName_;
  std::size_t next_ = 0;
  std::deque<Step> steps_;
  int idleFrames_ = 0;
  Vector2 lastWindowPoint_;
};

}  // namespace anvil
