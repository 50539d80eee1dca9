/*
 * Sets a fixed-size face beside a column of title and line, on a rounded tinted ground, and merges
 * the texts into one accessibility element.
 */
#include "agent/screens/challenge_page/wide_invited_row.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kInvitedFace = 52;

}  // namespace

ui::View MVWideInvitedRow::body(ui::Context&) const {
  // Fixing only the vertical size lets the line wrap to the width it is offered and take its full
  // height instead of being cut.
  ui::View texts =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                 {mvLineBoxFaced(ui::Text(title), {.size = 22, .relativeTo = ui::TextStyle::title2})
                      .foregroundStyle(MVColor::text)
                      .accessibilityAddTraits(ui::AccessibilityTrait::header),
                  mvLineBox(ui::Text(line),
                            MVLineBox::weighted(MVWeight::bold, 14.5, 1.4, ui::TextStyle::body))
                      .foregroundStyle(MVColor::text2)
                      .fixedSize({.horizontal = false, .vertical = true})});
  // The spacer may shrink to 0 and otherwise takes the spare width, which keeps the face and texts
  // at the leading edge.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 16},
             {face.frame(kInvitedFace, kInvitedFace).accessibilityHidden(), texts, ui::Spacer(0)})
      .padding(ui::EdgeInsets{.top = 16, .leading = 20, .bottom = 16, .trailing = 20})
      .background(ui::fill(ui::RoundedRectangle(18), MVColor::wash))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
