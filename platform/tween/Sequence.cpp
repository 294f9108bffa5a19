/*
 * Plays a list of timed entries, each a tween or a callback, by moving a playhead over them.
 * Building calls go through PlaceEntry, which keeps the list sorted by start, except for the
 * intervals, which only shift times. During play, ApplyLoop turns the loop's time into a playhead
 * position and MoveTo walks there, forward or backward, halting at the stops TimesBetween lists.
 * Building must be finished before the first play, since Buildable refuses a touched or killed
 * sequence.
 */
#include "platform/tween/Sequence.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace anvil {

Sequence::Sequence() { options.ease = Ease::Linear; }

bool Sequence::Buildable() const {
  if (killed() || touched()) {
    spdlog::warn("a tween sequence can only be built before it first plays");
    return false;
  }
  return true;
}

bool Sequence::CanTake(const std::shared_ptr<Tween>& tween) const {
  if (!Buildable()) return false;
  if (!tween || tween->killed()) {
    spdlog::warn("a tween sequence was given a tween that no longer exists");
    return false;
  }
  if (tween->nested() || tween->touched()) {
    spdlog::warn("a tween sequence takes only tweens that have not started and are in no other");
    return false;
  }
  // An outermost sequence is not nested and so passes the check above; walking up the parents
  // keeps it from being placed inside its own contents.
  for (const Tween* outer = this; outer; outer = outer->parent()) {
    if (outer == tween.get()) {
      spdlog::warn("a tween sequence cannot contain itself");
      return false;
    }
  }
  return true;
}

bool Sequence::Append(const std::shared_ptr<Tween>& tween) { return Place(duration_, tween); }

// Starts together with whatever was placed last. After appending 2 s and then 1 s, a joined 4 s
// tween starts at 2 and stretches the duration from 3 to 6.
bool Sequence::Join(const std::shared_ptr<Tween>& tween) { return Place(lastStart_, tween); }

bool Sequence::Insert(double at, const std::shared_ptr<Tween>& tween) {
  return Place(std::max(at, 0.0), tween);
}

bool Sequence::Place(double at, const std::shared_ptr<Tween>& tween) {
  if (!CanTake(tween)) return false;
  // An endless tween has no finite length to store in the entry, so the loop count must be settled
  // before FullDuration is read.
  if (tween->options.loops < 0) {
    spdlog::warn("a tween inside a sequence cannot loop without end; it plays once");
    tween->options.loops = 1;
  }
  tween->parent_ = this;
  Entry entry;
  entry.at = at;
  entry.length = tween->FullDuration();
  entry.tween = tween;
  PlaceEntry(std::move(entry));
  return true;
}

bool Sequence::AppendInterval(double seconds) {
  if (!Buildable()) return false;
  // The gap counts as the last thing placed: a Join right after it starts where the gap begins, an
  // Append where it ends.
  lastStart_ = duration_;
  duration_ += std::max(seconds, 0.0);
  return true;
}

bool Sequence::PrependInterval(double seconds) {
  if (!Buildable()) return false;
  seconds = std::max(seconds, 0.0);
  // Shifting every entry by the same amount keeps the list sorted.
  for (Entry& entry : entries_) entry.at += seconds;
  duration_ += seconds;
  lastStart_ += seconds;
  return true;
}

bool Sequence::AppendCallback(Callback callback) {
  return InsertCallback(duration_, std::move(callback));
}

bool Sequence::InsertCallback(double at, Callback callback) {
  if (!Buildable()) return false;
  Entry entry;
  entry.at = std::max(at, 0.0);
  entry.callback = std::move(callback);
  PlaceEntry(std::move(entry));
  return true;
}

void Sequence::PlaceEntry(Entry entry) {
  lastStart_ = entry.at;
  duration_ = std::max(duration_, entry.at + entry.length);
  // upper_bound puts an entry after those with the same start, so ties play in the order of
  // placement.
  const auto after =
      std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                       [](double at, const Entry& placed) { return at < placed.at; });
  entries_.insert(after, std::move(entry));
}

// Killed entries stay in the list and keep their time, so the rest of the timeline does not move
// up.
void Sequence::KillTweensOf(const void* target) {
  for (Entry& entry : entries_) {
    if (!entry.tween || entry.tween->killed()) continue;
    if (entry.tween->options.target == target) {
      entry.tween->Kill(false);
    } else if (auto* inner = dynamic_cast<Sequence*>(entry.tween.get())) {
      inner->KillTweensOf(target);
    }
  }
}

bool Sequence::HasTweensOf(const void* target) const {
  return std::any_of(entries_.begin(), entries_.end(), [target](const Entry& entry) {
    if (!entry.tween || entry.tween->killed()) return false;
    if (entry.tween->options.target == target) return true;
    const auto* inner = dynamic_cast<const Sequence*>(entry.tween.get());
    return inner && inner->HasTweensOf(target);
  });
}

void Sequence::ApplyLoop(int loop, double cycleTime, bool silent) {
  double time = cycleTime;
  // Odd loops run mirrored: with a duration of 5, a cycle time of 1 becomes 4.
  if (options.loopType == LoopType::Yoyo && loop % 2 == 1) time = duration_ - cycleTime;
  if (time <= 0.0 || duration_ <= 0.0) {
    time = 0.0;
  } else if (time >= duration_) {
    time = duration_;
  } else if (options.ease != Ease::Linear) {
    const float progress = static_cast<float>(time / duration_);
    // The ease may overshoot, so its result is held inside the timeline. The exact ends skip this
    // step and suffer no rounding through float.
    time = std::clamp(static_cast<double>(EaseValue(options.ease, progress)) * duration_, 0.0,
                      duration_);
  }
  MoveTo(time, silent);
}

void Sequence::BeginLoop(int /*loop*/) {
  // A yoyo sequence turns round where it is; the other kinds rewind for the next pass.
  if (options.loopType != LoopType::Yoyo) MoveTo(0.0, true);
}

void Sequence::KillContents() {
  for (Entry& entry : entries_) {
    if (entry.tween && !entry.tween->killed()) entry.tween->Kill(false);
  }
}

// Lists the stops in travel order, ending with `to`. With tweens at 0 to 2 and 2 to 3, going from
// 0 to 2.5 gives 0, 2, 2.5; going back gives 2, 0.
std::vector<double> Sequence::TimesBetween(double from, double to) const {
  const double low = std::min(from, to);
  const double high = std::max(from, to);
  std::vector<double> times;
  const auto add = [&](double time) {
    if (time > low && time < high) times.push_back(time);
  };
  for (const Entry& entry : entries_) {
    add(entry.at);
    if (entry.tween) add(entry.at + entry.length);
  }
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  if (from > to) std::reverse(times.begin(), times.end());
  // Going forward, what waits at the starting point itself goes first.
  if (from <= to) times.insert(times.begin(), from);
  if (times.empty() || times.back() != to) times.push_back(to);
  return times;
}

void Sequence::MoveTo(double time, bool silent) {
  // The head starts at 0 without having been there; the flag lets the first move to 0 through, so
  // entries at 0 get their turn.
  if (headPlaced_ && time == head_) return;
  headPlaced_ = true;
  if (time >= head_) {
    MoveForward(time, silent);
  } else {
    MoveBackward(time);
  }
}

void Sequence::MoveForward(double time, bool silent) {
  // Stop at every start and end on the way, so that each tween and callback sees the
  // timeline exactly as it was at its own moment.
  for (const double stop : TimesBetween(head_, time)) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      Entry& entry = entries_[i];
      if (entry.at > stop) break;
      if (entry.tween) {
        if (entry.tween->killed()) continue;
        const double local = std::min(stop - entry.at, entry.length);
        // An untouched tween is rendered even when its position already matches, so that it
        // starts.
        if (entry.tween->touched() && local == entry.tween->position()) continue;
        entry.tween->Render(local, silent);
      } else if (!entry.fired) {
        // Marked before the call, so a callback that moves this sequence again does not fire
        // itself twice. A silent pass marks it too, without calling it.
        entry.fired = true;
        if (!silent) Fire(entry.callback);
      }
      // A tween or callback may have killed the sequence; the rest of the walk is then dropped.
      if (killed()) return;
    }
    head_ = stop;
  }
}

void Sequence::MoveBackward(double time) {
  for (const double stop : TimesBetween(head_, time)) {
    // Later entries are undone first, so where two tweens drive the same value, the earlier one
    // has the last word.
    for (std::size_t i = entries_.size(); i-- > 0;) {
      Entry& entry = entries_[i];
      if (!entry.tween || entry.tween->killed() || !entry.tween->touched()) continue;
      const double local = std::clamp(stop - entry.at, 0.0, entry.length);
      if (local != entry.tween->position()) entry.tween->Render(local, true);
    }
    head_ = stop;
  }
  // Back at the start, every callback may fire again on the next forward pass.
  if (time <= 0.0) {
    // The flags are cleared only here, so an ease that swings back partway does not make callbacks
    // fire again.
    for (Entry& entry : entries_) entry.fired = false;
  }
}

}  // namespace anvil
