#pragma once

// A scroller for feeds whose owner lays out the rows: the owner says how tall the content
// is and where each row goes, and the scroller builds only the rows in and near sight,
// keyed by the row's id, at an offset the owner may set or glide.
//
//   auto scroll = std::make_shared<ui::FeedScroll>();  // kept by the owner
//   ui::FeedScroller({.scroll = scroll,
//                     .contentHeight = plan.total(),
//                     .rowsIn = [&plan](double top, double bottom) { return plan.rows(top, bottom);
//                     }, .cell = [&](std::uint64_t id) { return MessageRow{messages.at(id)}; },
//                     .onBoundsChange = [](const ui::FeedBounds& b) { ... }})
//   scroll->glide(plan.bottomOffset(), 0.22);  // frame by frame on the motion clock
//
// Offsets are whole points, kept between 0 and the content's end at the last layout. The
// wheel and the touchpad reach a feed as they reach a scroll view (InputRouter::scroll):
// the owner's onWheel runs first, then a running glide stops where it is and the offset
// moves. A touchpad's stop event (a smooth scroll of no distance) lets the feed coast on
// at the speed the fingers had, slowing until it rests.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "agent/ui/geometry.hpp"
#include "agent/ui/scroll_motion.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace ui {

namespace internal {
class FeedNode;
}

// What is moving a scroller: nothing, the person's wheel or touchpad (tracking), the
// coasting after a flick (decelerating), or one of its own glides (animating).
enum class ScrollPhase { idle, tracking, decelerating, animating };
// Who moved it last: the person, or the owner (setOffset, glide).
enum class ScrollMover { user, own };

struct FeedRow {
  std::uint64_t id = 0;
  Rect frame{};  // in the content: y from its top, x from its leading edge
  double opacity = 1;
};

struct FeedBounds {
  Rect visible{};  // the part of the content in sight
  ScrollMover mover = ScrollMover::own;
  friend bool operator==(const FeedBounds&, const FeedBounds&) = default;
};

struct FeedWheel {
  double dx = 0, dy = 0;  // points
  double time = 0;        // on the motion clock
  bool stop = false;      // the touchpad's fingers lifted
};

// How slow a flick may be and still coast, and over how long its speed is taken. A feed
// stops tracking kWheelQuiet seconds (scrolling.hpp) after its last wheel event.
inline constexpr double kMomentumMinSpeed = 60;  // points per second
inline constexpr double kWheelVelocityWindow = 0.1;

// Where a feed stands and what moves it; the owner keeps it for as long as the feed lives
// and every FeedScroller built for the feed takes it. Changes made here rebuild the views
// that show it.
class FeedScroll final : public Observable {
 public:
  double offset() const { return offset_; }
  // Moves at once, to the nearest whole point within the content.
  void setOffset(double offset);
  // Glides from where it is to `target` over `seconds` along the feed's curve, frame by
  // frame on the motion clock, from the first frame that shows it; `completion` runs when
  // it arrives (not when it is stopped or another glide replaces it). Zero seconds or less
  // moves at once and completes.
  void glide(double target, double seconds, std::function<void()> completion = {});
  // Stops a glide or a coast where it has got to.
  void stop();
  bool gliding() const { return glide_.has_value(); }
  ScrollPhase phase() const;
  // Rows that fade in from transparent over `seconds`, from the first frame that shows
  // them.
  void fadeIn(const std::vector<std::uint64_t>& ids, double seconds);
  // From the last layout: the largest offset, and the size in sight.
  double maxOffset() const { return maxOffset_; }
  Size viewport() const { return viewport_; }

 private:
  friend class internal::FeedNode;
  struct Fade {
    double seconds = 0;
    std::optional<double> start;
  };
  struct PendingGlide {
    double target = 0;
    Animation curve;
    std::function<void()> completion;
    std::optional<ScrollGlide> running;
  };
  void changed() { notifyChanged(); }

  double offset_ = 0;
  double remainder_ = 0;  // what the wheel moved beyond the whole points shown
  double maxOffset_ = infinity;
  Size viewport_{};
  ScrollMover mover_ = ScrollMover::own;
  std::optional<PendingGlide> glide_;
  std::optional<ScrollMomentum> momentum_;
  double momentumFrom_ = 0;
  std::optional<double> lastWheel_;
  std::vector<std::pair<double, double>> wheelSamples_;  // (time, delta), recent ones
  std::unordered_map<std::uint64_t, Fade> fades_;
  std::optional<FeedBounds> reportedBounds_;
  ScrollPhase reportedPhase_ = ScrollPhase::idle;
};

struct FeedScrollerOptions {
  std::shared_ptr<FeedScroll> scroll;  // required
  double contentHeight = 0;
  // The rows that meet the content between `top` and `bottom`, in drawing order.
  std::function<std::vector<FeedRow>(double top, double bottom)> rowsIn;
  std::function<View(std::uint64_t id)> cell;
  // How far beyond the visible part rows are built, above and below.
  double margin = 200;
  // Before each wheel or touchpad event reaches the feed.
  std::function<void(const FeedWheel&)> onWheel{};
  // After every change of the part in sight, whoever made it; the first layout counts.
  std::function<void(const FeedBounds&)> onBoundsChange{};
  std::function<void(ScrollPhase before, ScrollPhase after)> onPhaseChange{};
};

View FeedScroller(FeedScrollerOptions options);

}  // namespace ui
