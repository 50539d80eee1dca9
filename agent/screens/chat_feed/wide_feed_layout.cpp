/*
 * Plans where the rows of a feed stand and translates between scroll offsets and rows. Ids,
 * heights and measured flags share one index, places_ leads from an id to that index, and tops_
 * holds running sums with one more entry for the total. Row coordinates start at the first row's
 * top; a frame adds its insets and pushes a short list down to the foot. To hold the view still
 * over a change, capture an anchor first, retarget it while the old rows are still in the plan,
 * apply the change, then ask for the anchor's offset.
 */
#include "agent/screens/chat_feed/wide_feed_layout.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace MarvaneChatFeed {

namespace {

// How far inside an edge a probe looks, so an edge that falls exactly on a row boundary
// belongs to the row above it.
constexpr double kFeedProbe = 0.0001;

}  // namespace

// NaN is caught first because clamp would let it through, and one such height would spoil the tops
// of all rows after it. Negative heights become 0 and infinity becomes the maximum.
double mvSoundRowHeight(double height) {
  if (std::isnan(height)) return 0;
  return std::clamp(height, 0.0, kMaxRowHeight);
}

// Insets that together exceed the viewport give 0, not a negative height.
double MVWideFeedFrame::visibleHeight() const {
  const double h = viewport - topInset - bottomInset;
  return h > 0 ? h : 0;
}

// An empty plan still has one top, so append can read tops_.back() without a check.
MVWideFeedLayout::MVWideFeedLayout() : tops_{0} {}

// Missing heights count as 0 and surplus ones are dropped. Flags whose number differs from the ids
// are ignored as a whole, leaving each row unmeasured.
MVWideFeedLayout::MVWideFeedLayout(std::vector<std::string> ids, std::vector<double> heights,
                                   std::optional<std::vector<bool>> measured)
    : tops_{0} {
  heights.resize(ids.size(), 0);
  std::vector<bool> flags = measured && measured->size() == ids.size()
                                ? std::move(*measured)
                                : std::vector<bool>(ids.size(), false);
  if (const auto keep = latestOfEach(ids)) {
    std::vector<std::string> keptIds;
    std::vector<double> keptHeights;
    std::vector<bool> keptFlags;
    for (std::size_t i : *keep) {
      keptIds.push_back(std::move(ids[i]));
      keptHeights.push_back(heights[i]);
      keptFlags.push_back(flags[i]);
    }
    ids = std::move(keptIds);
    heights = std::move(keptHeights);
    flags = std::move(keptFlags);
  }
  ids_ = std::move(ids);
  heights_.reserve(heights.size());
  for (double h : heights) heights_.push_back(mvSoundRowHeight(h));
  measured_ = std::move(flags);
  unmeasured_ = static_cast<std::ptrdiff_t>(std::count(measured_.begin(), measured_.end(), false));
  rebuildPlaces();
  rebuildTops(0);
}

// Returns the indices to keep, ascending, or nothing when no id repeats, so callers can skip the
// copying. For a, b, a it returns 1 and 2, leaving b, a. The map's keys are views into ids, which
// must stay untouched meanwhile.
std::optional<std::vector<std::size_t>> MVWideFeedLayout::latestOfEach(
    const std::vector<std::string>& ids) {
  std::unordered_map<std::string_view, std::size_t> last;
  last.reserve(ids.size());
  bool repeated = false;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    auto [it, fresh] = last.try_emplace(ids[i], i);
    if (!fresh) {
      it->second = i;
      repeated = true;
    }
  }
  if (!repeated) return std::nullopt;
  std::vector<std::size_t> keep;
  keep.reserve(last.size());
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (last.at(ids[i]) == i) keep.push_back(i);
  return keep;
}

// Flag changes for single rows go through here so that unmeasured_ stays equal to the number of
// false flags; the early return prevents counting a row twice.
void MVWideFeedLayout::setMeasured(std::size_t i, bool value) {
  if (measured_[i] == value) return;
  measured_[i] = value;
  unmeasured_ += value ? -1 : 1;
}

// The old height stays in place as an estimate until the row is measured again. Ids not in the
// plan are skipped.
void MVWideFeedLayout::markChanged(const std::unordered_set<std::string>& changed) {
  for (const std::string& id : changed)
    if (const auto p = place(id)) setMeasured(static_cast<std::size_t>(*p), false);
}

// Takes the cheapest of three ways: same ids only lose measures, a list that begins with all the
// old ids is appended to, and anything else is rebuilt. With the same ids, a non-empty changed set
// returns true even if it names no row here.
bool MVWideFeedLayout::apply(std::vector<std::string> ids,
                             const std::unordered_set<std::string>& changed,
                             const Estimate& estimate) {
  if (ids == ids_) {
    markChanged(changed);
    return !changed.empty();
  }
  const std::size_t old = ids_.size();
  // The size test comes first, since equal reads as many new ids as there are old ones.
  if (old < ids.size() && std::equal(ids_.begin(), ids_.end(), ids.begin()))
    return append(std::vector<std::string>(
                      std::make_move_iterator(ids.begin() + static_cast<std::ptrdiff_t>(old)),
                      std::make_move_iterator(ids.end())),
                  changed, estimate);
  return rebuild(std::move(ids), changed, estimate);
}

bool MVWideFeedLayout::append(std::vector<std::string> tail,
                              const std::unordered_set<std::string>& changed,
                              const Estimate& estimate) {
  // Each id in the tail must be new to the plan and to the tail itself. Otherwise the full list is
  // rebuilt, where the latest occurrence wins.
  bool fresh = true;
  std::unordered_set<std::string_view> seen;
  for (std::size_t n = 0; n < tail.size() && fresh; ++n)
    fresh = !places_.contains(tail[n]) && seen.insert(tail[n]).second;
  if (!fresh) {
    std::vector<std::string> all = ids_;
    all.insert(all.end(), std::make_move_iterator(tail.begin()),
               std::make_move_iterator(tail.end()));
    return rebuild(std::move(all), changed, estimate);
  }
  markChanged(changed);
  const std::size_t old = ids_.size();
  for (std::size_t k = 0; k < tail.size(); ++k) {
    const auto n = static_cast<std::ptrdiff_t>(old + k);
    const double h = mvSoundRowHeight(estimate ? estimate(n) : 0);
    // The id is stored as a key before the next line moves it out of the tail.
    places_[tail[k]] = n;
    ids_.push_back(std::move(tail[k]));
    heights_.push_back(h);
    measured_.push_back(false);
    ++unmeasured_;
    // Earlier tops do not change, so a row is added by one sum: 0, 40, 100 with a row of 60
    // becomes 0, 40, 100, 160.
    tops_.push_back(tops_.back() + h);
  }
  return !tail.empty() || !changed.empty();
}

bool MVWideFeedLayout::rebuild(std::vector<std::string> ids,
                               const std::unordered_set<std::string>& changed,
                               const Estimate& estimate) {
  const auto guess = [&estimate](std::ptrdiff_t n) {
    return mvSoundRowHeight(estimate ? estimate(n) : 0);
  };
  if (const auto keep = latestOfEach(ids)) {
    std::vector<std::string> kept;
    kept.reserve(keep->size());
    for (std::size_t i : *keep) kept.push_back(std::move(ids[i]));
    ids = std::move(kept);
    // Removing repeats can lead back to the present list: a, b, a over a plan of b, a changes
    // nothing, so the heights and tops are left alone.
    if (ids == ids_) {
      markChanged(changed);
      return !changed.empty();
    }
  }
  std::vector<double> heights;
  std::vector<bool> measured;
  heights.reserve(ids.size());
  measured.reserve(ids.size());
  for (std::size_t n = 0; n < ids.size(); ++n) {
    // place and heights_ still describe the old plan here, so the members may be replaced only
    // after this loop. A surviving row keeps its height even when changed; it just counts as
    // unmeasured.
    if (const auto p = place(ids[n])) {
      const auto i = static_cast<std::size_t>(*p);
      heights.push_back(heights_[i]);
      measured.push_back(measured_[i] && !changed.contains(ids[n]));
    } else {
      heights.push_back(guess(static_cast<std::ptrdiff_t>(n)));
      measured.push_back(false);
    }
  }
  ids_ = std::move(ids);
  heights_ = std::move(heights);
  measured_ = std::move(measured);
  unmeasured_ = static_cast<std::ptrdiff_t>(std::count(measured_.begin(), measured_.end(), false));
  rebuildPlaces();
  tops_.assign(ids_.size() + 1, 0);
  rebuildTops(0);
  return true;
}

// Returns how much the row grew, after clamping, or 0 for an index out of range. With heights 40,
// 60, 80, setting row 1 to 50 returns -10 and the tops become 0, 40, 90, 170. The row counts as
// measured even if its height was already right.
double MVWideFeedLayout::setHeight(std::ptrdiff_t index, double height) {
  if (index < 0 || index >= count()) return 0;
  const auto i = static_cast<std::size_t>(index);
  setMeasured(i, true);
  const double h = mvSoundRowHeight(height);
  if (h == heights_[i]) return 0;
  const double old = heights_[i];
  heights_[i] = h;
  rebuildTops(index);
  return h - old;
}

// Heights stay as estimates, so no row moves.
void MVWideFeedLayout::forgetMeasures() {
  measured_.assign(measured_.size(), false);
  unmeasured_ = count();
}

// Starts from the top already stored at from, which must be right and no greater than the row
// count. If the number of rows has changed, pass 0, because resizing clears the stored tops.
void MVWideFeedLayout::rebuildTops(std::ptrdiff_t from) {
  if (tops_.size() != ids_.size() + 1) tops_.assign(ids_.size() + 1, 0);
  const auto k = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, from));
  double running = k == 0 ? 0 : tops_[k];
  for (std::size_t i = k; i < ids_.size(); ++i) {
    tops_[i] = running;
    running += heights_[i];
  }
  tops_[ids_.size()] = running;
}

void MVWideFeedLayout::rebuildPlaces() {
  places_.clear();
  places_.reserve(ids_.size());
  for (std::size_t i = 0; i < ids_.size(); ++i) places_[ids_[i]] = static_cast<std::ptrdiff_t>(i);
}

std::optional<std::ptrdiff_t> MVWideFeedLayout::place(const std::string& id) const {
  const auto it = places_.find(id);
  if (it == places_.end()) return std::nullopt;
  return it->second;
}

bool MVWideFeedLayout::isMeasured(std::ptrdiff_t index) const {
  return index >= 0 && index < count() && measured_[static_cast<std::size_t>(index)];
}

// An index equal to the count is allowed and gives the total height, unlike in bottomAt.
double MVWideFeedLayout::topAt(std::ptrdiff_t index) const {
  return index >= 0 && index <= count() ? tops_[static_cast<std::size_t>(index)] : 0;
}

double MVWideFeedLayout::bottomAt(std::ptrdiff_t index) const {
  return index >= 0 && index < count() ? tops_[static_cast<std::size_t>(index) + 1] : 0;
}

// Finds the last row whose top is at or above y, so with tops 0, 40, 100 a y of 40 is row 1. A y
// outside the rows gives the first or last row. An empty plan gives 0 too, so callers check for
// that before indexing.
std::ptrdiff_t MVWideFeedLayout::rowAt(double y) const {
  if (count() < 2) return 0;
  std::ptrdiff_t low = 0;
  std::ptrdiff_t high = count() - 1;
  while (low < high) {
    // Rounding up makes mid greater than low, so setting low to mid always shrinks the span and
    // the loop ends.
    const std::ptrdiff_t mid = low + (high - low + 1) / 2;
    if (y >= tops_[static_cast<std::size_t>(mid)])
      low = mid;
    else
      high = mid - 1;
  }
  return low;
}

MVWideFeedRange MVWideFeedLayout::rowsBetween(double from, double to) const {
  // A bound that is no number meets nothing (every comparison with it is false).
  if (isEmpty() || !(from < to) || !(to > 0) || !(from < total())) return {};
  const std::ptrdiff_t first = rowAt(std::max(0.0, from));
  // The end is probed just inside, so 0 to 40 over a first row of 40 gives only row 0. The max
  // keeps one row when the span is shorter than the probe.
  const std::ptrdiff_t last = std::max(first, rowAt(std::min(total(), to) - kFeedProbe));
  return {first, last + 1};
}

// Rows of 200 in a viewport of 400 without insets start at 200, which rests the last one on the
// foot. Taller content starts right below the top inset.
double MVWideFeedLayout::origin(const MVWideFeedFrame& f) const {
  return f.topInset + std::max(0.0, f.visibleHeight() - total());
}

double MVWideFeedLayout::documentHeight(const MVWideFeedFrame& f) const {
  return std::max(f.viewport, f.topInset + total() + f.bottomInset);
}

double MVWideFeedLayout::bottomOffset(const MVWideFeedFrame& f) const {
  return std::max(0.0, documentHeight(f) - f.viewport);
}

double MVWideFeedLayout::distanceFromBottom(double offset, const MVWideFeedFrame& f) const {
  return std::max(0.0, bottomOffset(f) - offset);
}

double MVWideFeedLayout::clampOffset(double offset, const MVWideFeedFrame& f) const {
  return std::clamp(offset, 0.0, bottomOffset(f));
}

// The uncovered part of the viewport in row coordinates. With a viewport of 400, insets of 10 and
// 20 and long content, offset 100 gives 100 to 470.
MVWideFeedLayout::Band MVWideFeedLayout::visibleBand(double offset,
                                                     const MVWideFeedFrame& f) const {
  const double o = origin(f);
  return {offset + f.topInset - o, offset + f.viewport - f.bottomInset - o};
}

MVWideFeedRange MVWideFeedLayout::visibleRows(double offset, const MVWideFeedFrame& f) const {
  const Band band = visibleBand(offset, f);
  // Half a point is taken off each end, so a sliver left by rounding does not count as a visible
  // row.
  return rowsBetween(band.top + 0.5, band.bottom - 0.5);
}

// Remembers the row at the visible bottom edge and the edge's distance from that row's bottom.
// With rows of 40, 60, 80 and the edge at 70, that is row 1 with gap -30. Within half a point of
// the end it gives the newest anchor instead.
MVWideFeedAnchor MVWideFeedLayout::captureAnchor(double offset, const MVWideFeedFrame& f,
                                                 bool pinned) const {
  if (pinned || isEmpty()) return MVWideFeedAnchor::newest();
  if (bottomOffset(f) - offset <= 0.5) return MVWideFeedAnchor::newest();
  const double y = visibleBand(offset, f).bottom;
  const double probe = std::max(0.0, std::min(total() - kFeedProbe, y - kFeedProbe));
  const std::ptrdiff_t i = rowAt(probe);
  return MVWideFeedAnchor::row(ids_[static_cast<std::size_t>(i)], y - bottomAt(i));
}

// Undoes captureAnchor against the present heights. In a viewport of 70, row 1 with gap -30 gives
// offset 0; if row 0 grows by 10 the offset becomes 10 and the row stays put on screen. An anchor
// whose row is gone falls back to the bottom.
double MVWideFeedLayout::offsetFor(const MVWideFeedAnchor& anchor, const MVWideFeedFrame& f) const {
  const auto* row = anchor.asRow();
  const auto p = row ? place(row->id) : std::nullopt;
  if (!p || !std::isfinite(row->gap)) return bottomOffset(f);
  return clampOffset(origin(f) + bottomAt(*p) + row->gap + f.bottomInset - f.viewport, f);
}

// Moves an anchor off a row about to go, to the nearest kept row above, else below. The gap is
// changed so that it still names the same line: row 1 (bottom 100) with gap -30 becomes row 0
// (bottom 40) with gap 30. Nothing is returned if no row is kept.
std::optional<MVWideFeedAnchor> MVWideFeedLayout::retarget(
    const MVWideFeedAnchor& anchor, const std::unordered_set<std::string>& kept) const {
  const auto* row = anchor.asRow();
  if (!row || kept.contains(row->id)) return anchor;
  const auto at = place(row->id);
  if (!at) return anchor;
  const std::ptrdiff_t p = *at;
  const auto moved = [&](std::ptrdiff_t i) {
    return MVWideFeedAnchor::row(ids_[static_cast<std::size_t>(i)],
                                 row->gap + bottomAt(p) - bottomAt(i));
  };
  for (std::ptrdiff_t i = p - 1; i >= 0; --i)
    if (kept.contains(ids_[static_cast<std::size_t>(i)])) return moved(i);
  for (std::ptrdiff_t j = p + 1; j < count(); ++j)
    if (kept.contains(ids_[static_cast<std::size_t>(j)])) return moved(j);
  return std::nullopt;
}

bool MVWideFeedLayout::fullyVisibleAt(std::ptrdiff_t index, double offset,
                                      const MVWideFeedFrame& f) const {
  if (index < 0 || index >= count()) return false;
  const Band band = visibleBand(offset, f);
  const double top = topAt(index);
  const double bottom = bottomAt(index);
  // A row at least as tall as the band can never fit inside it, so it counts when it fills the
  // band.
  if (bottom - top >= band.bottom - band.top)
    return top <= band.top + 0.5 && bottom >= band.bottom - 0.5;
  return top >= band.top - 0.5 && bottom <= band.bottom + 0.5;
}

// Puts the row's top at the given share of the visible height: a row at 1000 in 400 visible points
// with share 0.25 gives 900. Clamping can leave it elsewhere near either end.
double MVWideFeedLayout::offsetShowing(std::ptrdiff_t index, double fraction,
                                       const MVWideFeedFrame& f) const {
  if (index < 0 || index >= count()) return bottomOffset(f);
  const double share = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
  const double slack = std::max(0.0, f.visibleHeight() - total());
  return clampOffset(slack + topAt(index) - share * f.visibleHeight(), f);
}

// Sets the row's bottom on the visible bottom edge, like an anchor with gap 0.
double MVWideFeedLayout::footOffset(std::ptrdiff_t index, const MVWideFeedFrame& f) const {
  if (index < 0 || index >= count()) return bottomOffset(f);
  return clampOffset(origin(f) + bottomAt(index) + f.bottomInset - f.viewport, f);
}

std::optional<std::ptrdiff_t> MVWideFeedLayout::nearestUnmeasured(double y) const {
  if (isEmpty() || unmeasured_ == 0) return std::nullopt;
  const double from = std::isnan(y) ? 0 : std::max(0.0, y);
  const std::ptrdiff_t s = rowAt(std::min(std::max(0.0, total() - kFeedProbe), from));
  if (!isMeasured(s)) return s;
  // Searches outwards one row at a time, trying the row below before the one above at equal
  // distance, until both sides run out.
  for (std::ptrdiff_t d = 1; s + d < count() || s - d >= 0; ++d) {
    if (s + d < count() && !isMeasured(s + d)) return s + d;
    if (s - d >= 0 && !isMeasured(s - d)) return s - d;
  }
  return std::nullopt;
}

// Returns the distance to glide, cut to a number of pages, and a duration from 260 to 700 that
// grows with it. With a cap of 800, a distance of 400 gives 480 and one of 5000 glides 800 in 700.
// A distance that is not finite counts as 0.
MVWideFeedGlide MVWideFeedLayout::glidePlan(double distance, double pages,
                                            const MVWideFeedFrame& f) {
  const double sheets = std::isnan(pages) ? kMinGlidePages : std::clamp(pages, kMinGlidePages, 1e6);
  // A page of at least 1 keeps the cap from falling to zero when nothing is visible, since the
  // duration divides by it.
  const double page = f.visibleHeight() >= 1 ? f.visibleHeight() : 1;
  const double cap = sheets * page;
  const double far = std::isfinite(distance) ? std::abs(distance) : 0;
  const double capped = std::min(far, cap);
  return {capped, 260 + 440 * std::min(1.0, capped / cap)};
}

}  // namespace MarvaneChatFeed
