#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/animation/IdleMotion.h"
#include "platform/math/Vector2.h"
#include "platform/storage/Result.h"

namespace anvil {

// The little life of the stations, read from content/scene/life.json: the pictures laid into a
// station's view that move on their own (chimney smoke, the glow of lanterns and fires, embers,
// birds crossing the sky, the season's petals or snow), each with its station, its picture,
// where its centre sits in the station's 1280x720 view, its size, and its motion; a piece may
// flap between pictures, step more often than the rest, stand in front of the walkers, and show
// in one season only. Read once per run by SceneValues for the scene-life builder.
struct LifeValues {
  enum class Season { kAlways, kSpring, kWinter };

  struct Piece {
    std::string name;
    int station = 0;
    std::string sprite;  // relative to content/, without extension
    Vector2 position;
    Vector2 size;
    IdleMotion::Kind kind = IdleMotion::Kind::Flicker;
    float amount = 0.1f;
    float period = 1.0f;
    float phase = 0.0f;
    float alpha = 1.0f;
    std::vector<std::string> frames;  // pictures shown in turn, as `sprite` is
    int stepsPerSecond = 0;           // 0: the values' own
    float rise = 0.0f;                // fly: pixels climbed over one flight
    int sortingOrder = 2;             // 2: in front of the props; 3: also of the walkers
    Season season = Season::kAlways;
  };

  int stepsPerSecond = 10;
  std::vector<Piece> pieces;

  // Reads <contentDir>/scene/life.json: the values, or every problem, each naming the file, the
  // entry and what is wrong.
  static Result<LifeValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
