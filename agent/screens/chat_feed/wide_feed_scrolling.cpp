// The feed view's own scrolling: glides on the feed's curve, the moves to the newest row and
// to a given row, the keys' steps, and the quiet walk that measures estimated rows while the
// reader is still.

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/screens/chat_feed/wide_feed_view.hpp"

namespace MarvaneChatFeed {

namespace {

constexpr double kFeedLineGlideMs = 160;
constexpr double kFeedBeginningGlideMs = 300;
constexpr double kFeedEndPages = 2.2;
// The quiet walk: a row, then this pause; while the reader moved lately, a longer wait.
constexpr double kQuietWalkStep = 0.008;
constexpr double kQuietWalkWait = 0.2;
constexpr double kQuietAfterMotion = 0.6;

}  // namespace

void MVWideFeedView::glide(bool instantly, std::function<void()> completion, double target,
                           double ms) {
  if (!std::isfinite(target)) return;
  if (instantly || !(ms > 0) || !std::isfinite(ms)) {
    setOffset(target);
    tile();
    if (completion) completion();
    return;
  }
  gliding_ = true;
  ++glideCount_;
  glideDone_ = std::move(completion);
  glideTarget_ = std::clamp(std::round(target), 0.0, std::round(plan_.bottomOffset(frame_)));
  glideAim_ = aimAt(glideTarget_);
  glideEnds_ = now() + ms / 1000;
  aimGlide(ms / 1000);
}

// Where a glide is going, in a form rows measured on the way cannot move: the newest row, or
// a row and how far below its top the visible band's top edge lands.
MVWideFeedView::GlideAim MVWideFeedView::aimAt(double target) const {
  if (plan_.isEmpty() || target >= plan_.bottomOffset(frame_) - 0.5) return {};
  const double y = target + frame_.topInset - plan_.origin(frame_);
  const std::ptrdiff_t i = plan_.rowAt(std::max(0.0, y));
  return {plan_.ids()[static_cast<std::size_t>(i)], y - plan_.topAt(i)};
}

double MVWideFeedView::targetOf(const GlideAim& aim) const {
  const auto p = aim.id.empty() ? std::nullopt : plan_.place(aim.id);
  if (!p) return plan_.bottomOffset(frame_);
  const double y = plan_.origin(frame_) + plan_.topAt(*p) + aim.gap - frame_.topInset;
  return std::clamp(std::round(y), 0.0, std::round(plan_.bottomOffset(frame_)));
}

void MVWideFeedView::aimGlide(double seconds) {
  scroll_->glide(glideTarget_, seconds, [w = weak_from_this(), token = glideCount_] {
    if (auto v = w.lock()) v->glideEnded(token);
  });
}

// Rows measured on the way moved where the glide should land: it lands there, over the time
// it had left.
void MVWideFeedView::reaimGlide() {
  if (!gliding_) return;
  const double target = targetOf(glideAim_);
  if (target == glideTarget_) return;
  glideTarget_ = target;
  aimGlide(std::max(0.0, glideEnds_ - now()));
}

void MVWideFeedView::glideEnded(std::uint64_t token) {
  if (token != glideCount_) return;
  gliding_ = false;
  tile();
  auto done = std::exchange(glideDone_, nullptr);
  if (done) done();
}

void MVWideFeedView::stopGlide() {
  if (!gliding_) return;
  gliding_ = false;
  ++glideCount_;
  glideDone_ = nullptr;
  scroll_->stop();
}

void MVWideFeedView::jumpToNewest() {
  pendingFoot_.reset();
  stopGlide();
  setOffset(plan_.bottomOffset(frame_));
  tile();
  if (!controller_->following) setFollowing(true);
}

bool MVWideFeedView::showAtFoot(const std::string& id) {
  if (plan_.isEmpty() || !(width_ > 0)) {
    const auto& rows = waiting_ ? *waiting_ : rows_;
    if (std::any_of(rows.begin(), rows.end(), [&id](const auto& r) { return r.id == id; })) {
      pendingFoot_ = id;
      return true;
    }
  }
  const auto p = plan_.place(id);
  if (!p) return false;
  if (*p == plan_.count() - 1) {
    jumpToNewest();
    return true;
  }
  stopGlide();
  if (controller_->following) setFollowing(false);
  restore(MVWideFeedAnchor::row(id, 0));
  if (distanceFromNewest() <= kFollowReach && !controller_->following) setFollowing(true);
  return true;
}

void MVWideFeedView::glideToNewest(bool instantly, double pages) {
  const double target = plan_.bottomOffset(frame_);
  const double distance = std::abs(target - currentOffset());
  if (distance <= 0.5) {
    if (!controller_->following) setFollowing(true);
    return;
  }
  const MVWideFeedGlide plan = MVWideFeedLayout::glidePlan(distance, pages, frame_);
  if (instantly) {
    jumpToNewest();
    return;
  }
  if (distance > plan.distance) setOffset(target - plan.distance);
  if (!controller_->following) setFollowing(true);
  glide(false, {}, target, plan.ms);
}

double MVWideFeedView::scrollTo(const std::string& id, bool instantly, double fraction,
                                double durationMs) {
  const auto p = plan_.place(id);
  if (!p) return 0;
  measureAround(*p, fraction);
  const double target = plan_.offsetShowing(*p, fraction, frame_);
  if (controller_->following && std::abs(target - plan_.bottomOffset(frame_)) > kFollowReach)
    setFollowing(false);
  // A duration that is no number, or none, is an instant move.
  if (instantly || !(durationMs > 0) || !std::isfinite(durationMs)) {
    setOffset(target);
    tile();
    return 0;
  }
  glide(false, {}, target, durationMs);
  return durationMs;
}

// The row and those the visible band will show with it, measured before the offset is
// taken, so measuring them after the move does not push the row from its place.
void MVWideFeedView::measureAround(std::ptrdiff_t index, double fraction) {
  const double band = frame_.visibleHeight();
  const double above = (std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0)) * band;
  for (std::ptrdiff_t j = index; j < plan_.count(); ++j) {
    if (!plan_.isMeasured(j)) measure(j);
    if (plan_.bottomAt(j) - plan_.topAt(index) >= band - above) break;
  }
  for (std::ptrdiff_t i = index - 1; i >= 0 && plan_.topAt(index) - plan_.topAt(i) < above; --i)
    if (!plan_.isMeasured(i)) measure(i);
}

void MVWideFeedView::scrollPages(double pages) {
  if (!std::isfinite(pages)) return;
  scrollBy(std::max(kLineStep, frame_.visibleHeight() - kLineStep) * pages);
}

void MVWideFeedView::scrollBy(double delta) {
  if (!std::isfinite(delta)) return;
  const double target =
      std::min(plan_.bottomOffset(frame_), std::max(0.0, currentOffset() + delta));
  glide(
      reduceMotion_,
      [w = weak_from_this()] {
        if (auto v = w.lock()) v->decideFollowing();
      },
      target, kFeedLineGlideMs);
}

void MVWideFeedView::scrollToBeginning() {
  glide(
      reduceMotion_,
      [w = weak_from_this()] {
        auto v = w.lock();
        if (v && v->controller_->following) v->setFollowing(false);
      },
      0, kFeedBeginningGlideMs);
  if (controller_->following) setFollowing(false);
}

void MVWideFeedView::scrollToEnd() { glideToNewest(reduceMotion_, kFeedEndPages); }

void MVWideFeedView::wheelWillScroll() {
  lastMotion_ = now();
  stopGlide();
}

bool MVWideFeedView::key(const ui::KeyPress& press) {
  if (press.command || press.option) return false;
  const std::string& k = press.key;
  if (k == "Page_Up" || k == "Prior" || k == "KP_Page_Up" || k == "KP_Prior") {
    scrollPages(-1);
  } else if (k == "Page_Down" || k == "Next" || k == "KP_Page_Down" || k == "KP_Next") {
    scrollPages(+1);
  } else if (k == "ArrowUp") {
    scrollBy(-kLineStep);
  } else if (k == "ArrowDown") {
    scrollBy(+kLineStep);
  } else if (k == "Home" || k == "KP_Home") {
    scrollToBeginning();
  } else if (k == "End" || k == "KP_End") {
    scrollToEnd();
  } else {
    return false;
  }
  return true;
}

// ---- The quiet walk

void MVWideFeedView::measuresWhenQuietChanged() {
  if (controller_->measuresWhenQuiet()) {
    startQuietWalk();
  } else if (walking_) {
    walking_ = false;
    ++walkId_;  // cancels the sleeping task
    changed();
  }
}

void MVWideFeedView::startQuietWalk() {
  if (walking_ || !controller_->measuresWhenQuiet()) return;
  walking_ = true;
  ++walkId_;
  changed();
}

void MVWideFeedView::quietWalkEnded() {
  if (!walking_) return;
  walking_ = false;
  changed();
}

std::optional<double> MVWideFeedView::quietStep() {
  if (!controller_->measuresWhenQuiet() || !(width_ > 0) || lowPower_) return std::nullopt;
  if (now() - lastMotion_ < kQuietAfterMotion || gliding_) return kQuietWalkWait;
  const double y = plan_.visibleBand(currentOffset(), frame_).bottom;
  const auto i = plan_.nearestUnmeasured(y);
  if (!i) return std::nullopt;
  const MVWideFeedAnchor anchor =
      sticks() ? MVWideFeedAnchor::newest() : plan_.captureAnchor(currentOffset(), frame_, false);
  if (measure(*i) != 0) {
    setOffset(plan_.offsetFor(anchor, frame_));
    tile();
  }
  return kQuietWalkStep;
}

}  // namespace MarvaneChatFeed
