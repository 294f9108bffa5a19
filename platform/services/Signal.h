#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace anvil {

// A list of callbacks that an event calls in the order they connected. Services use it for
// events a component subscribes to when enabled and leaves when disabled (purchase results,
// a language change). A handler may connect or disconnect handlers while the event runs: one
// disconnected then is not called, one connected then waits for the next event.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;
  using ConnectionId = std::uint64_t;

  // Subscribing; the id leaves again with Disconnect (unknown ids are ignored).
  ConnectionId Connect(Handler handler) {
    const ConnectionId id = nextId_++;
    handlers_.emplace(id, std::move(handler));
    return id;
  }
  void Disconnect(ConnectionId id) { handlers_.erase(id); }
  std::size_t ConnectionCount() const { return handlers_.size(); }

  // Calling every handler.
  void Emit(Args... args) const {
    std::vector<ConnectionId> ids;
    ids.reserve(handlers_.size());
    for (const auto& entry : handlers_) {
      ids.push_back(entry.first);
    }
    for (const ConnectionId id : ids) {
      const auto it = handlers_.find(id);
      if (it != handlers_.end()) {
        const Handler handler = it->second;  // survives a disconnect from inside itself
        handler(args...);
      }
    }
  }

 private:
  std::map<ConnectionId, Handler> handlers_;
  ConnectionId nextId_ = 1;
};

}  // namespace anvil
