/*
 * Turns widget names and key codes into input for the running scene, noting each one before it is
 * delivered. Click, Drag and Scroll first look their widgets up through Live and return false,
 * with nothing noted or counted, when one is missing or inactive; Key has no such check. Play
 * sends a recorded event back through these same methods.
 */
#include "scenes/replay/PlayerInput.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameSession.h"

namespace anvil {

// The frame is held by reference: the caller's counter must outlive this object, and each input is
// stamped with the value it has at that moment.
PlayerInput::PlayerInput(GameSession& session, const std::uint64_t& frame, bool keep)
    : session_(session), frame_(frame), keep_(keep) {}

GameObject* PlayerInput::Live(const std::string& widget) const {
  GameObject* object = session_.gameScene().FindKept(widget);
  return object && object->activeInHierarchy() ? object : nullptr;
}

void PlayerInput::Keep(PlayerInputEvent event) {
  event.frame = frame_;
  lastClickCaught_ = false;
  ++count_;
  if (!keep_) return;
  // A name longer than the string's own room lives on the heap, with the allocator's header.
  constexpr std::size_t kAllocatorHeader = 16;
  for (const std::string* name : {&event.target, &event.onto}) {
    // A capacity up to 15 is taken as the string's inline room. A capacity of 30 adds 30 + 1 + 16
    // = 47 bytes, the one being for the terminator.
    if (name->capacity() > 15) nameBytes_ += name->capacity() + 1 + kAllocatorHeader;
  }
  given_.push_back(std::move(event));
}

std::size_t PlayerInput::keptBytes() const {
  // The list's room past its last entry is never touched, so it is not resident.
  return given_.size() * sizeof(PlayerInputEvent) + nameBytes_;
}

bool PlayerInput::Click(const std::string& widget) {
  GameObject* object = Live(widget);
  EventSystem* dispatch = EventSystem::For(session_.gameScene());
  if (!object || !dispatch) return false;
  PlayerInputEvent event;
  event.kind = PlayerInputEvent::Kind::kClick;
  event.target = widget;
  Keep(std::move(event));
  const GameObject* hit = dispatch->Click(*object);
  // Set after Keep, which clears the flag. Hitting nothing counts as caught too, and the click
  // still returns true because it was given.
  lastClickCaught_ = !hit || !hit->IsDescendantOf(object);
  return true;
}

bool PlayerInput::Drag(const std::string& from, const std::string& onto) {
  GameObject* start = Live(from);
  GameObject* end = Live(onto);
  EventSystem* dispatch = EventSystem::For(session_.gameScene());
  if (!start || !end || !dispatch) return false;
  PlayerInputEvent event;
  event.kind = PlayerInputEvent::Kind::kDrag;
  event.target = from;
  event.onto = onto;
  Keep(std::move(event));
  dispatch->DragTo(*start, *end);
  return true;
}

bool PlayerInput::Scroll(const std::string& widget, int notches) {
  GameObject* object = Live(widget);
  EventSystem* dispatch = EventSystem::For(session_.gameScene());
  // A turn of zero notches is refused before it is kept, as the replay reader refuses a scroll of
  // 0.
  if (!object || !dispatch || notches == 0) return false;
  PlayerInputEvent event;
  event.kind = PlayerInputEvent::Kind::kScroll;
  event.target = widget;
  event.notches = notches;
  Keep(std::move(event));
  dispatch->Scroll(dispatch->ScreenCenterOf(*object), {0.0f, static_cast<float>(notches)});
  return true;
}

void PlayerInput::Key(KeyCode key) {
  PlayerInputEvent event;
  event.kind = PlayerInputEvent::Kind::kKey;
  event.key = key;
  Keep(std::move(event));
  // A tap: down and up within the frame, as a quick press reads.
  session_.engine().input().PressKey(key);
  session_.engine().input().ReleaseKey(key);
}

// The event's own frame is not looked at here: the caller picks the moment, and Keep stamps the
// current frame.
Status PlayerInput::Play(const PlayerInputEvent& input) {
  switch (input.kind) {
    case PlayerInputEvent::Kind::kClick:
      if (!Click(input.target))
        return Status::Error("no live widget '" + input.target + "' to click");
      break;
    case PlayerInputEvent::Kind::kDrag:
      if (!Drag(input.target, input.onto))
        return Status::Error("no live widgets '" + input.target + "' and '" + input.onto +
                             "' to drag between");
      break;
    case PlayerInputEvent::Kind::kKey:
      Key(input.key);
      break;
    case PlayerInputEvent::Kind::kScroll:
      if (!Scroll(input.target, input.notches))
        return Status::Error("no live widget '" + input.target + "' to scroll over");
      break;
  }
  return Status::Ok();
}

}  // namespace anvil
