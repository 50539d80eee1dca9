// The feed view's rows, cells and tiling: how a row list is applied, which rows are built,
// how they are measured, where the reader's place is kept, and what is reported.

#include "agent/screens/chat_feed/wide_feed_view.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "platform/log/log_argument.hpp"

namespace MarvaneChatFeed {

namespace {

// The rows measured at once after an update that keeps the reader on the newest row, so
// the newest arrivals have real heights before the view scrolls to them.
constexpr std::size_t kFeedArrivalsMeasured = 12;
// The same span as kFeedArrivalMs, because fadeIn takes seconds and glide takes milliseconds.
// Change both together, or the fade and the glide of new rows end at different times.
constexpr double kFeedArrivalSeconds = 0.22;
constexpr double kFeedArrivalMs = 220;

// The steady clock keeps a cost reading from jumping when the wall clock is set, and the double
// keeps fractions of a millisecond.
double feedElapsedMs(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
      .count();
}

}  // namespace

// The view derives from enable_shared_from_this, so it has to be owned by a shared_ptr before it
// can hand out pointers to itself.
std::shared_ptr<MVWideFeedView> MVWideFeedView::make(
    std::shared_ptr<MVChatFeedController> controller, MVWideFeedServices services) {
  return std::make_shared<MVWideFeedView>(std::move(controller), std::move(services));
}

// A null controller is replaced by a fresh one, and setController ignores null, so controller_ is
// never null and the other methods use it unchecked.
MVWideFeedView::MVWideFeedView(std::shared_ptr<MVChatFeedController> controller,
                               MVWideFeedServices services)
    : controller_(controller ? std::move(controller) : std::make_shared<MVChatFeedController>()),
      services_(std::move(services)) {}

MVWideFeedView::~MVWideFeedView() = default;

void MVWideFeedView::setController(std::shared_ptr<MVChatFeedController> controller) {
  if (!controller || controller == controller_) return;
  controller_ = std::move(controller);
  lastVisible_.reset();  // the new controller has heard nothing yet
}

// Without a clock the time is a constant 0, so every movement gets the same stamp.
double MVWideFeedView::now() const { return services_.clock ? services_.clock->now() : 0; }

// An offset the scroller has not accepted yet wins over the one it reports. Anchors, tiling and
// visibility thus agree on where the view means to be, not on a clamped position it is about to
// leave.
double MVWideFeedView::currentOffset() const { return pendingOffset_.value_or(scroll_->offset()); }

// The kit goes in before the environment, because a changed environment can measure rows at once
// and rootFor builds them with the kit.
void MVWideFeedView::update(MVWideFeedUpdate next) {
  kit_ = std::move(next.kit);
  reduceMotion_ = next.reduceMotion;
  lowPower_ = next.lowPower;
  setEnvironment(std::move(next.environment));
}

void MVWideFeedView::setEnvironment(ui::EnvironmentValues environment) {
  // Read before the move on the next line empties the argument.
  const bool active = environment.scenePhase == ui::ScenePhase::active;
  environment_ = std::move(environment);
  if (sizer_) sizer_->setEnvironment(environment_);
  const MVWideFeedEnvironment snapshot = MVWideFeedEnvironment::of(environment_);
  if (snapshot != hostEnvironment_) {
    // The new snapshot is stored before environmentChanged runs, since the rows built there take
    // hostEnvironment_; the old one is passed along only for comparison.
    const MVWideFeedEnvironment old = std::exchange(hostEnvironment_, snapshot);
    environmentChanged(old);
  }
  if (active != windowActive_) setWindowActive(active);
}

void MVWideFeedView::environmentChanged(const MVWideFeedEnvironment& old) {
  if (!(width_ > 0) || rows_.empty()) return;
  // The reader's place is taken while the old heights still stand. Once the measurements are
  // forgotten, the same offset may point at another row.
  const MVWideFeedAnchor anchor = anchorNow();
  if (hostEnvironment_.remeasures(old)) plan_.forgetMeasures();
  // refreshRow only counts and leaves cells_ alone, so this loop is not disturbed; the redraw
  // comes from changed() at the end.
  for (const std::string& id : cells_) refreshRow(id);
  restore(anchor);
  changed();
}

// ---- Row updates

// A screen hands the same list on every update: each repeated id is reported once.
void MVWideFeedView::setRows(std::vector<MVWideFeedItem> rows) {
  std::vector<std::string> ids;
  ids.reserve(rows.size());
  for (const auto& r : rows) ids.push_back(r.id);
  // The kept indices are walked in step with the rows, so they must come in ascending order. For
  // ids a, b, a the kept indices are 1 and 2: the list becomes b, a and the first a is reported.
  if (const auto keep = MVWideFeedLayout::latestOfEach(ids)) {
    std::vector<MVWideFeedItem> kept;
    kept.reserve(keep->size());
    for (std::size_t i = 0, k = 0; i < rows.size(); ++i) {
      if (k < keep->size() && (*keep)[k] == i) {
        kept.push_back(std::move(rows[i]));
        ++k;
      } else if (services_.log && repeatsReported_.insert(rows[i].id).second) {
        services_.log->error("Feed rows repeat the id %{public}s; the later row is kept",
                             {platform::logPublic(rows[i].id)});
      }
    }
    rows = std::move(kept);
  }
  // Without a width nothing can be measured, so the list waits for layoutPass. A further list
  // given before then replaces it. Written as a negated comparison, the test also catches a width
  // that is not a number.
  if (!(width_ > 0)) {
    waiting_ = std::move(rows);
    return;
  }
  applyRows(std::move(rows));
}

// Works in a fixed order: take the reader's place and whether the view sticks, compare old rows
// with new, swap the list and the layout model, drop cells and keys of vanished rows, then settle
// the offset. The first two need the old rows and heights, so they cannot move below the swap.
void MVWideFeedView::applyRows(std::vector<MVWideFeedItem> rows) {
  const bool wasEmpty = rows_.empty();
  std::vector<std::string> ids;
  ids.reserve(rows.size());
  for (const auto& r : rows) ids.push_back(r.id);

  std::optional<MVWideFeedAnchor> anchor;
  if (!wasEmpty) {
    anchor = anchorNow();
    // When the row holding the reader's place is going away, the anchor moves to a surviving row,
    // or to the newest if the layout finds none.
    if (const auto* row = anchor->asRow()) {
      const std::unordered_set<std::string> kept(ids.begin(), ids.end());
      if (!kept.contains(row->id))
        anchor = plan_.retarget(*anchor, kept).value_or(MVWideFeedAnchor::newest());
    }
  }
  const bool stick = sticks();

  std::vector<std::string> changedIds;
  std::unordered_set<std::string> remeasure;
  std::vector<std::string> tail;
  // Sorts a surviving row into changed and, unless the kit vouches for an equal height, into
  // remeasure. The same shared value counts as unchanged without asking the kit; with no equal
  // function, a different pointer counts as a change.
  const auto compare = [&](const MVWideFeedItem& old, const MVWideFeedItem& now) {
    if (old.value == now.value || (kit_.equal && kit_.equal(old.value.get(), now.value.get())))
      return;
    changedIds.push_back(now.id);
    if (!kit_.sameHeight || !kit_.sameHeight(old.value.get(), now.value.get()))
      remeasure.insert(now.id);
  };
  // True when the old ids form the start of the new list, which includes an identical list and the
  // very first one. Only ids are compared here; values go through compare.
  const bool append = rows.size() >= rows_.size() &&
                      std::equal(rows_.begin(), rows_.end(), rows.begin(),
                                 [](const auto& a, const auto& b) { return a.id == b.id; });
  if (append) {
    for (std::size_t i = 0; i < rows_.size(); ++i) compare(rows_[i], rows[i]);
    tail.assign(ids.begin() + static_cast<std::ptrdiff_t>(rows_.size()), ids.end());
  } else {
    // The string_view keys point into the ids in rows_, so this map must not be used after rows_
    // is replaced below.
    std::unordered_map<std::string_view, std::size_t> old;
    old.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) old.emplace(rows_[i].id, i);
    std::optional<std::size_t> lastKnown;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto it = old.find(rows[i].id);
      if (it == old.end()) continue;
      compare(rows_[it->second], rows[i]);
      // Ends up at the last surviving row, and only what follows it counts as arrivals. From a, b,
      // c to x, b, c, d the index is 3 - 1 = 2 and the tail is d; x is new but not an arrival. If
      // no row survives, the whole list is the tail.
      lastKnown = i;
    }
    tail.assign(ids.begin() + static_cast<std::ptrdiff_t>(lastKnown ? *lastKnown + 1 : 0),
                ids.end());
  }
  if (!wasEmpty && ids == plan_.ids() && changedIds.empty()) return;

  const auto start = std::chrono::steady_clock::now();
  // Taken before the model changes: a value above 0 means the old content already overflowed,
  // which a gliding arrival requires.
  const double oldBottom = plan_.bottomOffset(frame_);
  // The swap comes before the model is updated, since guess looks rows up by their new index.
  rows_ = std::move(rows);
  const auto guess = [this](std::ptrdiff_t n) {
    const auto& r = rows_[static_cast<std::size_t>(n)];
    return kit_.estimate ? kit_.estimate(r.value.get(), width_) : 0;
  };
  // The rows were compared above; an append hands the model only the new ones.
  if (append && !wasEmpty)
    plan_.append(tail, remeasure, guess);
  else
    plan_.apply(ids, remeasure, guess);
  if (stick && !wasEmpty) {
    // With 30 arrivals this starts at 18 and measures the last 12; with 5 it starts at 0 and
    // measures them all. Earlier arrivals keep their estimates until they come near.
    const std::size_t from =
        tail.size() > kFeedArrivalsMeasured ? tail.size() - kFeedArrivalsMeasured : 0;
    for (std::size_t k = from; k < tail.size(); ++k)
      if (const auto p = plan_.place(tail[k])) measure(*p);
  }
  for (const std::string& id : changedIds)
    if (cells_.contains(id)) refreshRow(id);
  // Cells of vanished rows go back to the spare count, which stops at kMaxSpare.
  for (auto it = cells_.begin(); it != cells_.end();) {
    if (plan_.place(*it)) {
      ++it;
      continue;
    }
    if (spare_ < kMaxSpare) ++spare_;
    it = cells_.erase(it);
  }
  // An append keeps every old id, so there is nothing to drop. Keys are never reused, so a row
  // that leaves and later returns gets a new one.
  if (!append) {
    for (auto it = keys_.begin(); it != keys_.end();) {
      if (plan_.place(it->first)) {
        ++it;
        continue;
      }
      idsByKey_.erase(it->second);
      it = keys_.erase(it);
    }
  }

  if (wasEmpty) {
    // A first list can open with a requested row at the foot instead of the newest. Following is
    // then set from where the view really landed, as that row may itself be at the bottom.
    if (pendingFoot_ && plan_.place(*pendingFoot_)) {
      const std::string foot = *std::exchange(pendingFoot_, std::nullopt);
      restore(MVWideFeedAnchor::row(foot, 0));
      const bool near = distanceFromNewest() <= kFollowReach;
      if (near != controller_->following) setFollowing(near);
    } else {
      restore(std::nullopt);
    }
    if (!pendingFoot_ && distanceFromNewest() <= kFollowReach && !controller_->following)
      setFollowing(true);
  } else if (stick) {
    // The glide is for a reader who is at rest on overflowing content and accepts motion.
    // Otherwise the view goes straight to the newest row.
    if (!tail.empty() && !reduceMotion_ && !gliding_ && oldBottom > 0)
      arrive(tail);
    else
      restore(std::nullopt);
  } else {
    restore(anchor);
  }
  // A requested foot row that is not in this list is forgotten, so it cannot move the reader on a
  // later update.
  pendingFoot_.reset();
  cost_.applies += 1;
  cost_.applyMs += feedElapsedMs(start);
  startQuietWalk();
  changed();
}

// New rows at the end while the reader follows: they fade in as the feed glides to them.
void MVWideFeedView::arrive(const std::vector<std::string>& tail) {
  // Tiling first gives the arrivals near sight their cells and keys. Arrivals outside the tiling
  // range have no cell and are left out of the fade.
  tile();
  std::vector<std::uint64_t> keys;
  for (const std::string& id : tail)
    if (cells_.contains(id)) keys.push_back(keyOf(id));
  scroll_->fadeIn(keys, kFeedArrivalSeconds);
  glide(false, {}, plan_.bottomOffset(frame_), kFeedArrivalMs);
}

// ---- Layout and scrolling observed

void MVWideFeedView::layoutPass(double w, double h) {
  const double oldWidth = width_;
  // Captured with the old width and viewport, before the two lines below replace them.
  const MVWideFeedAnchor anchor = rows_.empty() ? MVWideFeedAnchor::newest() : anchorNow();
  width_ = w;
  frame_.viewport = h;
  // The first real width releases the waiting rows; applyRows then settles the offset itself, so
  // the anchor is not needed.
  if (oldWidth == 0 && waiting_) {
    auto rows = std::move(*waiting_);
    waiting_.reset();
    applyRows(std::move(rows));
    changed();
    return;
  }
  // Heights depend on the width alone, so a change of viewport height keeps the measurements and
  // only restores the place.
  if (w != oldWidth) {
    plan_.forgetMeasures();
    for (const std::string& id : cells_) refreshRow(id);
  }
  restore(anchor);
  changed();
}

void MVWideFeedView::scrolled(const ui::FeedBounds& bounds) {
  const double w = bounds.visible.width;
  const double h = bounds.visible.height;
  // A bounds report with an empty side never starts a layout pass, so a feed briefly collapsed to
  // nothing keeps its measurements.
  if (w > 0 && h > 0 && (w != width_ || h != frame_.viewport)) {
    layoutPass(w, h);
    return;
  }
  // Only the reader's own movements pause the quiet walk and decide following: the view's
  // corrections keep what the reader looks at where it was.
  if (bounds.mover == ui::ScrollMover::user) {
    lastMotion_ = now();
    // During a glide the offset is only passing through, so following is left as it is.
    if (!gliding_) decideFollowing();
  }
  tile();
}

void MVWideFeedView::decideFollowing() {
  // With a reach of 2, a reader 1.5 points from the bottom follows and one 3 points away does not.
  // The controller hears only of changes.
  const bool near = distanceFromNewest() <= kFollowReach;
  if (near != controller_->following) setFollowing(near);
}

void MVWideFeedView::setFollowing(bool on) {
  // Set before the callback, so a listener that reads the controller sees the new state.
  controller_->following = on;
  if (controller_->onFollowing) controller_->onFollowing(on);
}

MVWideFeedAnchor MVWideFeedView::anchorNow() const {
  return plan_.captureAnchor(currentOffset(), frame_, sticks());
}

void MVWideFeedView::restore(const std::optional<MVWideFeedAnchor>& anchor) {
  const MVWideFeedAnchor a = anchor.value_or(MVWideFeedAnchor::newest());
  // The offset is set twice because measuring depends on it: the first brings the right rows into
  // range, measuring may change their heights, and the second puts the anchor back in place. No
  // anchor means the newest row.
  setOffset(plan_.offsetFor(a, frame_));
  if (measurePass()) setOffset(plan_.offsetFor(a, frame_));
  tile();
}

void MVWideFeedView::setOffset(double y) {
  if (!std::isfinite(y)) return;
  // Both sides are rounded, so offsets are whole numbers and the bottom stays reachable: 123.6
  // against a bottom of 100.4 becomes 100.
  const double target = std::clamp(std::round(y), 0.0, std::round(plan_.bottomOffset(frame_)));
  if (target == currentOffset()) return;
  scroll_->setOffset(target);
  // The scroller keeps within the content of its last layout; the rest waits for the next.
  if (scroll_->offset() == target)
    pendingOffset_.reset();
  else
    pendingOffset_ = target;
}

// ---- Tiling

MVWideFeedRange MVWideFeedView::tilingRange() const {
  // The window is turned into row coordinates by taking off the origin, then widened by half a
  // viewport at each end. Offset 1000, origin 20 and viewport 800 give 580 to 2180.
  const double offset = currentOffset();
  const double o = plan_.origin(frame_);
  const double vp = frame_.viewport;
  return plan_.rowsBetween(offset - o - vp * 0.5, offset + vp - o + vp * 0.5);
}

void MVWideFeedView::tile() {
  // Callbacks made below can lead back here through restore or a scroll. The flag makes such a
  // nested call return instead of changing cells_ during the pass.
  if (tiling_ || !(width_ > 0)) return;
  tiling_ = true;
  // The false asks for an anchor without sticking to the newest row, so a correction for new
  // heights holds what is in sight.
  const MVWideFeedAnchor a = plan_.captureAnchor(currentOffset(), frame_, false);
  if (measurePass()) {
    setOffset(plan_.offsetFor(a, frame_));
    reaimGlide();
    changed();
  }
  // Computed only now, because measuring may have moved both the heights and the offset.
  const MVWideFeedRange range = tilingRange();
  std::unordered_set<std::string> wanted;
  for (std::ptrdiff_t i = range.first; i < range.end; ++i)
    wanted.insert(plan_.ids()[static_cast<std::size_t>(i)]);
  // Cells are released before new ones are taken, so obtain can draw on the spares this frees.
  for (auto it = cells_.begin(); it != cells_.end();) {
    if (wanted.contains(*it)) {
      ++it;
      continue;
    }
    if (spare_ < kMaxSpare) ++spare_;
    it = cells_.erase(it);
  }
  for (const std::string& id : wanted)
    if (!cells_.contains(id)) obtain(id);
  updatePrefetch(range);
  reportVisible();
  // Rows may have moved beneath a pointer that stayed still, so the hover is looked up again.
  setHovered(rowUnderPointer());
  if (controller_->onMoved) controller_->onMoved();
  tiling_ = false;
}

void MVWideFeedView::obtain(const std::string& id) {
  const auto start = std::chrono::steady_clock::now();
  if (spare_ > 0) --spare_;
  cells_.insert(id);
  // Called for its effect: the row gets its key now, if it has none.
  keyOf(id);
  cost_.draws += 1;
  cost_.drawMs += feedElapsedMs(start);
}

// Measures the unmeasured rows of the present range and tells whether any height changed. A row
// whose estimate proved exact does not count, so callers skip needless corrections.
bool MVWideFeedView::measurePass() {
  bool moved = false;
  const MVWideFeedRange range = tilingRange();
  for (std::ptrdiff_t i = range.first; i < range.end; ++i)
    if (!plan_.isMeasured(i) && measure(i) != 0) moved = true;
  return moved;
}

double MVWideFeedView::measure(std::ptrdiff_t index) {
  if (index < 0 || index >= plan_.count()) return 0;
  const double estimate = plan_.heights()[static_cast<std::size_t>(index)];
  // With nothing to measure by, the estimate is handed back to the model as the row's height.
  if (!services_.measurer || !(width_ > 0)) return plan_.setHeight(index, estimate);
  const auto start = std::chrono::steady_clock::now();
  const ui::View root = rootFor(rows_[static_cast<std::size_t>(index)], true);
  // One sizer is made on first use and then only given new roots. Its starting width may go stale,
  // which does not matter because each sizeThatFits call passes the current width.
  if (!sizer_) {
    sizer_ = std::make_unique<ui::ViewHost>(root, ui::HostOptions{.size = {width_, kMaxRowHeight},
                                                                  .environment = environment_,
                                                                  .text = services_.measurer,
                                                                  .clock = services_.clock});
  } else {
    sizer_->setRoot(root);
  }
  // An unspecified height: content that takes whatever height it is offered cannot claim
  // the largest number there is.
  const double fitted = sizer_->sizeThatFits({width_, std::nullopt}).height;
  const double ms = feedElapsedMs(start);
  cost_.measures += 1;
  cost_.measureMs += ms;
  cost_.worstMeasureMs = std::max(cost_.worstMeasureMs, ms);
  // Rounding up keeps the last fraction of a row from being cut: 41.2 becomes 42. A result that is
  // not finite falls back to the estimate, so it cannot spoil the positions of later rows.
  const double height = std::isfinite(fitted) ? std::ceil(fitted) : estimate;
  const double delta = plan_.setHeight(index, height);
  if (delta != 0) changed();
  return delta;
}

std::vector<ui::FeedRow> MVWideFeedView::rowsIn() {
  // The scroller has laid out the content it was given; an offset it could not take before
  // lands now, before the rows are placed.
  if (pendingOffset_) {
    // The pending value is cleared before the retry, so from here currentOffset reports what the
    // scroller really accepted.
    const double target = *std::exchange(pendingOffset_, std::nullopt);
    if (target != scroll_->offset()) scroll_->setOffset(target);
  }
  std::vector<ui::FeedRow> out;
  const MVWideFeedRange range = tilingRange();
  const double o = plan_.origin(frame_);
  out.reserve(static_cast<std::size_t>(range.size()));
  for (std::ptrdiff_t i = range.first; i < range.end; ++i) {
    const std::string& id = plan_.ids()[static_cast<std::size_t>(i)];
    // The rectangles are in content coordinates, origin plus row top, with no offset taken off;
    // feedFrame subtracts it.
    out.push_back({keyOf(id), ui::Rect{0, o + plan_.topAt(i), width_,
                                       plan_.heights()[static_cast<std::size_t>(i)]}});
  }
  return out;
}

std::uint64_t MVWideFeedView::keyOf(const std::string& id) {
  // nextKey_ advances only for an id not seen before, and both maps are filled together.
  // strayCells relies on that pairing, since its at() throws for a key without an id.
  auto [it, fresh] = keys_.try_emplace(id, nextKey_);
  if (fresh) idsByKey_.emplace(nextKey_++, id);
  return it->second;
}

ui::View MVWideFeedView::rootFor(const MVWideFeedItem& row, bool measuring) const {
  std::optional<ui::View> content;
  if (kit_.content) content = kit_.content(row.value.get(), width_);
  // A measured root carries no hover, so a row's height cannot depend on where the pointer is.
  return ui::View(
      MVWideFeedRoot{.content = std::move(content),
                     .environment = hostEnvironment_,
                     .measuring = measuring,
                     .hover = measuring ? MarvaneDesign::MVChatRowHover::none() : hoverOf(row.id)});
}

// Counts a refresh only for a row that has both a cell and a place in the model; callers announce
// the redraw through changed().
void MVWideFeedView::refreshRow(const std::optional<std::string>& id) {
  if (id && cells_.contains(*id) && plan_.place(*id)) ++refreshes_;
}

std::vector<std::string> MVWideFeedView::liveRows() const {
  std::vector<std::string> out;
  // Walks the model and not cells_, because the set has no order.
  for (const std::string& id : plan_.ids())
    if (cells_.contains(id)) out.push_back(id);
  return out;
}

std::ptrdiff_t MVWideFeedView::strayCells() const {
  std::ptrdiff_t stray = 0;
  for (const std::string& id : cells_) {
    const auto key = keys_.find(id);
    // A cell is stray if its row is gone, it has no key, or its key leads back to another id.
    if (!plan_.place(id) || key == keys_.end() || idsByKey_.at(key->second) != id) ++stray;
  }
  return stray;
}

void MVWideFeedView::updatePrefetch(const MVWideFeedRange& range) {
  if (!kit_.prefetch || range.empty()) return;
  // About one row per 60 points of viewport, but at least 8: 900 points give 15, 300 give 8.
  const auto n =
      static_cast<std::ptrdiff_t>(std::max(8.0, std::floor(std::max(0.0, frame_.viewport) / 60)));
  const MVWideFeedRange warm{std::max<std::ptrdiff_t>(0, range.first - n),
                             std::min(plan_.count(), range.end + n)};
  // Twice as wide as the warm range, so small moves back and forth do not cancel and restart work.
  // For rows 20 to 30 of 100 and n = 15, warm is 5 to 45 and keep is 0 to 60.
  const MVWideFeedRange keep{std::max<std::ptrdiff_t>(0, range.first - 2 * n),
                             std::min(plan_.count(), range.end + 2 * n)};
  for (std::ptrdiff_t i = warm.first; i < warm.end; ++i) {
    const auto& row = rows_[static_cast<std::size_t>(i)];
    if (prefetched_.insert(row.id).second) kit_.prefetch(row.value.get(), width_, false);
  }
  for (auto it = prefetched_.begin(); it != prefetched_.end();) {
    const auto p = plan_.place(*it);
    if (p && keep.contains(*p)) {
      ++it;
      continue;
    }
    // Only a row still in the list can be cancelled, since the kit needs its value; a vanished row
    // is just dropped from the set.
    if (p) kit_.prefetch(rows_[static_cast<std::size_t>(*p)].value.get(), width_, true);
    it = prefetched_.erase(it);
  }
}

void MVWideFeedView::reportVisible() {
  if (rows_.empty()) return;
  const MVWideFeedRange range = plan_.visibleRows(currentOffset(), frame_);
  if (range.empty()) return;
  // Later rows are newer, so the newest is the one before the range's end.
  Visible now{plan_.ids()[static_cast<std::size_t>(range.end - 1)],
              plan_.ids()[static_cast<std::size_t>(range.first)]};
  if (lastVisible_ == now) return;
  // Stored before the callback, so a callback that leads back here does not report the same pair
  // twice.
  lastVisible_ = now;
  if (controller_->onVisible) controller_->onVisible(now.newest, now.oldest);
}

// ---- What the controller asks

void MVWideFeedView::insetsChanged() {
  // Taken under the old insets, so the row in view stays put when they change.
  const MVWideFeedAnchor anchor = anchorNow();
  const MVWideFeedInsets insets = controller_->insets();
  // Negative or non-finite insets count as 0, which keeps them out of every offset computed from
  // the frame.
  frame_.topInset = std::isfinite(insets.top) ? std::max(0.0, insets.top) : 0;
  frame_.bottomInset = std::isfinite(insets.bottom) ? std::max(0.0, insets.bottom) : 0;
  if (width_ > 0) restore(anchor);
  changed();
}

void MVWideFeedView::accessibilityLabelChanged() { changed(); }

bool MVWideFeedView::isFullyVisible(const std::string& id) const {
  const auto p = plan_.place(id);
  return p && plan_.fullyVisibleAt(*p, currentOffset(), frame_);
}

double MVWideFeedView::distanceFromNewest() const {
  return plan_.distanceFromBottom(currentOffset(), frame_);
}

std::optional<ui::Rect> MVWideFeedView::feedFrame(const std::string& id) const {
  // None for a row outside the list or without a cell. Otherwise the top is relative to the
  // viewport: origin 20, row top 500 and offset 400 give 120.
  const auto p = plan_.place(id);
  if (!p || !cells_.contains(id)) return std::nullopt;
  return ui::Rect{0, plan_.origin(frame_) + plan_.topAt(*p) - currentOffset(), width_,
                  plan_.heights()[static_cast<std::size_t>(*p)]};
}

std::optional<ui::Rect> MVWideFeedView::windowFrame(const std::string& id) const {
  const auto f = feedFrame(id);
  // Until placedAt has supplied a real width, the feed's position in the window is unknown and
  // there is no answer.
  if (!f || placed_.width <= 0) return std::nullopt;
  return f->offsetBy(placed_.x, placed_.y);
}

void MVWideFeedView::placedAt(const ui::Rect& inWindow) { placed_ = inWindow; }

}  // namespace MarvaneChatFeed
