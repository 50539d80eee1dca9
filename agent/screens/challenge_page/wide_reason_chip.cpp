/*
 * Draws one choice as a full-width button whose look follows `on`: the check, the fill, the border
 * and the selected trait are derived from it on each build. Nothing is stored here, so the caller
 * has to pass a new `on` after `action` runs for the look to change.
 */
#include "agent/screens/challenge_page/wide_reason_chip.hpp"

#include <vector>

#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kReasonChipRadius = 12;
// A minimum, not a fixed height, so a title on two lines can make the chip taller.
constexpr double kReasonChipMinHeight = 46;

}  // namespace

ui::View MVWideReasonChip::body(ui::Context&) const {
  const ui::Shape shape = ui::RoundedRectangle(kReasonChipRadius);
  std::vector<ui::View> parts{
      ui::Symbol(systemImage)
          .font(mvSystemFont(15, ui::FontWeight::semibold))
          .foregroundStyle(MVColor::ink)
          .frame(20, std::nullopt),
      mvLineBox(ui::Text(title),
                MVLineBox::weighted(MVWeight::black, 14, std::nullopt, ui::TextStyle::subheadline))
          .foregroundStyle(MVColor::text)
          .lineLimit(2)
          .multilineTextAlignment(ui::TextAlignment::leading),
      ui::Spacer(0)};
  // The check comes after the spacer, which keeps it at the trailing edge.
  if (on)
    parts.push_back(ui::Symbol("checkmark.circle.fill")
                        .font(mvSystemFont(15, ui::FontWeight::bold))
                        .foregroundStyle(MVColor::brand));
  // The frame precedes the fill, border and content shape, so these cover the full width and the
  // minimum height, not just the words.
  ui::View label =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 10}, std::move(parts))
          .padding(ui::Edges::horizontal(), 12)
          .frame({.maxWidth = ui::infinity,
                  .minHeight = kReasonChipMinHeight,
                  .alignment = ui::Alignment::leading()})
          .background(ui::fill(shape, on ? MVColor::brandTint : MVColor::surface))
          .overlay(ui::strokeBorder(shape, on ? MVColor::brand : MVColor::lineSoft, on ? 1.5 : 1))
          .contentShape(shape);
  ui::View chip = ui::Button(label, action).buttonStyle(plainPress);
  // Tells assistive technology about the choice, which is otherwise shown by colour and the check
  // alone.
  return on ? chip.accessibilityAddTraits(ui::AccessibilityTrait::selected) : chip;
}

}  // namespace MarvaneChallengePage
