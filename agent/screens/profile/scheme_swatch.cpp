/*
 * Draws a small page with a border and a name below, and marks the chosen one by colour, border
 * width, a check and an accessibility trait. The colours are tokens, not fixed values, so the
 * drawing follows the scheme in its environment.
 */
#include "agent/screens/profile/scheme_swatch.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kSwatchWidth = 72;
constexpr double kSwatchHeight = 56;
constexpr double kSwatchRadius = 14;
constexpr double kSwatchCheck = 16;

// The page fill has no size of its own and takes the one body() sets; the shapes on top have fixed
// sizes.
ui::View miniature() {
  return ui::ZStack(
      ui::Alignment::topLeading(),
      {ui::fill(ui::RoundedRectangle(kSwatchRadius), MVColor::page)
           .accessibilityIdentifier("swatch-page"),
       ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 5},
                  {ui::fill(ui::Circle(), MVColor::brand).frame(7, 7),
                   ui::fill(ui::Capsule(), MVColor::leafInk).frame(22, 4),
                   ui::HStack({.spacing = 4},
                              {ui::fill(ui::Capsule(), MVColor::leafInk).opacity(0.7).frame(12, 4),
                               ui::fill(ui::Capsule(), MVColor::brand).frame(18, 8)})})
           .padding(8)});
}

// The check painted in two colours: the brand disc under an on-brand mark.
ui::View check() {
  // The mark is 16 * 0.55 = 8.8 points, small enough to sit inside the 16-point disc. The offset
  // moves both right and up, partly past the corner.
  return ui::Symbol("checkmark")
      .font(mvSystemFont(kSwatchCheck * 0.55, ui::FontWeight::bold))
      .foregroundStyle(MVColor::onBrand)
      .frame(kSwatchCheck, kSwatchCheck)
      .background(ui::fill(ui::Circle(), MVColor::brand))
      .offset(5, -5)
      .accessibilityIdentifier("swatch-check");
}

}  // namespace

ui::View MVSchemeSwatch::body(ui::Context&) const {
  ui::View mini =
      miniature()
          .frame(kSwatchWidth, kSwatchHeight)
          .overlay(ui::strokeBorder(ui::RoundedRectangle(kSwatchRadius),
                                    selected ? MVColor::ink : MVColor::line, selected ? 2.5 : 2)
                       .accessibilityIdentifier("swatch-border"));
  // Added after the border so the check lies over it.
  if (selected) mini = mini.overlay(check(), ui::Alignment::topTrailing());
  // Combining makes the picture and the name one element for assistive tools, and the selected
  // trait below then applies to the whole swatch.
  ui::View swatch =
      ui::VStack({.spacing = 4},
                 {mini, mvTextStyle(ui::Text(name), MVTextStyle::caption)
                            .foregroundStyle(selected ? MVColor::ink : MVColor::text2)})
          .accessibilityElement(ui::AccessibilityChildBehavior::combine);
  return selected ? swatch.accessibilityAddTraits(ui::AccessibilityTrait::selected) : swatch;
}

}  // namespace MarvaneProfile
