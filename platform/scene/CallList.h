#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace anvil {

class Component;

// The components that one of the engine loop's calls goes to, in the order they were created:
// the scene keeps one list for the frame calls and one for the physics steps, so that a physics
// step visits only the components that take steps. A component joins at the end when it is
// added to its object and leaves when it is destroyed. One that leaves while the list is being
// walked leaves a gap that the walk skips and that closes once the walk is over; one that joins
// during a walk waits for the next walk. The scene is the only user.
class CallList {
 public:
  // Joining and leaving.
  void Add(Component* component) { entries_.push_back(component); }
  void Remove(const Component* component) {
    const auto found = std::find(entries_.begin(), entries_.end(), component);
    if (found == entries_.end()) return;
    if (walks_ > 0) {
      *found = nullptr;
      gaps_ = true;
    } else {
      entries_.erase(found);
    }
  }
  std::size_t size() const { return entries_.size() - (gaps_ ? Gaps() : 0); }

  // Calls `call` on every component that was in the list when the walk began and is still in
  // it, in order.
  template <class Call>
  void Walk(Call&& call) {
    ++walks_;
    const WalkEnd end{*this};
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (Component* component = entries_[i]) call(*component);
    }
  }

 private:
  // Closes the gaps when the outermost walk ends, however it ends.
  struct WalkEnd {
    CallList& list;
    ~WalkEnd() {
      if (--list.walks_ == 0 && list.gaps_) {
        std::erase(list.entries_, nullptr);
        list.gaps_ = false;
      }
    }
  };
  std::size_t Gaps() const {
    return static_cast<std::size_t>(std::count(entries_.begin(), entries_.end(), nullptr));
  }

  std::vector<Component*> entries_;
  int walks_ = 0;
  bool gaps_ = false;
};

}  // namespace anvil
