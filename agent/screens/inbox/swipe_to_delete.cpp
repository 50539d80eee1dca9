/*
 * Slides a row with the finger and turns a long enough drag, or the accessibility action, into one
 * delete report. Four values in view state carry this: the drag's travel, the measured width,
 * whether letting go would delete, and whether a delete is committed. The drag writes travel and
 * armed, its end either springs back or commits, and the commit starts a timed task that restores
 * a row its owner has kept.
 */
#include "agent/screens/inbox/swipe_to_delete.hpp"

#include <cmath>
#include <utility>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

namespace {

constexpr double kSwipeMinimumDistance = 6;
constexpr double kSwipeFlyPast = 24;
constexpr double kSwipeResetDelay = 1.2;
constexpr double kPanelGlyphColumn = 64;

// What lies under the sliding row: nothing at rest, else the red panel with the trash glyph
// in a column at the edge the row uncovers.
struct SwipeDeletePanel {
  double travel = 0;
  bool armed = false;

  ui::View body(ui::Context&) const {
    if (travel == 0) return ui::EmptyView();
    const double scale = armed ? 1.15 : 1;
    const ui::View glyph = ui::Symbol("trash")
                               .font(mvSystemFont(20, ui::FontWeight::bold))
                               .foregroundStyle(ui::Color::white())
                               .scaleEffect(scale, scale)
                               .animation(ui::Animation::spring(0.3, 0.5), armed)
                               .frame({.minWidth = kPanelGlyphColumn,
                                       .maxWidth = kPanelGlyphColumn,
                                       .maxHeight = ui::infinity})
                               .accessibilityIdentifier("delete-glyph");
    // Left and right hold here because the body sets a left-to-right direction around the panel: a
    // negative travel uncovers the right edge, which is the trailing one.
    return ui::ZStack(travel < 0 ? ui::Alignment::trailing() : ui::Alignment::leading(),
                      {ui::fill(ui::Rectangle(), MVPalette::coral600), glyph})
        .accessibilityIdentifier("delete-panel")
        .accessibilityHidden();
  }
};

}  // namespace

// Without the width check an unmeasured row would have a threshold of 0, and any drag would delete
// it. A row 400 wide needs 180: -190 reaches it, 170 does not.
bool MVSwipeToDelete::reaches(double travel, double width) {
  return width > 0 && std::abs(travel) >= threshold * width;
}

ui::View MVSwipeToDelete::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kTravel{"travel"};
  static constexpr ui::StateKey<double> kWidth{"width"};
  static constexpr ui::StateKey<bool> kArmed{"armed"};
  static constexpr ui::StateKey<bool> kGone{"gone"};
  auto travel = ctx.state(kTravel, 0);
  auto width = ctx.state(kWidth, 0);
  auto armed = ctx.state(kArmed, false);
  auto gone = ctx.state(kGone, false);
  const ui::EnvironmentValues& env = ctx.environment();
  const bool still = env.reduceMotion;
  const auto tx = ctx.transactions();
  // Copied so that the handlers, which capture by value and run after this body has returned, hold
  // the callback itself and not a pointer to this struct.
  const auto report = onDelete;
  // Without transactions the change is applied at once and the completion called directly, so a
  // delete is still reported where nothing animates.
  const auto animate = [tx](const ui::Animation& a, const std::function<void()>& change,
                            std::function<void()> completion = {}) {
    if (tx) {
      tx->withAnimation(a, change, std::move(completion));
      return;
    }
    change();
    if (completion) completion();
  };

  ui::DragGesture drag;
  drag.minimumDistance = kSwipeMinimumDistance;
  // Armed is worked out afresh on each move, so dragging back under the threshold calls the delete
  // off.
  drag.onChanged = [=](const ui::DragValue& value) {
    if (gone.get()) return;
    travel.set(value.translation.x);
    armed.set(reaches(value.translation.x, width.get()));
  };
  const auto springBack = [=] {
    armed.set(false);
    animate(still ? ui::Animation::easeOut(0.15) : ui::Animation::spring(0.35, 0.8),
            [&] { travel.set(0); });
  };
  // Decides from the stored travel, the same value that armed the glyph. `gone` is set before the
  // row flies out, so a new drag or the action during the flight does nothing.
  drag.onEnded = [=](const ui::DragValue&) {
    if (gone.get()) return;
    const double w = width.get();
    if (!reaches(travel.get(), w)) return springBack();
    gone.set(true);
    // With reduced motion there is no flight to wait for, so the report is immediate and the row
    // stays where the drag left it.
    if (still) {
      if (report) report();
      return;
    }
    // The extra distance carries the row clear of its own width: 400 wide and dragged left, it
    // goes to -424.
    const double away = (travel.get() < 0 ? -1 : 1) * (w + kSwipeFlyPast);
    animate(
        MVMotion::quickSpring, [&] { travel.set(away); },
        [report] {
          if (report) report();
        });
  };
  drag.onCancelled = [=] {
    if (!gone.get()) springBack();
  };

  // Once committed the row reports nothing more until it springs back: a second activation
  // would delete whatever row the owner has moved into this one's place.
  const auto deleteNow = [=] {
    if (gone.get()) return;
    gone.set(true);
    if (report) report();
  };
  const bool isGone = gone.get();
  // The task is keyed on `isGone`, so a commit starts it and the run for false returns at once.
  // Both flags are cleared before the animation, so the row takes a new drag while it is still
  // sliding back.
  const auto reset = [=](ui::TaskToken token) {
    if (!isGone) return;
    token.sleep(kSwipeResetDelay, [=] {
      armed.set(false);
      gone.set(false);
      animate(MVMotion::quickSpring, [&] { travel.set(0); });
    });
  };

  const double offset = shown != 0 ? shown : travel.get();
  // The caller's direction is set on the content alone, inside the left-to-right one set further
  // out for the offset, panel and drag. Without this inner setting a right-to-left row would be
  // laid out the wrong way round.
  return content.environment(&ui::EnvironmentValues::layoutDirection, env.layoutDirection)
      .offset(offset, 0)
      .background(ui::View(SwipeDeletePanel{offset, armed.get()}))
      .modifier(
          ui::onGeometryChange<double>([](const ui::GeometryProxy& g) { return g.size.width; },
                                       [width](const double& w) { width.set(w); }))
      .contentShape(ui::Rectangle())  // the whole row swipes, its empty parts too
      .gesture(drag)
      .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, armed.get()))
      .accessibilityAction(label, deleteNow)
      .modifier(ui::task(isGone, reset));
}

// Fills the struct by position, so the order of its first three fields matters; `shown` stays 0
// and the row follows the drag.
ui::View mvSwipeToDelete(ui::View row, std::string label, std::function<void()> onDelete) {
  return MVSwipeToDelete{std::move(row), std::move(label), std::move(onDelete)};
}

}  // namespace MarvaneInbox
