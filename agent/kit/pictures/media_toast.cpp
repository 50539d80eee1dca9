/*
 * Lays out one row from the toast's inputs: the mark, then the message if it isn't empty, then a
 * button if there is both a title and a callback. The row sits in a tinted capsule and is combined
 * into one accessibility element. The preview builds sample toasts from fixed inputs.
 */
#include "agent/kit/pictures/media_toast.hpp"

#include <algorithm>
#include <numbers>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/pictures/media_metrics.hpp"

namespace MarvaneDesign {

MVMediaToast::Mark MVMediaToast::Mark::progress(double fraction) {
  return {Kind::progress, mvMediaFraction(fraction)};
}

namespace {

ui::View markView(const MVMediaToast::Mark& mark) {
  using Kind = MVMediaToast::Mark::Kind;
  switch (mark.kind) {
    case Kind::progress: {
      ui::StrokeStyle track;
      track.lineWidth = 2.2;
      ui::StrokeStyle arc = track;
      arc.lineCap = ui::LineCap::round;
      // The arc covers at least 0.04 of the circle, so a job at 0 still shows a mark. The quarter
      // turn back moves its start from three o'clock to twelve.
      return ui::ZStack({ui::stroke(ui::Circle(), MVColor::line, track),
                         ui::stroke(ui::Circle().trim(0, std::max(mark.fraction, 0.04)),
                                    MVColor::brandInk, arc)
                             .rotationEffect(-std::numbers::pi / 2)})
          .padding(1)
          .accessibilityIdentifier("toast-ring");
    }
    case Kind::done:
      return ui::Symbol("checkmark.circle")
          .font(mvSystemFont(17, ui::FontWeight::semibold))
          .foregroundStyle(MVColor::leafInk)
          .transition(ui::Transition::opacity());
    case Kind::info:
      return ui::Symbol("exclamationmark.circle")
          .font(mvSystemFont(17, ui::FontWeight::semibold))
          .foregroundStyle(MVColor::text2);
  }
  // Reached only by a value outside the three kinds; it gives every path a return.
  return ui::View();
}

}  // namespace

ui::View MVMediaToast::body(ui::Context& ctx) const {
  std::vector<ui::View> row;
  // Each kind gets the same 18-point square, so going from ring to check doesn't shift the
  // message. The mark is hidden from accessibility, so the message has to tell the outcome in
  // words.
  row.push_back(markView(mark).frame(18, 18).accessibilityHidden());
  // An empty message adds no view and so takes no spacing. The text keeps its full height but not
  // its full width, so a long one wraps instead of being cut.
  if (!text.empty())
    row.push_back(ui::Text(text)
                      .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::callout))
                      .foregroundStyle(MVColor::text)
                      .fixedSize({.horizontal = false, .vertical = true}));
  // Calling an empty std::function throws, so a title without a callback gets no button.
  const bool button = action && onAction;
  if (button) {
    const MVChatHaptics haptics = MVChatHaptics::of(ctx.environment());
    // The minimum height and rectangular content shape make the whole 44-point area tappable, not
    // just the letters. The closure holds its own copy of onAction, so a tap doesn't need this
    // toast value to live on.
    row.push_back(ui::Button(ui::Text(*action)
                                 .font(mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::callout))
                                 .foregroundStyle(MVColor::brandInk)
                                 .frame({.minHeight = 44})
                                 .contentShape(ui::Rectangle()),
                             [haptics, device = ctx.haptics(), run = onAction] {
                               haptics.play(MVHaptic::controlTap, device);
                               run();
                             })
                      .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
                      .padding(ui::Edges::only(ui::Edge::leading), 2));
  }
  // The animation follows the mark's equality: going from 0.35 to 0.6 animates, but a change of
  // text alone doesn't.
  return ui::HStack({.spacing = 10}, std::move(row))
      .animation(ui::Animation::linear(0.15), mark)
      .padding(ui::Edges::only(ui::Edge::leading), 12)
      .padding(ui::Edges::only(ui::Edge::trailing), action ? 12 : 16)
      .frame({.minHeight = 44})
      .background(ui::fill(ui::Capsule(), MVColor::brandTint))
      .overlay(ui::strokeBorder(ui::Capsule(), MVColor::brand, 2))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View mvMediaToastPreview() {
  using Mark = MVMediaToast::Mark;
  // The samples with an action need a callback, even one that does nothing, or their buttons would
  // be left out.
  const auto nothing = [] {};
  return ui::VStack(
             {.spacing = 10},
             {MVMediaToast{Mark::progress(0.35), "Saving 2 of 6\u2026"},
              MVMediaToast{Mark::progress(0.6), ""},
              MVMediaToast{Mark::done(), "Saved 6 to Photos"},
              MVMediaToast{Mark::info(), "Saved 4 of 6. 2 didn\u2019t download.", "Try again",
                           nothing},
              MVMediaToast{Mark::info(), "Marvane can\u2019t add to Photos.", "Settings", nothing}})
      .padding(16)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(MVChatColor::page);
}

}  // namespace MarvaneDesign
