#include "items/catalogue/MA_ItemListsManager.h"

namespace anvil {

MA_ItemList* MA_ItemListsManager::GetList(std::string_view name) {
    for (auto list = itemLists.rbegin(); list != itemLists.rend(); ++list) {
        if (list->name == name) {
            return &*list;
        }
    }
    return nullptr;
}

const MA_ItemList* MA_ItemListsManager::GetList(std::string_view name) const {
    return const_cast<MA_ItemListsManager*>(this)->GetList(name);
}

MA_ItemList* MA_ItemListsManager::ListAt(std::size_t position) {
    return position < itemLists.size() ? &itemLists[position] : nullptr;
}

const MA_ItemList* MA_ItemListsManager::ListAt(std::size_t position) const {
    return position < itemLists.size() ? &itemLists[position] : nullptr;
}

MA_ItemListsManager*& MA_ItemListsManager::Slot() {
    static MA_ItemListsManager* current = nullptr;
    return current;
}

MA_ItemListsManager* MA_ItemListsManager::instance() { return Slot(); }

bool MA_ItemListsManager::Adopt(MA_ItemListsManager& manager) {
    if (Slot() != nullptr && Slot() != &manager) {
        return false;
    }
    Slot() = &manager;
    return true;
}

void MA_ItemListsManager::Release(const MA_ItemListsManager& manager) {
    if (Slot() == &manager) {
        Slot() = nullptr;
    }
}

MA_ItemListsManager::ScopedInstance::ScopedInstance(MA_ItemListsManager& manager)
    : previous_(Slot()) {
    Slot() = &manager;
}

MA_ItemListsManager::ScopedInstance::~ScopedInstance() { Slot() = previous_; }

}  // namespace anvil
