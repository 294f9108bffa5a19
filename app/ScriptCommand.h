#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace anvil {

// One line of a play script, parsed: what to do and with what. Made by the script parser,
// carried out by the script runner.
struct ScriptCommand {
  enum class Kind {
    Click,        // click X Y
    ClickObject,  // click-object NAME
    Drag,         // drag X1 Y1 X2 Y2
    DragObject,   // drag-object NAME1 NAME2
    Hover,        // hover X Y
    HoverObject,  // hover-object NAME
    Scroll,       // scroll X Y STEPS
    Key,          // key NAME
    Wait,         // wait SECONDS
    Frames,       // frames N
    Screenshot,   // screenshot FILE.png
    CloseWindow,  // close-window
  };

  Kind kind = Kind::Frames;
  int line = 0;                    // 1-based line in the script file
  std::vector<Vector2> points;     // Click, Drag, Hover, Scroll
  std::vector<std::string> names;  // object names, the key name or the file
  float seconds = 0.0f;            // Wait
  int count = 0;                   // Frames; Scroll steps (positive scrolls toward the top)
};

}  // namespace anvil
