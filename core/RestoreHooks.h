#pragma once

#include <functional>
#include <vector>

namespace anvil {

// The steps of the restore that belong to shop managers still to be built. Each group stands
// for the manager it is named after and each entry for that manager's own member; when the
// manager lands, the game manager holds a typed pointer to it instead and its group goes.
// An empty entry is a step the restore skips (GameManager::InitSetting says so once).
struct RestoreHooks {
  // The skill manager: the level from which points are earned (`skillpointLevel`), each skill
  // slot's point text, and its point text of the unspent points with what follows it.
  struct SkillManager {
    std::function<int()> skillpointLevel;
    std::function<void(int skill, int points)> showSkillPoints;
    std::function<void(int skillPoint)> showUnspentSkillPoints;
  };
  // The expedition manager: its `InitSetting`, which restores a running expedition.
  struct AdventureManager {
    std::function<void()> InitSetting;
  };
  // The quest manager: `SyncQuestState`, whether quest q is done (`questList[q]`) and
  // `AchieveQuest`.
  struct QuestManager {
    std::function<void()> SyncQuestState;
    std::function<bool(int quest)> questList;
    std::function<void(int quest)> AchieveQuest;
  };
  // The tutorial manager: `StartTutorials`.
  struct TutorialManager {
    std::function<void()> StartTutorials;
  };
  // The visitor manager: the levels at which each visitor comes (dwarf, woman, sorcerer,
  // goblin) and `StartConversation`.
  struct VisitorManager {
    std::function<std::vector<std::vector<int>>()> questLevels;
    std::function<void(int visitor, int level)> StartConversation;
  };

  SkillManager skillManager;
  AdventureManager adventureManager;
  QuestManager questManager;
  TutorialManager tutorialManager;
  VisitorManager visitorManager;
};

}  // namespace anvil
