/*
 * Gives each button variant its colour set through two helpers: raised supplies a lip and, when
 * asked, a border of the same colour, while flat supplies neither. The variant switch picks the
 * helper and its colours, from tokens or from fixed hex values. Its final return serves
 * secondaryDanger and also a value outside the enum.
 */
#include "agent/kit/design/tokens/button_colors.hpp"

#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneDesign {

namespace {

// A raised face whose border, when it has one, is the colour of its lip.
MVButtonColors raised(ui::Color face, ui::Color lip, ui::Color label, bool outlined = false) {
  return {face, lip, label, outlined ? std::optional(lip) : std::nullopt};
}

// An empty lip is what marks a button as flat. The ghost variants pass a clear face as well, which
// leaves the label as their one visible colour.
MVButtonColors flat(ui::Color face, ui::Color label) {
  return {face, std::nullopt, label, std::nullopt};
}

}  // namespace

MVButtonColors colors(MVButtonVariant variant) {
  const ui::Color white = ui::Color::white();
  const ui::Color clear = ui::Color::clear();
  switch (variant) {
    case MVButtonVariant::primary:
      return raised(MVColor::brand, MVColor::brandLip, MVColor::onBrand);
    case MVButtonVariant::secondary:
      return raised(MVColor::surface, MVColor::line, MVColor::brandInk, true);
    case MVButtonVariant::quiet:
      return flat(MVColor::sunk, MVColor::text);
    case MVButtonVariant::ghost:
      return flat(clear, MVColor::brandInk);
    case MVButtonVariant::ghostDanger:
      return flat(clear, MVColor::coralInk);
    case MVButtonVariant::leaf:
      return raised(ui::Color::hex(0x6A9E25), ui::Color::hex(0x3F6B0E), white);
    case MVButtonVariant::urge:
    // Both variants share one set, so a colour changed here changes both.
    case MVButtonVariant::danger:
      return raised(ui::Color::hex(0xD93A42), ui::Color::hex(0xB42A31), white);
    case MVButtonVariant::night:
      return raised(MVColor::night700, MVColor::night800, white);
    case MVButtonVariant::nightPrimary:
      return raised(MVPalette::grape500, MVPalette::grape700, white);
    // The reverse of night: its face is night's lip and its lip is night's face, with the border
    // following the lip.
    case MVButtonVariant::nightQuiet:
      return raised(MVColor::night800, MVColor::night700, MVPalette::grape200, true);
    case MVButtonVariant::nightGhost:
      return flat(clear, MVPalette::grape200);
    case MVButtonVariant::friends:
      return raised(MVColor::leafTint, MVColor::leaf, MVColor::leafInk, true);
    case MVButtonVariant::secondaryDanger:
      break;
  }
  // The same set as secondary except for the coral label.
  return raised(MVColor::surface, MVColor::line, MVColor::coralInk, true);
}

}  // namespace MarvaneDesign
