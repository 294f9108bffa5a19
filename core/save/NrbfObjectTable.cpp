#include "core/save/NrbfObjectTable.h"

#include <algorithm>

namespace anvil {

NrbfObjectTable::NrbfObjectTable(std::size_t streamSize) : denseLimit_(streamSize) {
  constexpr std::size_t kBytesPerEntryGuess = 24;
  entries_.reserve(std::min<std::size_t>(streamSize / kBytesPerEntryGuess + 8, 4096));
}

bool NrbfObjectTable::Register(std::int32_t id, const Entry& entry) {
  const auto slot = static_cast<std::uint32_t>(entries_.size() + 1);
  if (id > 0 && static_cast<std::size_t>(id) <= denseLimit_) {
    const auto at = static_cast<std::size_t>(id);
    if (at >= denseSlots_.size()) {
      denseSlots_.resize(std::min(denseLimit_ + 1, std::max<std::size_t>(at * 2, 64)));
    }
    if (denseSlots_[at] != 0) {
      return false;
    }
    denseSlots_[at] = slot;
  } else if (!sparseSlots_.emplace(id, slot).second) {
    return false;
  }
  entries_.push_back(entry);
  return true;
}

const NrbfObjectTable::Entry* NrbfObjectTable::Find(std::int32_t id) const {
  std::uint32_t slot = 0;
  if (id > 0 && static_cast<std::size_t>(id) <= denseLimit_) {
    const auto at = static_cast<std::size_t>(id);
    slot = at < denseSlots_.size() ? denseSlots_[at] : 0;
  } else if (const auto found = sparseSlots_.find(id); found != sparseSlots_.end()) {
    slot = found->second;
  }
  return slot == 0 ? nullptr : &entries_[slot - 1];
}

}  // namespace anvil
