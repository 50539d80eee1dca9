// The feed scroller: its controller's moves, and the node that advances them frame by
// frame, reports them and tiles the rows in sight.

#include "agent/ui/feed_scroller.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "agent/ui/internal/node.hpp"
#include "agent/ui/internal/scroll_wheel.hpp"

namespace ui {

using internal::BuildScope;

namespace {
// Seconds until the next layout asked for while a glide, coast or fade is running.
constexpr double kFeedFrame = 1.0 / 60;
}  // namespace

void FeedScroll::setOffset(double offset) {
  if (!std::isfinite(offset)) return;
  // With a largest offset of 300, 412.6 becomes 300 and 120.4 becomes 120. Before the first layout
  // maxOffset_ is infinite, so an early offset is kept and place() clamps it later.
  offset_ = std::round(std::clamp(offset, 0.0, maxOffset_));
  remainder_ = 0;
  mover_ = ScrollMover::own;
  changed();
}

void FeedScroll::glide(double target, double seconds, std::function<void()> completion) {
  if (!std::isfinite(target)) return;
  momentum_.reset();
  if (!(seconds > 0)) {
    // Cleared before setOffset, because a glide left over would write its own offset at the next
    // layout.
    glide_.reset();
    setOffset(target);
    if (completion) completion();
    return;
  }
  // running stays empty until advanceGlide first sees the glide, so time passing before that
  // layout is not taken from its duration.
  glide_ = PendingGlide{target, feedGlideCurve(seconds), std::move(completion), std::nullopt};
  mover_ = ScrollMover::own;
  changed();
}

void FeedScroll::stop() {
  if (!glide_ && !momentum_) return;
  glide_.reset();
  momentum_.reset();
  changed();
}

// The order decides when several are set: glide() leaves lastWheel_ alone, so a glide begun while
// the wheel is still tracked reports animating.
ScrollPhase FeedScroll::phase() const {
  if (glide_) return ScrollPhase::animating;
  if (momentum_) return ScrollPhase::decelerating;
  if (lastWheel_) return ScrollPhase::tracking;
  return ScrollPhase::idle;
}

void FeedScroll::fadeIn(const std::vector<std::uint64_t>& ids, double seconds) {
  if (!(seconds > 0)) return;
  // Replaces an entry already there, so naming a row again restarts its fade.
  for (std::uint64_t id : ids) fades_[id] = Fade{seconds, std::nullopt};
  changed();
}

namespace internal {

class FeedNode final : public Node, public WheelTarget {
 public:
  FeedNode(const BuildScope& s, std::shared_ptr<const FeedScrollerOptions> o)
      : Node(s.id(), s.env()), scope_(s.inStack(std::nullopt)), o_(std::move(o)) {
    auto& slot = s.graph().touch(s.id());
    // Kept in the graph's slot under the controller's address, so rebuilding the node reuses the
    // subscription instead of adding another.
    auto& sub = slot.subscriptions[o_->scroll.get()];
    if (!sub) sub = o_->scroll->subscribe([inv = s.graph().invalidator()] { inv->invalidate(); });
  }

  Size sizeThatFits(ProposedSize p) override { return p.replacingUnspecified(); }

  // The order matters: the advance steps clamp to maxOffset_, so it is worked out first, and
  // report() and tile() need the final offset. Content 1000.4 high in a frame of 600 gives a
  // largest offset of 400.
  void place(const Rect& f) override {
    frame_ = f;
    children_.clear();
    opacities_.clear();
    FeedScroll& s = *o_->scroll;
    const MotionClock* clock = scope_.graph().services().clock;
    const double now = clock ? clock->now() : 0;
    s.viewport_ = f.size();
    const double content = std::isfinite(o_->contentHeight) ? o_->contentHeight : 0;
    s.maxOffset_ = std::max(0.0, std::round(content - f.height));
    advanceGlide(s, now);
    advanceMomentum(s, now);
    advanceTracking(s, now);
    s.offset_ = std::clamp(s.offset_, 0.0, s.maxOffset_);
    report(s);
    tile(s, now);
  }

  void draw(DrawContext& dc) const override {
    Path clip;
    clip.addRect(frame_);
    // Clips to the frame, since rows built in the margin lie outside it.
    dc.add(BeginGroup{1, clip, std::nullopt}, this);
    for (std::size_t i = 0; i < children_.size(); ++i) {
      const bool faded = opacities_[i] < 1;
      if (faded) dc.add(BeginGroup{std::max(0.0, opacities_[i]), std::nullopt, std::nullopt}, this);
      children_[i]->draw(dc);
      if (faded) dc.add(EndGroup{}, this);
    }
    dc.add(EndGroup{}, this);
  }

  const char* kind() const override { return "feedScroller"; }

  // Returns whether the feed used the event. Mostly sideways moves are refused before onWheel
  // hears of them. A feed whose content fits returns false too, but only after onWheel has run and
  // tracking has begun.
  bool takeWheel(double dx, double dy, double now) const override {
    if (!std::isfinite(dx) || !std::isfinite(dy) || std::abs(dx) > std::abs(dy)) return false;
    FeedScroll& s = *o_->scroll;
    const bool stop = dx == 0 && dy == 0;
    if (o_->onWheel) o_->onWheel(FeedWheel{dx, dy, now, stop});
    if (stop) return coast(s, now);
    s.glide_.reset();
    s.momentum_.reset();
    // The remainder lets slow moves add up instead of being rounded away. At offset 100 with
    // remainder 0.4, a move of 0.3 gives raw 100.7, so the offset is 101 and the remainder -0.3.
    const double raw = std::clamp(s.offset_ + s.remainder_ + dy, 0.0, s.maxOffset_);
    s.offset_ = std::round(raw);
    s.remainder_ = raw - s.offset_;
    s.mover_ = ScrollMover::user;
    s.lastWheel_ = now;
    std::erase_if(s.wheelSamples_,
                  [now](const auto& w) { return w.first < now - kWheelVelocityWindow; });
    s.wheelSamples_.emplace_back(now, dy);
    s.changed();
    return s.maxOffset_ > 0;
  }

 private:
  // A touchpad let go of: coast on at the speed of its last moves, if it was moving.
  static bool coast(FeedScroll& s, double now) {
    if (!s.lastWheel_) return false;
    double velocity = 0;
    // The first sample's distance is left out because it was covered before the span begins.
    // Samples (0.00, 5), (0.02, 10) and (0.04, 14) give 24 points in 0.04 s, or 600 points per
    // second. A single sample gives no speed.
    if (s.wheelSamples_.size() > 1) {
      const double span = s.wheelSamples_.back().first - s.wheelSamples_.front().first;
      double distance = 0;
      for (std::size_t i = 1; i < s.wheelSamples_.size(); ++i)
        distance += s.wheelSamples_[i].second;
      if (span > 0) velocity = distance / span;
    }
    s.lastWheel_.reset();
    s.wheelSamples_.clear();
    if (std::abs(velocity) >= kMomentumMinSpeed) {
      s.momentum_ = ScrollMomentum{.velocity = velocity, .start = now};
      // Each frame of the coast is computed from this fixed start, remainder included, so rounding
      // errors do not build up.
      s.momentumFrom_ = s.offset_ + s.remainder_;
    }
    s.changed();
    return true;
  }

  void advanceGlide(FeedScroll& s, double now) {
    if (!s.glide_) return;
    auto& g = *s.glide_;
    if (!g.running) g.running = ScrollGlide{s.offset_, g.target, g.curve, now};
    // Clamped again at each layout while g.target keeps the wish, so content that grows or shrinks
    // during the glide moves its end.
    g.running->to = std::clamp(g.target, 0.0, s.maxOffset_);
    s.offset_ = std::round(g.running->offsetAt(now));
    s.remainder_ = 0;
    if (!g.running->doneAt(now)) {
      scope_.graph().requestUpdate(now + kFeedFrame);
      return;
    }
    // Taken out first, as the reset below destroys the glide that holds it.
    if (auto done = std::move(g.completion)) scope_.graph().after(std::move(done));
    s.glide_.reset();
  }

  void advanceMomentum(FeedScroll& s, double now) {
    if (!s.momentum_) return;
    const double raw = s.momentumFrom_ + s.momentum_->distanceAt(now);
    const double kept = std::clamp(raw, 0.0, s.maxOffset_);
    s.offset_ = std::round(kept);
    s.remainder_ = kept - s.offset_;
    s.mover_ = ScrollMover::user;
    // kept differs from raw once the coast has run past either end, which finishes it early.
    if (s.momentum_->doneAt(now) || kept != raw)
      s.momentum_.reset();
    else
      scope_.graph().requestUpdate(now + kFeedFrame);
  }

  // Wheel events that stopped coming end the tracking, for devices that send no stop.
  void advanceTracking(FeedScroll& s, double now) {
    if (!s.lastWheel_) return;
    if (now >= *s.lastWheel_ + kWheelQuiet) {
      s.lastWheel_.reset();
      s.wheelSamples_.clear();
    } else {
      // Asks for a layout at the moment the quiet time runs out, since no wheel event will come to
      // cause one.
      scope_.graph().requestUpdate(*s.lastWheel_ + kWheelQuiet);
    }
  }

  void report(FeedScroll& s) {
    const FeedBounds bounds{Rect{0, s.offset_, frame_.width, frame_.height}, s.mover_};
    // Only the visible part is compared, so a change of mover alone is not reported.
    if (!s.reportedBounds_ || s.reportedBounds_->visible != bounds.visible) {
      s.reportedBounds_ = bounds;
      if (o_->onBoundsChange) scope_.graph().after([f = o_->onBoundsChange, bounds] { f(bounds); });
    }
    const ScrollPhase phase = s.phase();
    if (phase != s.reportedPhase_) {
      const ScrollPhase before = std::exchange(s.reportedPhase_, phase);
      if (o_->onPhaseChange)
        scope_.graph().after([f = o_->onPhaseChange, before, phase] { f(before, phase); });
    }
  }

  void tile(FeedScroll& s, double now) {
    if (!o_->rowsIn || !o_->cell) return;
    const double top = s.offset_ - o_->margin;
    const double bottom = s.offset_ + frame_.height + o_->margin;
    for (const FeedRow& row : o_->rowsIn(top, bottom)) {
      // Keyed by the row's id, not its position, so a row keeps its identity as others scroll in
      // or out.
      auto node = buildChild(o_->cell(row.id), scope_, row.id);
      node->measure(ProposedSize::exactly(row.frame.size()));
      // From content to window: a row at y 900 with offset 850 in a frame at y 40 lands at 90.
      node->place(mirrored(row.frame.offsetBy(frame_.x, frame_.y - s.offset_)));
      // Pushed once per adopted child, as draw() reads both lists by the same index.
      opacities_.push_back(row.opacity * fade(s, row.id, now));
      adopt(std::move(node));
    }
  }

  // The clock starts when the row is first tiled, so a row out of reach waits. A fade of 0.2 s is
  // at 0.25 after 0.05 s. Finished fades are erased and ask for no more frames.
  double fade(FeedScroll& s, std::uint64_t id, double now) {
    auto it = s.fades_.find(id);
    if (it == s.fades_.end()) return 1;
    FeedScroll::Fade& f = it->second;
    if (!f.start) f.start = now;
    const double p = (now - *f.start) / f.seconds;
    if (p >= 1) {
      s.fades_.erase(it);
      return 1;
    }
    scope_.graph().requestUpdate(now + kFeedFrame);
    return std::max(0.0, p);
  }

  BuildScope scope_;
  std::shared_ptr<const FeedScrollerOptions> o_;
  std::vector<double> opacities_;
};

class FeedImpl final : public ViewImpl {
 public:
  explicit FeedImpl(FeedScrollerOptions o)
      : o_(std::make_shared<const FeedScrollerOptions>(std::move(o))) {
    // Checked here because FeedNode dereferences the controller without a test.
    if (!o_->scroll) throw std::invalid_argument("a feed scroller needs its FeedScroll");
  }
  std::unique_ptr<Node> build(const BuildScope& s) const override {
    return std::make_unique<FeedNode>(s, o_);
  }

 private:
  std::shared_ptr<const FeedScrollerOptions> o_;
};

}  // namespace internal

View FeedScroller(FeedScrollerOptions options) {
  return View(std::make_shared<internal::FeedImpl>(std::move(options)));
}

}  // namespace ui
