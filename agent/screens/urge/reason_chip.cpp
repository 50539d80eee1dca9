/*
 * Turns a reason into a button whose look depends on `on`. The body builds the label with
 * reasonChipLabel and the tile's colours with reasonChipStyle, both from the same flag, and hands
 * the caller's action to the button. Nothing here changes `on`: a press shows as a new state only
 * once the caller builds the chip again with the other value.
 */
#include "agent/screens/urge/reason_chip.hpp"

#include "agent/kit/design/controls/tile_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kReasonChipSymbolWidth = 22;
constexpr double kReasonChipMinHeight = 56;
constexpr double kReasonChipRadius = 18;
constexpr double kReasonChipDepth = 4;

// Radius and depth are the same in both states, so switching a chip changes its colours and not
// its shape. Only the unpicked style sets a border, in the colour of its lip.
MVTileStyle reasonChipStyle(bool on) {
  if (on)
    return {.face = MVPalette::grape500,
            .lip = MVPalette::grape700,
            .radius = kReasonChipRadius,
            .depth = kReasonChipDepth};
  return {.face = MVColor::night800,
          .lip = MVColor::night700,
          .border = MVColor::night700,
          .radius = kReasonChipRadius,
          .depth = kReasonChipDepth};
}

ui::View reasonChipLabel(const MVReasonChip& chip) {
  // The symbol gets a fixed width, so titles in chips set one above another start at the same
  // place whatever the symbol's own width. The minimum height is applied outside the padding: of
  // its 56 points, 16 are padding, and a label taller than 40 makes the chip grow.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 10},
                    {ui::Symbol(chip.systemImage)
                         .font(mvSystemFont(17, ui::FontWeight::semibold))
                         .foregroundStyle(chip.on ? ui::Color::white() : MVColor::moon)
                         .frame(kReasonChipSymbolWidth, std::nullopt),
                     ui::Text(chip.title)
                         .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::subheadline))
                         .foregroundStyle(ui::Color::white())
                         .lineLimit(2)
                         .multilineTextAlignment(ui::TextAlignment::leading)
                         // Both lines show on a page short of room: the chip grows instead.
                         .fixedSize({.horizontal = false, .vertical = true}),
                     ui::Spacer(0)})
      .padding({.top = 8, .leading = 12, .bottom = 8, .trailing = 12})
      .frame({.maxWidth = ui::infinity,
              .minHeight = kReasonChipMinHeight,
              .alignment = ui::Alignment::leading()});
}

}  // namespace

ui::View MVReasonChip::body(ui::Context&) const {
  ui::View chip = ui::Button(reasonChipLabel(*this), action).buttonStyle(reasonChipStyle(on));
  // The picked state is otherwise shown by colour alone, so this trait tells it to assistive
  // technologies. The modifier returns a new view, hence the assignment.
  if (on) chip = chip.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  return chip;
}

}  // namespace MarvaneUrge
