/*
 * Lays out, paints and answers the items of an `OverlayQueue`, working in logical 1280×720
 * coordinates. Drawing walks the queue from front to back while input goes to the modal item
 * nearest the back, so of several panels the one painted last is the one that answers. A press is
 * remembered as a button index plus an item id, and becomes an answer only when the release
 * matches both. Without a queue nothing is drawn and no event is taken.
 */
#include "app/OverlayLayer.h"

#include <cmath>

#include "app/Renderer.h"
#include "app/TextRenderer.h"
#include "platform/services/OverlayQueue.h"

namespace anvil {

namespace {

constexpr float kPanelWidth = 600.0f;
constexpr float kPanelHeight = 300.0f;
constexpr float kButtonWidth = 170.0f;
constexpr float kButtonHeight = 56.0f;
constexpr float kButtonGap = 24.0f;
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kPanel{0.16f, 0.12f, 0.09f, 0.97f};
constexpr Color kPanelEdge{0.78f, 0.60f, 0.32f, 1.0f};
constexpr Color kButton{0.47f, 0.31f, 0.16f, 1.0f};
constexpr Color kButtonHover{0.58f, 0.40f, 0.21f, 1.0f};
constexpr Color kButtonPressed{0.34f, 0.22f, 0.11f, 1.0f};
constexpr Color kTitle{1.0f, 0.86f, 0.55f, 1.0f};
constexpr Color kToast{0.08f, 0.07f, 0.06f, 0.88f};

bool IsModal(const OverlayItem& item) { return item.kind != OverlayKind::Toast; }

// Text is rasterized at output size but placed in logical units: at scale 1.5 a size of 22 becomes
// 33 pixels, and a block 300 pixels wide is laid out 200 units wide. Dividing by the scale is what
// keeps the texture at its own size once the renderer scales it up again.
void DrawTextIn(DrawContext& context, const std::string& text, const Rect& rect, int size,
                bool bold, const Color& color, bool centreVertically) {
  if (text.empty()) return;
  const float scale = context.renderer.pixelScale();
  TextStyle style;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
  style.weight = bold ? FontLibrary::Weight::Bold : FontLibrary::Weight::Regular;
  style.color = color;
  style.wrapWidth = static_cast<int>(std::lround(rect.width * scale));
  style.align = TextStyle::Align::Center;
  const auto& block = context.text.Render(text, style);
  if (!block.texture) return;
  const Vector2 shown{static_cast<float>(block.width) / scale,
                      static_cast<float>(block.height) / scale};
  const float y = centreVertically ? rect.y + (rect.height - shown.y) * 0.5f : rect.y;
  context.renderer.DrawTexture(block.texture,
                               {rect.x + (rect.width - shown.x) * 0.5f, y, shown.x, shown.y},
                               Color::White());
}

}  // namespace

Rect OverlayLayer::PanelRect(std::size_t) {
  return {(1280.0f - kPanelWidth) * 0.5f, (720.0f - kPanelHeight) * 0.5f, kPanelWidth,
          kPanelHeight};
}

// The row is centred in the panel, 24 above its lower edge. Two buttons take 2·170 + 24 = 364 of
// the panel's 600, so they start at x 340 + 118 = 458 and 652, both at y 430.
Rect OverlayLayer::ButtonRect(std::size_t index, std::size_t count) {
  const Rect panel = PanelRect(count);
  const float total = static_cast<float>(count) * kButtonWidth +
                      static_cast<float>(count > 0 ? count - 1 : 0) * kButtonGap;
  const float left = panel.x + (panel.width - total) * 0.5f;
  return {left + static_cast<float>(index) * (kButtonWidth + kButtonGap),
          panel.y + panel.height - kButtonHeight - 24.0f, kButtonWidth, kButtonHeight};
}

// Toasts stack upwards from y 600 in steps of 64: the second is at 536, which leaves 12 between
// boxes 52 high.
Rect OverlayLayer::ToastRect(std::size_t stackIndex) {
  return {340.0f, 600.0f - static_cast<float>(stackIndex) * 64.0f, 600.0f, 52.0f};
}

// The result points into the queue's own items, so it must not be used once `Close` has changed
// them.
const OverlayItem* OverlayLayer::NewestModal() const {
  if (!queue_) return nullptr;
  const auto& items = queue_->Items();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (IsModal(*it)) return &*it;
  }
  return nullptr;
}

bool OverlayLayer::ModalShown() const { return NewestModal() != nullptr; }

std::optional<std::size_t> OverlayLayer::ButtonAt(Vector2 logical) const {
  const OverlayItem* item = NewestModal();
  if (!item) return std::nullopt;
  for (std::size_t i = 0; i < item->buttons.size(); ++i) {
    if (ButtonRect(i, item->buttons.size()).Contains(logical)) return i;
  }
  return std::nullopt;
}

std::optional<Vector2> OverlayLayer::ButtonCentre(std::size_t index) const {
  const OverlayItem* item = NewestModal();
  if (!item || index >= item->buttons.size()) return std::nullopt;
  return ButtonRect(index, item->buttons.size()).Center();
}

bool OverlayLayer::HandlePointer(Phase phase, Vector2 logical) {
  // Kept even when no modal is shown, so that a panel opening under a resting pointer already has
  // its hover position.
  pointer_ = logical;
  const OverlayItem* item = NewestModal();
  if (!item) {
    pressedButton_.reset();
    return false;
  }
  if (phase == Phase::Down) {
    pressedButton_ = ButtonAt(logical);
    // The index alone is not enough: if another dialog comes up between press and release, its
    // button may have the same index. The id keeps that release from answering it.
    pressedItem_ = item->id;
  } else if (phase == Phase::Up) {
    const auto released = ButtonAt(logical);
    if (pressedButton_ && released == pressedButton_ && pressedItem_ == item->id) {
      // Copied out first, because closing the item can invalidate `item`. The press is cleared
      // before the call too, so nothing reached through `Close` finds it still pending.
      const OverlayId id = item->id;
      const int button = static_cast<int>(*released);
      pressedButton_.reset();
      queue_->Close(id, button);
    }
    pressedButton_.reset();
  }
  return true;
}

bool OverlayLayer::HandleBackKey() {
  const OverlayItem* item = NewestModal();
  if (!item) return false;
  queue_->Close(item->id, OverlayQueue::kDismissed);
  return true;
}

void OverlayLayer::Advance(float realSeconds) {
  if (queue_) queue_->AdvanceToasts(realSeconds);
}

void OverlayLayer::Draw(DrawContext& context) {
  if (!queue_) return;
  // Toasts are counted apart from modals, so a dialog between two of them leaves no gap in the
  // stack.
  std::size_t toasts = 0;
  for (const OverlayItem& item : queue_->Items()) {
    if (IsModal(item)) {
      DrawModal(item, context);
    } else {
      DrawToast(item, toasts++, context);
    }
  }
}

void OverlayLayer::DrawModal(const OverlayItem& item, DrawContext& context) const {
  Renderer& renderer = context.renderer;
  // Each modal dims everything painted so far, including an older panel beneath it.
  renderer.FillRect({0.0f, 0.0f, 1280.0f, 720.0f}, kDim);
  const Rect panel = PanelRect(item.buttons.size());
  renderer.FillRect(panel, kPanel);
  renderer.OutlineRect(panel, kPanelEdge, 3.0f);
  DrawTextIn(context, item.title, {panel.x + 24.0f, panel.y + 20.0f, panel.width - 48.0f, 40.0f},
             28, true, kTitle, true);
  DrawTextIn(context, item.message,
             {panel.x + 32.0f, panel.y + 76.0f, panel.width - 64.0f, panel.height - 180.0f}, 22,
             false, Color::White(), false);
  // Only the newest modal reacts to the pointer; an older panel showing behind it keeps its plain
  // button colour.
  const bool isNewest = &item == NewestModal();
  for (std::size_t i = 0; i < item.buttons.size(); ++i) {
    const Rect button = ButtonRect(i, item.buttons.size());
    const bool over = isNewest && button.Contains(pointer_);
    const bool pressed = over && pressedButton_ == i && pressedItem_ == item.id;
    renderer.FillRect(button, pressed ? kButtonPressed : over ? kButtonHover : kButton);
    renderer.OutlineRect(button, kPanelEdge, 2.0f);
    DrawTextIn(context, item.buttons[i], button, 22, true, Color::White(), true);
  }
}

void OverlayLayer::DrawToast(const OverlayItem& item, std::size_t stackIndex,
                             DrawContext& context) const {
  const Rect box = ToastRect(stackIndex);
  // The box is at full strength until its last 0.3 seconds, then fades evenly: with 0.15 left its
  // alpha is halved from 0.88 to 0.44.
  const float fade = std::clamp(item.secondsLeft / 0.3f, 0.0f, 1.0f);
  context.renderer.FillRect(box, {kToast.r, kToast.g, kToast.b, kToast.a * fade});
  DrawTextIn(context, item.message.empty() ? item.title : item.message, box, 20, false,
             Color::White(), true);
}

}  // namespace anvil
