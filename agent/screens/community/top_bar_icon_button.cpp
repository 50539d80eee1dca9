/*
 * Draws a glyph in a button 44 wide and makes up with padding what a low row lacks in height. A
 * tap plays the haptic before it runs the action, and an empty action is skipped.
 */
#include "agent/screens/community/top_bar_icon_button.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/large_content.hpp"
#include "agent/screens/community/top_press.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneCommunity {

namespace {

constexpr double kTopButtonSide = 44;

}  // namespace

// A row of 36 gives 8 and one of 48 gives 0. An unset, NaN or infinite height also gives 0, since
// body then uses the full 44.
double MVTopBarIconButton::reachBelow(std::optional<double> rowHeight) {
  if (!rowHeight || !std::isfinite(*rowHeight)) return 0;
  return std::max(0.0, kTopButtonSide - *rowHeight);
}

ui::View MVTopBarIconButton::body(ui::Context& ctx) const {
  const double height =
      rowHeight && std::isfinite(*rowHeight) ? std::max(0.0, *rowHeight) : kTopButtonSide;
  const MarvaneDesign::MVChatHaptics* haptics =
      &MarvaneDesign::MVChatHaptics::of(ctx.environment());
  ui::HapticPlayer* device = ctx.haptics();
  const auto run = action;
  // The content shape follows the padding so that the strip below the row takes taps too; set
  // earlier, it would cover the frame alone.
  ui::View face = ui::View(MVTopGlyph{.icon = icon, .size = size, .color = color})
                      .frame(kTopButtonSide, height)
                      .padding(ui::Edges::only(ui::Edge::bottom), reachBelow(rowHeight))
                      .contentShape(ui::Rectangle());
  return ui::Button(face,
                    [haptics, device, run] {
                      haptics->play(MarvaneDesign::MVHaptic::controlTap, device);
                      if (run) run();
                    })
      .buttonStyle(MVTopPress{})
      .accessibilityLabel(label)
      .modifier(ui::help(label))
      .modifier(MarvaneDesign::mvLargeContent(
          {.glyph =
               [glyph = icon](double side) {
                 return ui::View(MVTopGlyph{
                     .icon = glyph, .size = side, .color = MarvaneDesign::MVColor::text});
               },
           .title = label}));
}

}  // namespace MarvaneCommunity
