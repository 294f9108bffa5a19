#include "tools/sim/TutorialStrategy.h"

#include "platform/scene/GameObject.h"
#include "scenes/features/TutorialBuilder.h"
#include "scenes/replay/PlayerInput.h"
#include "tools/sim/BotView.h"

namespace anvil {

namespace {

// The text box has its full height once its growth is over.
constexpr float kGrown = 0.999f;

}  // namespace

const char* TutorialStrategy::OfferedSkip(const BotView& view) {
  for (const char* skip : {TutorialBuilder::kSkipBasic, TutorialBuilder::kSkipForge}) {
    const GameObject* button = view.Live(skip);
    if (button && button->WorldScale().y >= kGrown) return skip;
  }
  return nullptr;
}

bool TutorialStrategy::Wants(const BotView& view) {
  // A tutorial that is up and still growing in holds the turn, so no other activity's click
  // falls on its veil meanwhile.
  return OfferedSkip(view) != nullptr || view.Shown(TutorialBuilder::kSkipBasic) ||
         view.Shown(TutorialBuilder::kSkipForge);
}

void TutorialStrategy::Act(const BotView& view, PlayerInput& input) {
  if (const char* skip = OfferedSkip(view)) input.Click(skip);
}

}  // namespace anvil
