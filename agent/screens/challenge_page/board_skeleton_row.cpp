/*
 * Builds a placeholder from plain filled shapes, using the same 11-point spacing, 10-point
 * vertical padding and 56-point least height as MVBoardPersonRow. Keep the two in step, or rows
 * will change height when one replaces the other.
 */
#include "agent/screens/challenge_page/board_skeleton_row.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

ui::View plate(double radius, double width, double height) {
  return ui::fill(ui::RoundedRectangle(radius), MVColor::well).frame(width, height);
}

ui::View nameBars() {
  // The bars are shares of the measured width: 200 points give bars of 110 and 60. The fixed
  // height of 28 is their sum with the gap, 12 + 6 + 10, and stops the reader from taking all the
  // height on offer.
  return ui::GeometryReader([](const ui::GeometryProxy& g) {
           return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
                             {plate(6, 0.55 * g.size.width, 12), plate(5, 0.3 * g.size.width, 10)})
               .frame({.maxWidth = ui::infinity,
                       .maxHeight = ui::infinity,
                       .alignment = ui::Alignment::leading()});
         })
      .frame(std::nullopt, 28);
}

}  // namespace

ui::View MVBoardSkeletonRow::body(ui::Context&) const {
  std::vector<ui::View> parts;
  if (ranked) parts.push_back(plate(9, 28, 28));
  const double face = ranked ? 36 : 40;
  parts.push_back(ui::fill(ui::Circle(), MVColor::well).frame(face, face));
  parts.push_back(nameBars());
  if (ranked) parts.push_back(plate(7, 40, 14));
  ui::View row =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 11}, std::move(parts))
          .padding(ui::Edges::vertical(), 10)
          .frame({.minHeight = 56});
  if (divider)
    row = row.overlay(ui::View(MVColor::lineSoft).frame(std::nullopt, 2), ui::Alignment::top());
  return row.accessibilityHidden();
}

}  // namespace MarvaneChallengePage
