/*
 * Presents one skill's row: the numbers, button and frame that its owner sets, and a tooltip that
 * follows the pointer. Entering the row fills the tooltip from text keys derived from skillNum and
 * leaving hides it. The row keeps no level of its own, and references left unset are skipped.
 */
#include "progression/SkillSlot.h"

#include <array>

#include "core/GameManager.h"
#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TooltipBox.h"

namespace anvil {

namespace {

// The rarity skills 2, 4, 7 and 9 share one title.
constexpr std::array<int, 10> kTitleOfSkill = {1, 2, 3, 4, 3, 5, 6, 3, 7, 3};

}  // namespace

void SkillSlot::Awake() {
  if (limitPointText) limitPointText->SetText(std::to_string(limitSkillPoint));
}

// Titles go through the table, while explanations are numbered one per skill. Skill 7 gives
// Skill_Title_3 but Skill_Explanation_8.
std::string SkillSlot::TitleKey(int skillNum) {
  if (skillNum < 0 || skillNum >= static_cast<int>(kTitleOfSkill.size())) return {};
  return "Skill_Title_" + std::to_string(kTitleOfSkill[static_cast<std::size_t>(skillNum)]);
}

std::string SkillSlot::ExplanationKey(int skillNum) {
  if (skillNum < 0 || skillNum >= static_cast<int>(kTitleOfSkill.size())) return {};
  return "Skill_Explanation_" + std::to_string(skillNum + 1);
}

// Without a localization the key itself is shown.
std::string SkillSlot::Translate(const std::string& key) const {
  return localization ? localization->Translate(key) : key;
}

TooltipBox* SkillSlot::Tooltip() const {
  if (tooltipBox) return tooltipBox;
  const GameManager* game = GameManager::Instance();
  return game && game->toolTip ? game->toolTip->GetComponent<TooltipBox>() : nullptr;
}

void SkillSlot::ShowExplanation(int n) {
  TooltipBox* box = Tooltip();
  if (!box) return;
  // The box may be the one on the game manager, used by other rows too, so earlier content is
  // cleared before filling. An unknown number leaves it empty, yet still anchored and shown.
  box->Clear();
  const std::string title = TitleKey(n);
  if (!title.empty()) {
    box->SetTitle(Translate(title));
    box->AddSpacer();
    box->AddLine(Translate(ExplanationKey(n)));
  }
  box->AnchorTo(gameObject().WorldRect());
  box->Show();
}

void SkillSlot::HideExplanation() {
  if (TooltipBox* box = Tooltip()) box->Hide();
}

void SkillSlot::OnPointerEnter(PointerEventData& /*eventData*/) { ShowExplanation(skillNum); }

void SkillSlot::OnPointerExit(PointerEventData& /*eventData*/) { HideExplanation(); }

void SkillSlot::ShowLevel(int level) {
  if (userPointText) userPointText->SetText(std::to_string(level));
}

void SkillSlot::ShowButton(bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

// Reads the button object's own active flag, the one ShowButton sets; a missing button counts as
// hidden.
bool SkillSlot::ButtonShown() const { return button && button->gameObject().activeSelf(); }

void SkillSlot::ShowFrame(bool shown) {
  if (slotFrame) slotFrame->SetActive(shown);
}

bool SkillSlot::FrameShown() const { return slotFrame && slotFrame->activeSelf(); }

}  // namespace anvil
