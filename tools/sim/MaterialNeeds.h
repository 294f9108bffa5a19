#pragma once

#include <map>

namespace anvil {

// What the bot's orders need made at the stations, shared between its strategies: the
// workstation's strategy says which materials an accepted order still lacks, and the strategies
// of the furnace, anvil, chopping block and grinding wheel make them. Counts are pieces still
// wanted, by catalogue ID; a material reaches zero and drops out once it is held.
class MaterialNeeds {
 public:
  // Sets how many pieces of `id` are still wanted (0 or less forgets it).
  void Want(int id, int count) {
    if (count > 0) {
      wanted_[id] = count;
    } else {
      wanted_.erase(id);
    }
  }
  // Pieces of `id` still wanted.
  int Wanted(int id) const {
    const auto it = wanted_.find(id);
    return it == wanted_.end() ? 0 : it->second;
  }
  const std::map<int, int>& all() const { return wanted_; }
  void Clear() { wanted_.clear(); }

 private:
  std::map<int, int> wanted_;
};

}  // namespace anvil
