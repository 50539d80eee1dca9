/*
 * Draws an app beside the state of its limit, as a list row or as a larger header. Both place the
 * caller's status value in their view tree, so its body supplies the second line under the name,
 * and its tone picks the colour through ink. Nothing is stored or looked up here; a changed limit
 * shows when the caller builds the view with a new status.
 */
#include "agent/screens/settings/app_limit_rows.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneDesign {

// The switch has no default, so a compiler that warns on unhandled enumerators can point here when
// a tone is added. Unset, or a value outside the enum, falls through to the neutral grey.
ui::Color MVAppLimitStatus::ink(Tone tone) {
  switch (tone) {
    case Tone::limit:
      return MVColor::sunInk;
    case Tone::blocked:
      return MVColor::coralInk;
    case Tone::allowed:
      return MVColor::skyInk;
    case Tone::open:
      return MVColor::leafInk;
    case Tone::unset:
      break;
  }
  return MVColor::text3;
}

// The colour is set once on the stack, and neither child sets its own, so glyph and words cannot
// differ. The glyph is hidden from accessibility, which leaves the text to carry the state.
ui::View MVAppLimitStatus::body(ui::Context&) const {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                    {ui::Symbol(glyph)
                         .font(ui::Font::system(13, ui::FontWeight::bold))
                         .accessibilityHidden(),
                     mvTextStyle(ui::Text(text), MVTextStyle::label).lineLimit(1)})
      .foregroundStyle(ink(tone));
}

// The text column takes all spare width, which pushes the trailing control to the edge. Padding
// comes after the minimum height, so a row is at least 52 + 2 × 10 = 72 high, and contentShape
// comes last so that the padding takes taps too.
ui::View MVAppLimitRow::body(ui::Context&) const {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {icon.frame(40, 40).accessibilityHidden(),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                                {mvTextStyle(name, MVTextStyle::subtitle)
                                     .foregroundStyle(MVColor::text)
                                     .lineLimit(1),
                                 status})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     trailing})
      .frame({.minHeight = 52})
      .padding(ui::Edges::vertical(), 10)
      .contentShape(ui::Rectangle());
}

// Combining the children makes name and status one accessibility element; the header has no
// trailing control that would need to stay separate.
ui::View MVAppLimitHeader::body(ui::Context&) const {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 16},
                    {icon.frame(60, 60).accessibilityHidden(),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
                                {mvTextStyle(name, MVTextStyle::title)
                                     .foregroundStyle(MVColor::text)
                                     .lineLimit(1),
                                 status})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneDesign
