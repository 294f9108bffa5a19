#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/OverlayItem.h"
#include "platform/services/ServiceQueue.h"
#include "platform/storage/Status.h"

namespace anvil {

// Everything the local services show on screen — dialogs, toasts, ads, purchase
// confirmations, the rating prompt, the saved-game picker — waits here. The front end draws
// the items and, when the player presses a button, calls Close; tests do the same without a
// window. The item's completion then goes through the service queue.
class OverlayQueue {
 public:
  // The "button" of an overlay closed without pressing one (Escape, clicking outside).
  static constexpr int kDismissed = -1;

  using ClosedHandler = std::function<void(int button)>;

  explicit OverlayQueue(ServiceQueue& completions) : completions_(completions) {}

  // Showing. `onClosed` receives the index of the pressed button or kDismissed.
  OverlayId Show(OverlayKind kind, std::string title, std::string message,
                 std::vector<std::string> buttons, ClosedHandler onClosed);
  OverlayId ShowToast(std::string text, float seconds);
  // An item whose first button (and closing without one) waits `seconds` first, the way an ad
  // plays its time before it can be closed; the other buttons can be pressed at once.
  // `waitingLabel` is what the first button says meanwhile ("{seconds}" is filled in).
  OverlayId ShowCountdown(OverlayKind kind, std::string title, std::string message,
                          std::vector<std::string> buttons, float seconds, std::string waitingLabel,
                          ClosedHandler onClosed);

  // What is on screen, oldest first.
  const std::vector<OverlayItem>& Items() const { return items_; }
  const OverlayItem* Find(OverlayId id) const;
  // The newest item of a kind, if one is shown.
  const OverlayItem* Newest(OverlayKind kind) const;
  bool IsShowing(OverlayKind kind) const { return Newest(kind) != nullptr; }

  // The player's answer: removes the item and posts its completion. An unknown id, a toast, a
  // button the item does not have or a first button still counting down is an error and
  // changes nothing.
  Status Close(OverlayId id, int button);

  // Time passing for toasts and countdowns (the front end calls it every frame with the real
  // frame time: an ad plays its time while the game stands paused behind it).
  void Advance(float seconds);

 private:
  OverlayId Add(OverlayItem item, ClosedHandler onClosed);

  ServiceQueue& completions_;
  std::vector<OverlayItem> items_;
  std::vector<ClosedHandler> handlers_;  // parallel to items_
  OverlayId nextId_ = 1;
};

}  // namespace anvil
