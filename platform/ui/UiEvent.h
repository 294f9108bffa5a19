#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace anvil {

// A list of handlers that a widget calls when something happens to it: a button's click, a
// toggle's or slider's new value, a window shown or hidden. Scene builders and game
// components add handlers; a handler may add or remove handlers while the event runs (the
// change takes effect the next time the event is raised).
template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  // Adding and removing handlers. The id removes exactly the handler it was returned for.
  ListenerId AddListener(Handler handler) {
    const ListenerId id = nextId_++;
    listeners_.push_back({id, std::move(handler)});
    return id;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  // Calls every handler in the order they were added.
  void Invoke(Args... args) const {
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) {
      if (listener.handler) listener.handler(args...);
    }
  }

 private:
  struct Listener {
    ListenerId id;
    Handler handler;
  };

  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace anvil
