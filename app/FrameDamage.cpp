#include "app/FrameDamage.h"

#include <algorithm>
#include <unordered_map>

namespace anvil {

namespace {

// A band's marked columns, with the rows they reach.
struct Piece {
  int left;
  int right;  // one past
  int top;
  int bottom;  // one past
};

}  // namespace

std::vector<SDL_Rect> FrameDamage::Between(const std::vector<DrawCommand>& before,
                                           const std::vector<DrawCommand>& now) {
  // Most frames repeat most of the last one in order: walk the common start first, and index
  // the old frame only if something differs.
  std::size_t next = 0;  // old commands before this one are matched or marked
  std::size_t current = 0;
  while (next < before.size() && current < now.size() && before[next].SameAs(now[current])) {
    ++next;
    ++current;
  }
  std::vector<SDL_Rect> marked;
  if (current < now.size()) {
    // Where each hash occurs in the rest of the old frame, in order.
    std::unordered_map<std::size_t, std::vector<std::size_t>> positions;
    positions.reserve(before.size() - next);
    for (std::size_t i = next; i < before.size(); ++i) positions[before[i].hash].push_back(i);
    for (; current < now.size(); ++current) {
      const DrawCommand& command = now[current];
      std::size_t match = before.size();
      if (const auto found = positions.find(command.hash); found != positions.end()) {
        const std::vector<std::size_t>& at = found->second;
        for (auto it = std::lower_bound(at.begin(), at.end(), next); it != at.end(); ++it) {
          if (before[*it].SameAs(command)) {
            match = *it;
            break;
          }
        }
      }
      if (match == before.size()) {
        command.Mark(marked);
        continue;
      }
      for (; next < match; ++next) before[next].Mark(marked);
      next = match + 1;
    }
  }
  for (; next < before.size(); ++next) before[next].Mark(marked);
  return Spans(marked);
}

std::vector<SDL_Rect> FrameDamage::Spans(const std::vector<SDL_Rect>& marked) {
  // Each marked rectangle gives a piece to every band it reaches.
  std::vector<std::pair<int, Piece>> pieces;  // band, piece
  pieces.reserve(marked.size() * 2);
  for (const SDL_Rect& r : marked) {
    if (r.w <= 0 || r.h <= 0) continue;
    const int bottom = r.y + r.h;
    for (int band = r.y / kBandRows; band * kBandRows < bottom; ++band) {
      const int top = std::max(r.y, band * kBandRows);
      pieces.push_back({band, {r.x, r.x + r.w, top, std::min(bottom, (band + 1) * kBandRows)}});
    }
  }
  std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second.left < b.second.left;
  });
  // Within a band, pieces whose columns overlap or touch join into one span.
  std::vector<SDL_Rect> spans;
  for (std::size_t i = 0; i < pieces.size();) {
    const int band = pieces[i].first;
    Piece span = pieces[i].second;
    for (++i; i < pieces.size() && pieces[i].first == band && pieces[i].second.left <= span.right; ++i) {
      const Piece& next = pieces[i].second;
      span.right = std::max(span.right, next.right);
      span.top = std::min(span.top, next.top);
      span.bottom = std::max(span.bottom, next.bottom);
    }
    spans.push_back({span.left, span.top, span.right - span.left, span.bottom - span.top});
  }
  return spans;
}

long long FrameDamage::Area(const std::vector<SDL_Rect>& rects) {
  long long area = 0;
  for (const SDL_Rect& r : rects) area += static_cast<long long>(r.w) * r.h;
  return area;
}

}  // namespace anvil
