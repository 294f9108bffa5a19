#include "app/FrameDamage.h"

#include <algorithm>

#include "app/PixelRects.h"

namespace anvil {

namespace {

// Covers smaller than this hide too little to be worth asking about.
constexpr int kLeastCover = 32 * 32;

}  // namespace

void FrameDamage::CoversOf(const std::vector<DrawCommand>& frame, Covers& covers) {
  covers.clear();
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const SDL_Rect& c = frame[i].covers;
    if (c.w * c.h >= kLeastCover) covers.emplace_back(i, c);
  }
}

// Cuts from `rect` what the covers hide: all of it, or an end a cover reaches across the whole
// of. True when nothing is left.
bool FrameDamage::Hidden(SDL_Rect& rect, const std::vector<SDL_Rect>& covers) {
  for (const SDL_Rect& c : covers) {
    if (c.x >= rect.x + rect.w || c.x + c.w <= rect.x || c.y >= rect.y + rect.h ||
        c.y + c.h <= rect.y) {
      continue;
    }
    const bool rows = c.y <= rect.y && c.y + c.h >= rect.y + rect.h;
    const bool columns = c.x <= rect.x && c.x + c.w >= rect.x + rect.w;
    if (rows && columns) return true;
    if (rows && c.x <= rect.x) {
      const int right = rect.x + rect.w;
      rect.x = c.x + c.w;
      rect.w = right - rect.x;
    } else if (rows && c.x + c.w >= rect.x + rect.w) {
      rect.w = c.x - rect.x;
    } else if (columns && c.y <= rect.y) {
      const int bottom = rect.y + rect.h;
      rect.y = c.y + c.h;
      rect.h = bottom - rect.y;
    } else if (columns && c.y + c.h >= rect.y + rect.h) {
      rect.h = c.y - rect.y;
    }
  }
  return false;
}

// Marks what the `index`th command of `frame` can change and no later command hides.
void FrameDamage::MarkVisible(const std::vector<DrawCommand>& frame, const Covers& covers,
                              std::size_t index) {
  const std::size_t first = marked_.size();
  frame[index].Mark(marked_);
  if (marked_.size() == first) return;
  // Only the covers drawn later that reach the command can hide any of its marks.
  hiding_.clear();
  const SDL_Rect& bounds = frame[index].bounds;
  for (auto it = std::upper_bound(covers.begin(), covers.end(), index,
                                  [](std::size_t i, const auto&cover) { return i < cover.first; });
       it != covers.end(); ++it) {
    if (PixelRects::Meet(it->second, bounds)) hiding_.push_back(it->second);
  }
  if (hiding_.empty()) return;
  for (std::size_t m = first; m < marked_.size();) {
    if (Hidden(marked_[m], hiding_)) {
      marked_[m] = marked_.back();
      marked_.pop_back();
    } else {
      ++m;
    }
  }
}

const std::vector<SDL_Rect>& FrameDamage::Between(const std::vector<DrawCommand>& before,
                                                  const std::vector<DrawCommand>& now) {
  // Most frames repeat most of the last one in order: walk the common start first, and index
  // the old frame only if something differs.
  std::size_t next = 0;  // old commands before this one are matched or marked
  std::size_t current = 0;
  while (next < before.size() && current < now.size() && before[next].SameAs(now[current])) {
    ++next;
    ++current;
  }
  // And the common end: the interface drawn over a changing street is mostly the same.
  std::size_t beforeEnd = before.size();
  std::size_t nowEnd = now.size();
  while (beforeEnd > next && nowEnd > current && before[beforeEnd - 1].SameAs(now[nowEnd - 1])) {
    --beforeEnd;
    --nowEnd;
  }
  marked_.clear();
  if (current == nowEnd && next == beforeEnd) return Spans(marked_);
  // A changed pixel that an unchanged opaque command drawn later paints over shows no change;
  // a changed opaque command marks what it covers itself.
  CoversOf(before, coversBefore_);
  CoversOf(now, coversNow_);
  if (current < nowEnd) {
    // Where each hash occurs in the rest of the old frame's middle, in order.
    positions_.clear();
    for (std::size_t i = next; i < beforeEnd; ++i) positions_.emplace_back(before[i].hash, i);
    std::sort(positions_.begin(), positions_.end());
    for (; current < nowEnd; ++current) {
      const DrawCommand& command = now[current];
      std::size_t match = beforeEnd;
      for (auto it = std::lower_bound(positions_.begin(), positions_.end(),
                                      std::pair{command.hash, next});
           it != positions_.end() && it->first == command.hash; ++it) {
        if (it->second >= next && before[it->second].SameAs(command)) {
          match = it->second;
          break;
        }
      }
      if (match == beforeEnd) {
        MarkVisible(now, coversNow_, current);
        continue;
      }
      for (; next < match; ++next) MarkVisible(before, coversBefore_, next);
      next = match + 1;
    }
  }
  for (; next < beforeEnd; ++next) MarkVisible(before, coversBefore_, next);
  return Spans(marked_);
}

const std::vector<SDL_Rect>& FrameDamage::Spans(const std::vector<SDL_Rect>& marked) {
  // Each marked rectangle gives a piece to every band it reaches.
  pieces_.clear();
  for (const SDL_Rect& r : marked) {
    if (r.w <= 0 || r.h <= 0) continue;
    const int bottom = r.y + r.h;
    for (int band = r.y / kBandRows; band * kBandRows < bottom; ++band) {
      const int top = std::max(r.y, band * kBandRows);
      pieces_.push_back({band, r.x, r.x + r.w, top, std::min(bottom, (band + 1) * kBandRows)});
    }
  }
  std::sort(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) {
    return a.band != b.band ? a.band < b.band : a.left < b.left;
  });
  // Within a band, pieces whose columns overlap or touch join into one span.
  spans_.clear();
  for (std::size_t i = 0; i < pieces_.size();) {
    Piece span = pieces_[i];
    for (++i; i < pieces_.size() && pieces_[i].band == span.band && pieces_[i].left <= span.right;
         ++i) {
      const Piece& next = pieces_[i];
      span.right = std::max(span.right, next.right);
      span.top = std::min(span.top, next.top);
      span.bottom = std::max(span.bottom, next.bottom);
    }
    spans_.push_back({span.left, span.top, span.right - span.left, span.bottom - span.top});
  }
  return spans_;
}

long long FrameDamage::Area(const std::vector<SDL_Rect>& rects) {
  long long area = 0;
  for (const SDL_Rect& r : rects) area += static_cast<long long>(r.w) * r.h;
  return area;
}

}  // namespace anvil
