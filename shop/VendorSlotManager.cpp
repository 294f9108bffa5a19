/*
 * Passes a click on a slot to the vendor with the slot's ID, and whitens the backdrop on enabling.
 */
#include "shop/VendorSlotManager.h"

#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "shop/VendorManager.h"

namespace anvil {

void VendorSlotManager::SelectItem() {
  if (vendorManager) vendorManager->SelectItem(ID);
}

void VendorSlotManager::OnEnable() {
  if (image) image->color = Color::White();
}

}  // namespace anvil
