#pragma once

#include <functional>
#include <vector>

namespace anvil {

// The steps of the restore that belong to shop features still to be built (skills, levels,
// expeditions, quests, tutorials, visitors). Each hook is empty until its feature is wired in,
// and an empty hook does nothing, so the restore keeps its fixed order from the first day.
struct RestoreHooks {
  // Skills: the level from which points are earned, each skill slot's point text, and what
  // the skill window does with the unspent points.
  std::function<int()> skillpointLevel;
  std::function<void(int skill, int points)> showSkillPoints;
  std::function<void(int skillPoint)> showUnspentSkillPoints;
  // Levels: the level frame picture, and the level, experience and reputation displays.
  std::function<void(int frame)> showLevelFrame;
  std::function<void()> loadLevelInfo;
  // The running expedition.
  std::function<void()> restoreExpedition;
  // Quests: sync the rows, ask whether quest q is done, report it.
  std::function<void()> syncQuestState;
  std::function<bool(int quest)> questDone;
  std::function<void(int quest)> achieveQuest;
  // Tutorials.
  std::function<void()> startTutorials;
  // Visitors: the levels at which each visitor comes (dwarf, woman, sorcerer, goblin), and a
  // conversation's start.
  std::function<std::vector<std::vector<int>>()> visitorLevels;
  std::function<void(int visitor, int level)> startConversation;
};

}  // namespace anvil
