/*
 * Holds the overlays on screen and, at the same index in a second list, the handler of each. The
 * Show methods append through Add, Close takes an item out and posts its handler, and Advance runs
 * the clocks down and drops expired toasts. Adding or removing must touch both lists alike, or an
 * answer would reach another overlay's handler.
 */
#include "platform/services/OverlayQueue.h"

#include <algorithm>

namespace anvil {

OverlayId OverlayQueue::Show(OverlayKind kind, std::string title, std::string message,
                             std::vector<std::string> buttons, ClosedHandler onClosed) {
  return Add({0, kind, std::move(title), std::move(message), std::move(buttons), 0.0f, {}},
             std::move(onClosed));
}

OverlayId OverlayQueue::ShowCountdown(OverlayKind kind, std::string title, std::string message,
                                      std::vector<std::string> buttons, float seconds,
                                      std::string waitingLabel, ClosedHandler onClosed) {
  return Add({0, kind, std::move(title), std::move(message), std::move(buttons),
              std::max(0.0f, seconds), std::move(waitingLabel)},
             std::move(onClosed));
}

OverlayId OverlayQueue::ShowToast(std::string text, float seconds) {
  // The empty handler keeps the two lists the same length.
  return Add({0, OverlayKind::Toast, "", std::move(text), {}, seconds, {}}, nullptr);
}

OverlayId OverlayQueue::Add(OverlayItem item, ClosedHandler onClosed) {
  // Ids start at 1 and replace the 0 passed in by the callers, so 0 never names an item.
  item.id = nextId_++;
  items_.push_back(std::move(item));
  handlers_.push_back(std::move(onClosed));
  return items_.back().id;
}

// The pointer leads into the list, so it must not be kept across a call that adds or removes
// items.
const OverlayItem* OverlayQueue::Find(OverlayId id) const {
  const auto it = std::find_if(items_.begin(), items_.end(),
                               [id](const OverlayItem& item) { return item.id == id; });
  return it == items_.end() ? nullptr : &*it;
}

// New items are appended, so searching from the back meets the newest first.
const OverlayItem* OverlayQueue::Newest(OverlayKind kind) const {
  const auto it = std::find_if(items_.rbegin(), items_.rend(),
                               [kind](const OverlayItem& item) { return item.kind == kind; });
  return it == items_.rend() ? nullptr : &*it;
}

Status OverlayQueue::Close(OverlayId id, int button) {
  const auto it = std::find_if(items_.begin(), items_.end(),
                               [id](const OverlayItem& item) { return item.id == id; });
  if (it == items_.end()) {
    return Status::Error("no overlay " + std::to_string(id) + " is shown");
  }
  if (it->kind == OverlayKind::Toast) {
    return Status::Error("a toast closes by itself");
  }
  const auto buttonCount = static_cast<int>(it->buttons.size());
  if (button != kDismissed && (button < 0 || button >= buttonCount)) {
    return Status::Error("overlay '" + it->title + "' has no button " + std::to_string(button));
  }
  // With 3 seconds left, button 1 closes the item at once, while button 0 and a dismissal are
  // refused until the count reaches 0.
  if (it->secondsLeft > 0.0f && (button == 0 || button == kDismissed)) {
    return Status::Error("overlay '" + it->title + "' is still counting down");
  }
  // The index and the handler are taken before erasing, which invalidates the iterator.
  const auto index = static_cast<std::size_t>(it - items_.begin());
  ClosedHandler handler = std::move(handlers_[index]);
  items_.erase(it);
  handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(index));
  if (handler) {
    completions_.Post([handler = std::move(handler), button] { handler(button); });
  }
  return Status::Ok();
}

void OverlayQueue::Advance(float seconds) {
  for (std::size_t i = 0; i < items_.size();) {
    OverlayItem& item = items_[i];
    if (item.kind != OverlayKind::Toast) {
      item.secondsLeft = std::max(0.0f, item.secondsLeft - seconds);
    } else {
      item.secondsLeft -= seconds;
      if (item.secondsLeft <= 0.0f) {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
        // The next item has moved into slot i, so i must not advance or that item would miss this
        // step.
        continue;
      }
    }
    ++i;
  }
}

}  // namespace anvil
