/*
 * Stacks the caller's views edge to edge and builds the raised tile around them from layered
 * backgrounds, with no stroke drawn.
 */
#include "agent/screens/inbox/inbox_card.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/inbox/inbox_row.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

namespace {

// The outer radius of 22 less the 2-point border, so that the two curves stay concentric.
constexpr double kCardInnerRadius = 20;
constexpr double kCardBorder = 2;
constexpr double kCardEdgeDepth = 4;

}  // namespace

ui::View MVInboxCard::body(ui::Context&) const {
  const ui::Shape outer = ui::RoundedRectangle(radius);
  // Order matters: the clip comes before the border padding, so rows can't paint over the border.
  // An offset doesn't change layout, so the final bottom padding reserves the 4 points the edge
  // band hangs down.
  return ui::VStack({.spacing = 0}, content)
      .frame({.maxWidth = ui::infinity})
      .background(ui::View(MVColor::surface))
      .clipShape(ui::RoundedRectangle(kCardInnerRadius))
      .padding(kCardBorder)
      .background(ui::fill(outer, MVColor::line))
      .background(ui::fill(outer, MVColor::line)
                      .offset(0, kCardEdgeDepth)
                      .accessibilityIdentifier("card-edge"),
                  ui::Alignment::top())
      .padding(ui::Edges::only(ui::Edge::bottom), kCardEdgeDepth);
}

ui::View MVInboxDivider() {
  return ui::fill(ui::Rectangle(), MVColor::divider)
      .frame(std::nullopt, 2)
      .accessibilityIdentifier("inbox-divider")
      .padding(ui::Edges::horizontal(), MVInboxRow::inset)
      .accessibilityHidden();
}

}  // namespace MarvaneInbox
