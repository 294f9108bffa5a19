#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace anvil {

// A list of handlers called, in the order they were added, when something happens: a
// button's click, a toggle's or slider's new value, a window shown or hidden, a slot filled,
// a catalogue list loaded, a purchase ended, the language changed. Widgets, items and the
// services raise their events with Invoke; scene builders, game components and the front end
// add handlers, and components that come and go remove theirs again by id.
//
// A handler may add or remove handlers, itself included, while the event runs: one removed
// then is not called (even later in the same event), one added then waits for the next
// event. An event destroyed by one of its own handlers calls no further handler.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  // An event is not copied (its handlers belong to the one their owners subscribed to);
  // moving hands the handlers and their ids over and leaves the source with none.
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&& other) noexcept : listeners_(std::move(other.listeners_)), nextId_(other.nextId_) {
    other.listeners_.clear();
  }
  Event& operator=(Event&& other) noexcept {
    if (this != &other) {
      RemoveAllListeners();
      listeners_ = std::move(other.listeners_);
      other.listeners_.clear();
      nextId_ = other.nextId_;
    }
    return *this;
  }
  ~Event() { RemoveAllListeners(); }

  // Adding and removing handlers. The id removes exactly the handler it was returned for;
  // an unknown id, or one removed already, is ignored.
  ListenerId AddListener(Handler handler) {
    const ListenerId id = nextId_++;
    listeners_.push_back({id, std::make_shared<Entry>(Entry{std::move(handler)})});
    return id;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& listener) {
      if (listener.id != id) return false;
      listener.entry->removed = true;
      return true;
    });
  }
  void RemoveAllListeners() {
    for (const Listener& listener : listeners_) listener.entry->removed = true;
    listeners_.clear();
  }
  std::size_t ListenerCount() const { return listeners_.size(); }

  // Calls every handler present when the event starts and still present when its turn comes.
  void Invoke(Args... args) const {
    std::vector<std::shared_ptr<Entry>> present;
    present.reserve(listeners_.size());
    for (const Listener& listener : listeners_) present.push_back(listener.entry);
    // Only the handlers, kept alive here, are touched from now on: a handler may remove
    // itself or destroy the event's owner.
    for (const std::shared_ptr<Entry>& entry : present) {
      if (!entry->removed && entry->handler) entry->handler(args...);
    }
  }

 private:
  struct Entry {
    Handler handler;
    bool removed = false;
  };
  struct Listener {
    ListenerId id;
    std::shared_ptr<Entry> entry;
  };

  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace anvil
