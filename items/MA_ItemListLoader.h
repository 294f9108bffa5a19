#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace anvil {

struct MA_ItemList;

// Hands one catalogue list, chosen by name, to whatever the scene subscribes to its load
// event (the item shop list) as soon as it is created.
class MA_ItemListLoader : public Component {
 public:
  std::string itemListName;
  Event<MA_ItemList*> onLoadEvent;

  // Its own receiver of the event, which does nothing.
  void OnLoadEvent(MA_ItemList* list);

 protected:
  void Awake() override;
};

}  // namespace anvil
