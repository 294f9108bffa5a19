#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/storage/Result.h"

namespace anvil {

// The street's values, read from content/scene/street.json: where walkers start, how often
// passers-by come, the royal buyers' rule, a walker's picture, speed and trigger box, where
// buyers stop at the counters, the trigger areas, and the walkers' pools. Read once per run by
// SceneValues for the street's builder.
struct StreetValues {
  // A trigger area: its centre and size in the home station's pixels.
  struct Area {
    Vector2 centre;
    Vector2 size;
  };
  // One entry of a walkers' pool: a character of content/art/characters and how many of it
  // are made at start.
  struct Walker {
    std::string character;
    int count = 0;
  };

  // The most walkers of one character made at start.
  static constexpr int kMaxPrewarm = 16;

  Vector2 spawnLeft{-70.0f, 690.0f};
  Vector2 spawnRight{1350.0f, 690.0f};
  float spawnIntervalMin = 6.0f;  // seconds between two passers-by
  float spawnIntervalMax = 14.0f;
  int royalSpawnLevel = 3;
  int royalSpawnReputation = 150;
  float royalSpawnChance = 0.2f;
  Vector2 walkerSize{136.0f, 255.0f};
  Vector2 walkerFeet{68.0f, 248.0f};  // in the picture's pixels from its top left
  float walkerSpeed = 110.0f;         // pixels a second
  Vector2 walkerBox{40.0f, 16.0f};
  float counterLeft = 365.0f;
  float counterRight = 915.0f;
  float counterStep = 44.0f;  // how far up from the lane a buyer stands at a counter
  float streetLeft = 0.0f;
  float streetRight = 1280.0f;
  Area buyerArea;
  Area greetingArea;
  Area exitLeft;
  Area exitRight;
  Vector2 parking{-600.0f, 900.0f};
  std::vector<Walker> villagers;
  std::vector<Walker> royals;

  // Reads <contentDir>/scene/street.json: the values, or every problem, each naming the file,
  // the entry and what is wrong (also a character without walking frames, an interval or a
  // street stretch given the wrong way round, an exit reached at a spawn point).
  static Result<StreetValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
