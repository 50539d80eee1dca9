/*
 * Draws grey shapes with the same spacing, padding and 32-point rank space as the real row, so the
 * content does not shift sideways when it arrives.
 */
#include "agent/screens/community/streak_board_row_skeleton.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

ui::View MVBoardRowSkeleton::body(ui::Context&) const {
  // The bars stand 14 + 6 + 11 = 31 points high, less than the 40-point circle, which therefore
  // sets the row's height.
  const ui::View bars =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
                 {ui::fill(ui::Capsule(), MVColor::sunken).frame(132, 14),
                  ui::fill(ui::Capsule(), MVColor::sunken).frame(88, 11)})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  return ui::HStack({.spacing = 10}, {ui::View().frame(32, 1),
                                      ui::fill(ui::Circle(), MVColor::sunken).frame(40, 40), bars})
      .padding(ui::Edges::vertical(), 10)
      .accessibilityHidden();
}

}  // namespace MarvaneCommunity
