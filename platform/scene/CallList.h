#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace anvil {

class Component;

// The components that one of the engine loop's calls goes to, in the order they were created:
// the scene keeps one list for the frame calls and one for the physics steps, so that a physics
// step visits only the components that take steps. A component joins at the end when it is
// added to its object and leaves when it is destroyed. One that leaves while the list is being
// walked leaves a gap that the walk skips and that closes once the walk is over; one that joins
// during a walk waits for the next walk. The scene is the only user.
//
// Most of a scene's components sit on inactive objects, so the list also keeps, in the same
// order, those that are live (the scene says when one goes live or stops being live): a walk
// visits only those. A component that goes live while a walk is under way changes what the rest
// of that walk must visit, so from there on the walk goes through the whole list, as it would
// without the live ones kept.
class CallList {
 public:
  // Joining and leaving, with the component's place in the creation order (rising).
  void Add(Component* component, std::uint64_t order) { entries_.push_back({component, order}); }
  void Remove(const Component* component, std::uint64_t order) {
    Slept(component, order);
    const auto found = Find(entries_, order);
    if (found == entries_.end() || found->component != component) return;
    if (walks_ > 0) {
      found->component = nullptr;
      gaps_ = true;
    } else {
      entries_.erase(found);
    }
  }
  std::size_t size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const Entry& entry) { return entry.component != nullptr; }));
  }

  // A listed component went live, or stopped being live.
  void Woke(Component* component, std::uint64_t order) {
    if (walks_ > 0) {
      woken_.push_back({component, order});
      ++wokenDuringWalks_;
      return;
    }
    live_.insert(Find(live_, order), {component, order});
  }
  void Slept(const Component* component, std::uint64_t order) {
    std::erase_if(woken_, [component](const Entry& entry) { return entry.component == component; });
    const auto found = Find(live_, order);
    if (found == live_.end() || found->component != component) return;
    if (walks_ > 0) {
      found->component = nullptr;
      gaps_ = true;
    } else {
      live_.erase(found);
    }
  }

  // Calls `call` on every component that was in the list when the walk began and is still in
  // it, in order; `call` itself tells which of them take the call (those not live never do).
  template <class Call>
  void Walk(Call&& call) {
    ++walks_;
    const WalkEnd end{*this};
    const std::size_t count = entries_.size();
    const std::size_t liveCount = live_.size();
    const std::uint64_t wokenBefore = wokenDuringWalks_;
    for (std::size_t i = 0; i < liveCount; ++i) {
      const Entry entry = live_[i];
      if (entry.component) call(*entry.component);
      if (wokenDuringWalks_ == wokenBefore) continue;
      // One went live: the rest of the walk is the whole list's, after this one.
      auto rest = std::upper_bound(
          entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(count), entry.order,
          [](std::uint64_t order, const Entry& each) { return order < each.order; });
      for (; rest != entries_.begin() + static_cast<std::ptrdiff_t>(count); ++rest) {
        if (Component* component = rest->component) call(*component);
      }
      return;
    }
  }

 private:
  struct Entry {
    Component* component;
    std::uint64_t order;
  };
  // Closes the gaps and takes in those that went live when the outermost walk ends, however it
  // ends.
  struct WalkEnd {
    CallList& list;
    ~WalkEnd() {
      if (--list.walks_ > 0) return;
      if (list.gaps_) {
        const auto gap = [](const Entry& entry) { return entry.component == nullptr; };
        std::erase_if(list.entries_, gap);
        std::erase_if(list.live_, gap);
        list.gaps_ = false;
      }
      for (const Entry& entry : list.woken_) {
        const auto at = Find(list.live_, entry.order);
        if (at == list.live_.end() || at->component != entry.component)
          list.live_.insert(at, entry);
      }
      list.woken_.clear();
    }
  };
  // The first entry at or after `order` (entries are in rising order; gaps keep their order).
  static std::vector<Entry>::iterator Find(std::vector<Entry>& entries, std::uint64_t order) {
    return std::lower_bound(
        entries.begin(), entries.end(), order,
        [](const Entry& each, std::uint64_t wanted) { return each.order < wanted; });
  }

  std::vector<Entry> entries_;  // every listed component, in creation order
  std::vector<Entry> live_;     // the live ones among them, in creation order
  std::vector<Entry> woken_;    // gone live during a walk, taken in when it ends
  std::uint64_t wokenDuringWalks_ = 0;
  int walks_ = 0;
  bool gaps_ = false;
};

}  // namespace anvil
