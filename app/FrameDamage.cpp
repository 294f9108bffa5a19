#include "app/FrameDamage.h"

#include <algorithm>
#include <unordered_map>

namespace anvil {

namespace {

// More changed commands than this are not worth sorting into separate repaints.
constexpr std::size_t kMostRects = 64;

bool OverlapOrTouch(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  SDL_UnionRect(&a, &b, &both);
  return both;
}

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
        marked.push_back(command.bounds);
        continue;
      }
      for (; next < match; ++next) marked.push_back(before[next].bounds);
      next = match + 1;
    }
  }
  for (; next < before.size(); ++next) marked.push_back(before[next].bounds);
  if (marked.size() > kMostRects) {
    // A frame that changed nearly everywhere: one box round it all.
    SDL_Rect all = marked.front();
    for (const SDL_Rect& r : marked) all = Union(all, r);
    return {all};
  }
  return Merge(std::move(marked));
}

std::vector<SDL_Rect> FrameDamage::Merge(std::vector<SDL_Rect> rects) {
  std::erase_if(rects, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        if (OverlapOrTouch(rects[i], rects[j])) {
          rects[i] = Union(rects[i], rects[j]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
  }
  return rects;
}

long long FrameDamage::Area(const std::vector<SDL_Rect>& rects) {
  long long area = 0;
  for (const SDL_Rect& r : rects) area += static_cast<long long>(r.w) * r.h;
  return area;
}

}  // namespace anvil
