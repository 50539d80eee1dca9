/*
 * Stacks a large number over its caption and sets the lead art to their left, all on a common
 * bottom edge. Number and caption are each held to one line and the group keeps its ideal size, so
 * a narrow parent doesn't squeeze or wrap it.
 */
#include "agent/screens/challenge_page/wide_big_stat.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWideBigStat::body(ui::Context&) const {
  // A missing value becomes a space and not an empty text, so the line keeps its height and the
  // caption doesn't move when the number arrives.
  ui::View number = ui::Text(value.value_or(" "))
                        .font(mvNumber(40, ui::TextStyle::largeTitle))
                        .monospacedDigit()
                        .foregroundStyle(ink.value_or(MVColor::text))
                        .lineLimit(1);
  ui::View caption =
      mvLineBox(ui::Text(line), MVLineBox::weighted(MVWeight::extraBold, 14, std::nullopt,
                                                    ui::TextStyle::subheadline))
          .foregroundStyle(MVColor::text3)
          .lineLimit(1);
  // The art is lifted by 3 from the shared bottom edge. The children are combined, so number and
  // caption are read in one stop.
  return ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = 12},
                    {lead.padding(ui::Edges::only(ui::Edge::bottom), 3),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
                                {number, caption})})
      .fixedSize()
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
