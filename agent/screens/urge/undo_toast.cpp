/*
 * Draws the undo toast: a message, an undo button and a line that shrinks as the window runs out.
 * The body decides once per build whether the window is over, and that answer governs both the
 * line's timeline and the task that waits for the end. While time is left the timeline redraws the
 * line by itself; at the end the task writes a state, the body builds again, finds the window over
 * and the redraws stop. The toast does not remove itself, and the inbox look bypasses all of this
 * for a face of its own.
 */
#include "agent/screens/urge/undo_toast.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/urge_colors.hpp"
#include "agent/kit/inbox/undo_face.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kToastFrameGap = 1.0 / 30;
constexpr double kToastTileSide = 34;
constexpr double kToastTileRadius = 10;
constexpr double kToastRadius = 20;
constexpr double kToastMinHeight = 60;
constexpr double kToastLineHeight = 3;

ui::View shieldTile() {
  return ui::Symbol("shield.fill")
      .font(mvSystemFont(15, ui::FontWeight::bold))
      .foregroundStyle(ui::Color::white())
      .frame(kToastTileSide, kToastTileSide)
      .background(ui::fill(ui::RoundedRectangle(kToastTileRadius), MVColor::leaf))
      .accessibilityIdentifier("toast.tile")
      .accessibilityHidden();
}

// The state counts presses instead of holding a flag: the feedback plays when its value changes,
// and a flag would change only on the first press.
ui::View undoButton(const MVUndoToast& toast, const ui::State<int>& undone) {
  return ui::Button(ui::Text(toast.actionLabel)
                        .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::callout))
                        .foregroundStyle(MVPalette::sun300)
                        .padding(ui::Edges::horizontal(), 10)
                        .frame({.minHeight = 44})
                        .contentShape(ui::Rectangle()),
                    [undone, onUndo = toast.onUndo] {
                      // The count goes up before the callback runs, so a press is felt even when
                      // onUndo is empty. Calling an empty std::function would throw, hence the
                      // check on the next line.
                      undone.set(undone.get() + 1);
                      if (onUndo) onUndo();
                    })
      .buttonStyle(plainPress)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, undone.get()));
}

ui::View countdownBar(double share) {
  // The line needs the width it is offered to turn a share into a length: 0.75 of 330 is 247.5.
  return ui::GeometryReader([share](const ui::GeometryProxy& proxy) {
    return ui::fill(ui::Capsule(), MVPalette::sun300)
        .frame(share * proxy.size.width, kToastLineHeight)
        .accessibilityIdentifier("toast.line")
        .frame({.maxWidth = ui::infinity,
                .maxHeight = ui::infinity,
                .alignment = ui::Alignment::bottomLeading()});
  });
}

// The line is redrawn up to thirty times a second while it has length left, and not at all
// once it has none: the picture would not change.
ui::View countdownLine(const MVUndoToast& toast, bool over) {
  // Written as a negation so that NaN is turned away along with zero and negative totals; infinity
  // needs the second test.
  if (!(toast.total > 0) || !std::isfinite(toast.total)) return ui::EmptyView();
  // The end and the total are copied because the timeline's closure runs on later ticks, when the
  // toast passed by reference may be gone.
  const platform::Date until = toast.until;
  const double total = toast.total;
  return ui::TimelineView(ui::TimelineSchedule::animation(over, kToastFrameGap),
                          [until, total, over](const ui::TimelineContext& tick) {
                            // A tick can reach the end before the body has been built again. The
                            // share is then 0 and nothing is drawn, even though over is still
                            // false.
                            const double share =
                                over ? 0 : MVUndoToast::fraction(until, total, tick.wallDate);
                            if (share <= 0) return ui::EmptyView();
                            return countdownBar(share);
                          })
      .padding({.top = 0, .leading = 14, .bottom = 5, .trailing = 14})
      .accessibilityHidden();
}

// Wakes the toast when the window closes, by the wall clock: a clock set back meanwhile
// only makes it wait again for what is left.
void wakeAtEnd(const ui::TaskToken& token, const ui::MotionClock* clock, platform::Date until,
               ui::State<int> wakes) {
  // Without a clock there is no time to measure, so no wake is planned.
  if (!clock) return;
  // The time left is read afresh on each round because the wall clock may have been moved during
  // the sleep.
  const double left = until.secondsSince1970() - clock->wallDate().secondsSince1970();
  // The number itself is never shown. Changing it is what makes the body build again and find the
  // window over.
  if (!(left > 0)) return wakes.set(wakes.get() + 1);
  // Say two seconds are left and the clock is then set back by ten: when the sleep ends the wall
  // still shows ten to go, so a second sleep of ten follows.
  token.sleep(left, [token, clock, until, wakes] { wakeAtEnd(token, clock, until, wakes); });
}

}  // namespace

MVUndoToast MVUndoToast::inboxLook(std::string text, std::string actionLabel, double seconds,
                                   std::function<void()> onUndo) {
  // The body returns the inbox face before it looks at until, so seconds travels in total and the
  // end is a date that never comes due.
  return {.text = std::move(text),
          .actionLabel = std::move(actionLabel),
          .until = platform::Date::distantFuture(),
          .total = seconds,
          .onUndo = std::move(onUndo),
          .inbox = true};
}

double MVUndoToast::fraction(platform::Date until, double total, platform::Date now) {
  // The same guard as for the line, kept here as well because the body and the tests call this
  // function directly. It also prevents a division by zero.
  if (!(total > 0) || !std::isfinite(total)) return 0;
  const double share = (until.secondsSince1970() - now.secondsSince1970()) / total;
  // Past ends give a negative share and count as 0, as does a NaN from the dates.
  if (std::isnan(share) || share <= 0) return 0;
  // An end further off than total holds the line full: eight seconds left of four is 2, cut to 1.
  return std::min(share, 1.0);
}

ui::View MVUndoToast::body(ui::Context& ctx) const {
  // Returned before any state or task is set up, so the inbox look has no press count or wake of
  // the toast's own.
  if (inbox)
    return MVInboxUndoFace{.text = text, .undo = actionLabel, .seconds = total, .onUndo = onUndo};
  static constexpr ui::StateKey<int> kUndone{"undone"};
  static constexpr ui::StateKey<int> kWakes{"wakes"};
  auto undone = ctx.state(kUndone, 0);
  auto wakes = ctx.state(kWakes, 0);
  const ui::MotionClock* clock = ctx.clock();
  // Without a clock the line shows the moment its timeline shows: the start of the epoch.
  const platform::Date now = clock ? clock->wallDate() : platform::Date();
  // Also true when total is unusable, even with until still ahead, so such a toast neither ticks
  // nor waits.
  const bool over = fraction(until, total, now) <= 0;
  const platform::Date end = until;
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {shieldTile(),
                     ui::Text(text)
                         .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::callout))
                         .foregroundStyle(ui::Color::white())
                         .lineLimit(std::nullopt)
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     undoButton(*this, undone)})
      .padding({.top = 0, .leading = 12, .bottom = 0, .trailing = 6})
      .frame({.minHeight = kToastMinHeight})
      .background(countdownLine(*this, over), ui::Alignment::bottomLeading())
      .background(ui::fill(ui::RoundedRectangle(kToastRadius), MVColor::toastFace)
                      .accessibilityIdentifier("toast.face"))
      .shadow(MVColor::night950.opacity(0.28), 14, 0, 10)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .modifier(ui::task(end.secondsSince1970(), [clock, end, wakes, over](ui::TaskToken token) {
        // A window already over needs no wake. Without this check its first run would write the
        // state and cause one more build for nothing.
        if (!over) wakeAtEnd(token, clock, end, wakes);
      }));
}

}  // namespace MarvaneUrge
