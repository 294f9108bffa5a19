/*
 * Collects styled lines, estimates how tall they will be, and places the box beside an anchor
 * rectangle. Callers fill the lines and set the anchor first, because Show computes the rectangle
 * once and writes it to the object's transform. Lines or an anchor changed later move nothing
 * until Show runs again. Heights come from font sizes and character counts, not from measured
 * glyphs.
 */
#include "platform/ui/TooltipBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichTextParser.h"

namespace anvil {

namespace {

// An average glyph is a little over half as wide as the font is high.
constexpr float kGlyphWidthPerFontSize = 0.55f;
constexpr float kLineSpacing = 1.3f;

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx), so a two-byte letter
// such as an accented e counts once.
std::size_t CountCharacters(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

TooltipBox::TooltipBox() {
  styles.emplace(std::string(kDefaultStyle), TooltipStyle{16, Color::White(), false});
  styles.emplace(std::string(kTitleStyle), TooltipStyle{20, Color::White(), true});
  styles.emplace("ItemAttribute", TooltipStyle{16, {0.85f, 0.82f, 0.75f, 1.0f}, false});
  styles.emplace("ItemStat", TooltipStyle{16, {0.55f, 0.9f, 0.55f, 1.0f}, false});
  styles.emplace("ItemDescription", TooltipStyle{15, {1.0f, 0.82f, 0.0f, 1.0f}, false});
}

// Falls back from the named style to the default, then to a member, so the returned reference
// never points at a temporary.
const TooltipStyle& TooltipBox::StyleOf(std::string_view name) const {
  if (auto found = styles.find(name); found != styles.end()) return found->second;
  if (auto fallback = styles.find(kDefaultStyle); fallback != styles.end()) return fallback->second;
  return builtInStyle_;
}

void TooltipBox::Clear() { lines_.clear(); }

// Appends like the other adders, so a title appears first only when it is added right after Clear.
void TooltipBox::SetTitle(std::string title, std::string style) {
  lines_.push_back({TooltipLine::Kind::Title, std::move(title), {}, std::move(style)});
}

void TooltipBox::AddSpacer() { lines_.push_back({TooltipLine::Kind::Spacer, {}, {}, {}}); }

void TooltipBox::AddLine(std::string text, std::string style) {
  lines_.push_back({TooltipLine::Kind::Text, std::move(text), {}, std::move(style)});
}

void TooltipBox::AddColumnLine(std::string left, std::string right, std::string style) {
  lines_.push_back(
      {TooltipLine::Kind::Columns, std::move(left), std::move(right), std::move(style)});
}

void TooltipBox::AnchorTo(const Rect& target) { anchor_ = target; }

void TooltipBox::Show() {
  GameObject& box = gameObject();
  const Rect rect = Layout();
  box.transform.size = {rect.width, rect.height};
  // With a zero pivot, the object's position is the corner that Layout returns as x and y.
  box.transform.pivot = {0.0f, 0.0f};
  box.transform.localScale = Vector3::One();
  box.SetWorldPosition({rect.x, rect.y, box.WorldPosition().z});
  box.SetAsLastSibling();
  box.SetActive(true);
}

void TooltipBox::Hide() { gameObject().SetActive(false); }

bool TooltipBox::IsShown() const { return gameObject().activeInHierarchy(); }

Rect TooltipBox::BoxRect() const { return gameObject().WorldRect(); }

float TooltipBox::ContentHeight() const {
  float height = 0.0f;
  for (const TooltipLine& line : lines_) height += LineHeight(line);
  return height;
}

// Estimates wrapped rows from the text without its tags. At font size 16 and the default width and
// padding, 30 characters take 30 * 8.8 = 264 units against an inner width of 256, so two rows of
// 20.8 give 41.6. Empty text still takes one row.
float TooltipBox::LineHeight(const TooltipLine& line) const {
  if (line.kind == TooltipLine::Kind::Spacer) return spacerHeight;
  const TooltipStyle& style = StyleOf(line.style);
  const float lineHeight = static_cast<float>(style.fontSize) * kLineSpacing;
  if (line.kind == TooltipLine::Kind::Columns) return lineHeight;
  // Plain lines wrap at the box's inner width.
  const float inner = std::max(1.0f, width - 2.0f * padding);
  const float glyph = static_cast<float>(style.fontSize) * kGlyphWidthPerFontSize;
  const float textWidth =
      static_cast<float>(CountCharacters(RichTextParser::PlainText(line.text))) * glyph;
  const float rows = std::max(1.0f, std::ceil(textWidth / inner));
  return rows * lineHeight;
}

Rect TooltipBox::Layout() const {
  const Vector2 screen = Canvas::kScreenSize;
  // Capping the size at the screen keeps the upper bounds of the clamps below from going negative.
  const float boxWidth = std::min(width, screen.x);
  const float boxHeight = std::min(ContentHeight() + 2.0f * padding, screen.y);
  float x = anchor_.x + anchor_.width + gap;
  // No room on the right: an anchor at x 900 with gap 6 and box width 280 puts the box at 614.
  if (x + boxWidth > screen.x) x = anchor_.x - gap - boxWidth;
  x = std::clamp(x, 0.0f, screen.x - boxWidth);
  const float y = std::clamp(anchor_.y, 0.0f, screen.y - boxHeight);
  return {x, y, boxWidth, boxHeight};
}

}  // namespace anvil
