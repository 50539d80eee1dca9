/*
 * Draws the undo strip and runs its countdown. One number, either the fixed still share or the
 * state kept between builds, becomes the horizontal scale of the line. When a live strip appears,
 * that state is set to 0 inside a linear animation as long as the window, so the animation moves
 * the line and no timer is kept here. Two more states count the taps, which drives the haptic
 * tick, and remember that the sentence was announced.
 */
#include "agent/kit/inbox/undo_face.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

namespace {

ui::Font undoWordsFont() { return mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::callout); }

// NaN is handled first because std::clamp would return it unchanged. Otherwise 1.7 becomes 1 and
// -0.2 becomes 0.
double undoShare(double share) { return std::isnan(share) ? 0 : std::clamp(share, 0.0, 1.0); }

ui::View trashTile() {
  return ui::Symbol("trash")
      .font(mvSystemFont(16, ui::FontWeight::bold))
      .foregroundStyle(ui::Color::white())
      .frame(34, 34)
      .background(ui::fill(ui::RoundedRectangle(10), MVPalette::coral500))
      .accessibilityHidden();
}

// Scaling changes only the drawing, so the line keeps its full layout width. The anchor is the end
// that stays put: the left one, or the right one when reading from right to left.
ui::View countdownLine(double share, ui::LayoutDirection direction) {
  const ui::UnitPoint anchor = direction == ui::LayoutDirection::rightToLeft
                                   ? ui::UnitPoint::trailing()
                                   : ui::UnitPoint::leading();
  return ui::fill(ui::Capsule(), MVColor::ink)
      .frame({.maxWidth = ui::infinity})
      .frame(std::nullopt, 3)
      .scaleEffect(share, 1, anchor)
      .accessibilityIdentifier("undo.line")
      .padding({.leading = 14, .bottom = 5, .trailing = 14})
      .accessibilityHidden();
}

}  // namespace

ui::View MVInboxUndoFace::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kLeft{"left"};
  static constexpr ui::StateKey<int> kUndone{"undone"};
  static constexpr ui::StateKey<bool> kSpoken{"spoken"};
  auto left = ctx.state(kLeft, 1.0);
  auto undone = ctx.state(kUndone, 0);
  auto spoken = ctx.state(kSpoken, false);
  // body runs again whenever a state changes, so the flag keeps the sentence from being announced
  // each time.
  if (!still && !spoken.get()) {
    ctx.announce(text);
    spoken.set(true);
  }
  const ui::View button =
      ui::Button(ui::Text(undo)
                     .font(undoWordsFont())
                     .foregroundStyle(MVColor::ink)
                     .lineLimit(1)
                     .fixedSize()
                     .padding(ui::Edges::horizontal(), 10)
                     .frame({.minHeight = 44})
                     .contentShape(ui::Rectangle()),
                 [undone, onUndo = onUndo] {
                   // A count and not a flag, since the feedback follows a change of value: going
                   // from 1 to 2 ticks again, where a flag already set would not.
                   undone.set(undone.get() + 1);
                   if (onUndo) onUndo();
                 })
          .buttonStyle(plainPress)
          .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, undone.get()));
  ui::View face =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 10},
                 {trashTile(),
                  ui::Text(text)
                      .font(undoWordsFont())
                      .foregroundStyle(MVColor::text)
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                  button})
          .padding({.top = 8, .leading = 12, .bottom = 8, .trailing = 6})
          .frame({.minHeight = 60})
          .background(countdownLine(undoShare(still.value_or(left.get())),
                                    ctx.environment().layoutDirection),
                      ui::Alignment::bottom())
          .background(ui::fill(ui::RoundedRectangle(20), MVColor::brandTint))
          .overlay(ui::strokeBorder(ui::RoundedRectangle(20), MVColor::brand, 2))
          .shadow(MVColor::night950.opacity(0.18), 14, 0, 8)
          .accessibilityElement(ui::AccessibilityChildBehavior::contain);
  if (still) return face;
  const double window = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  auto transactions = ctx.transactions();
  // The handler runs after body has returned, so it holds copies of the state handle and the
  // window. A window of 0 passes no animation, and the line empties in one step.
  return face.modifier(ui::onAppear([left, window, transactions] {
    transactions->withAnimation(
        window > 0 ? std::optional(ui::Animation::linear(window)) : std::nullopt,
        [&] { left.set(0); });
  }));
}

}  // namespace MarvaneDesign
