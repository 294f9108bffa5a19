#include <gtest/gtest.h>

#include <string>

#include "adventure/AdventureManager.h"
#include "core/GameManager.h"
#include "progression/SkillManager.h"
#include "scenes/GameSession.h"
#include "tests/sim/ShortRuns.h"
#include "tools/sim/LevelCeiling.h"

namespace anvil {
namespace {

// The highest level the content offers is the last one that opens something, read from the
// running game: on the shipped values, and with the values it is reckoned from changed.
TEST(LevelCeilingTest, TheLastLevelThatOpensSomethingFollowsTheGamesValues) {
  SimRun run(short_runs::Settings(3, 1.0));
  bool checked = false;
  run.beforeCheck = [&](GameSession&, std::int64_t) {
    if (checked) return;
    checked = true;
    GameManager& game = *GameManager::Instance();
    ASSERT_TRUE(game.skillManager && game.adventureManager);
    const LevelCeiling shipped = LevelCeiling::Of(game);
    // As shipped, a point comes with every level, and the skills need more points than there
    // are levels with recipes or mercenaries.
    EXPECT_EQ(&shipped.Highest(), &shipped.skills);
    EXPECT_GT(shipped.skills.level, shipped.recipes.level);
    EXPECT_GE(shipped.recipes.level, shipped.mercenaries.level);
    EXPECT_NE(shipped.Describe().find(": " + std::to_string(shipped.skills.level) +
                                      ", the level of the skill point"),
              std::string::npos)
        << shipped.Describe();

    // A point every second level: the last point needed comes twice as late.
    game.skillManager->skillpointLevel = 2;
    EXPECT_EQ(LevelCeiling::Of(game).skills.level, 2 * (shipped.skills.level - 1));
    game.skillManager->skillpointLevel = 1;
    // Mercenaries hireable two levels further ahead: the last one two levels sooner.
    game.adventureManager->howManyByLevelPlus += 2;
    EXPECT_EQ(LevelCeiling::Of(game).mercenaries.level, shipped.mercenaries.level - 2);
    // Expeditions opening late enough are the highest opener.
    game.adventureManager->adventureLimitLevel = shipped.skills.level + 5;
    const LevelCeiling late = LevelCeiling::Of(game);
    EXPECT_EQ(&late.Highest(), &late.expeditions);
    EXPECT_EQ(late.Highest().level, shipped.skills.level + 5);
  };
  short_runs::Played(run);
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace anvil
