/*
 * Maps the object ids of a stream to entries kept in arrival order. An id from 1 up to the stream
 * size indexes a growing vector directly; zero, negative and larger ids go through a hash map, so
 * a huge id never forces a huge vector. Register and Find pick between the two with the same test,
 * which must stay identical in both or a registered id would not be found again.
 */
#include "core/save/NrbfObjectTable.h"

#include <algorithm>

namespace anvil {

NrbfObjectTable::NrbfObjectTable(std::size_t streamSize, std::pmr::memory_resource* memory)
    : metadata(memory),
      players(memory),
      items(memory),
      lists(memory),
      strings(memory),
      primitiveArrays(memory),
      objectArrays(memory),
      memory_(memory),
      entries_(memory),
      denseSlots_(memory),
      sparseSlots_(memory),
      denseLimit_(streamSize) {
  // An entry takes at least 29 bytes of stream and is the most common object; the guesses
  // only save regrowth and are capped so a large stream does not reserve much up front.
  constexpr std::size_t kBytesPerObjectGuess = 24;
  constexpr std::size_t kBytesPerEntry = 29;
  constexpr std::size_t kMaxReserved = 4096;
  entries_.reserve(std::min(streamSize / kBytesPerObjectGuess + 8, kMaxReserved));
  items.reserve(std::min(streamSize / kBytesPerEntry, kMaxReserved));
  metadata.reserve(4);
  players.reserve(1);
  lists.reserve(1);
  strings.reserve(1);
  primitiveArrays.reserve(2);
  objectArrays.reserve(1);
}

bool NrbfObjectTable::Register(std::int32_t id, const Entry& entry) {
  const auto slot = static_cast<std::uint32_t>(entries_.size() + 1);
  if (id > 0 && static_cast<std::size_t>(id) <= denseLimit_) {
    const auto at = static_cast<std::size_t>(id);
    if (at >= denseSlots_.size()) {
      constexpr std::size_t kFirstSlots = 64;
      // Growth at least doubles, and the cap still covers the id: with a limit of 1000, id 600
      // asks for 1200 slots and gets 1001, so index 600 exists.
      denseSlots_.resize(std::min(denseLimit_ + 1, std::max(at * 2, kFirstSlots)));
    }
    if (denseSlots_[at] != 0) {
      return false;
    }
    denseSlots_[at] = slot;
  } else if (!sparseSlots_.emplace(id, slot).second) {
    return false;
  }
  // Appended only once the id is claimed, so a refused duplicate leaves the entries as they were.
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
  // The pointer leads into the entry vector, so a later Register may invalidate it.
  return slot == 0 ? nullptr : &entries_[slot - 1];
}

}  // namespace anvil
