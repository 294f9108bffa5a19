/*
 * Fills the hint's text from the adventure manager each time the component is enabled.
 */
#include "adventure/AdventureButtonHint.h"

#include "adventure/AdventureManager.h"
#include "platform/ui/Text.h"

namespace anvil {

void AdventureButtonHint::OnEnable() {
  if (adventureManager && text) text->SetText(adventureManager->ButtonHint());
}

}  // namespace anvil
