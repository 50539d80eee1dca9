/*
 * Builds both views straight from their fields: neither keeps state nor reads the context. They
 * share one tile helper, each choosing its own parcel size, ground and corner radius. The toast
 * paints white on a fixed dark palette ground, while the card takes its text colours from the
 * MVColor tokens and leaves its surface to MVCard.
 */
#include "agent/kit/moments/update_notes.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/tokens/art_palette.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/moments/update_art.hpp"

namespace MarvaneDesign {

namespace {

// The frame is 40 by 40 whatever `size` is, so `size` changes the parcel inside the tile but not
// the tile.
ui::View parcelTile(double size, ui::Color ground, double radius) {
  return ui::View(MVUpdateParcel{.size = size})
      .frame(40, 40)
      .background(ui::fill(ui::RoundedRectangle(radius), ground));
}

}  // namespace

ui::View MVUpdateKeptToast::body(ui::Context&) const {
  return ui::HStack({.spacing = 10},
                    {parcelTile(30, MVArtPalette::parcelTileDark, 14),
                     ui::Text(text)
                         .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::footnote))
                         .foregroundStyle(ui::Color::white())
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .padding({10, 10, 10, 14})
      .background(ui::fill(ui::RoundedRectangle(20), MVPalette::ink900))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// The unlimited width makes the words take the row's spare room, which pushes the button to the
// far edge.
ui::View MVUpdateWaitingCard::body(ui::Context&) const {
  const ui::View words =
      ui::VStack(
          {.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
          {ui::Text(title)
               .font(mvFont(MVFace::nunitoExtraBold, 16, ui::TextStyle::callout))
               .foregroundStyle(MVColor::text),
           mvTextStyle(ui::Text(line), MVTextStyle::caption).foregroundStyle(MVColor::text3)})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
          .accessibilityElement(ui::AccessibilityChildBehavior::combine);
  // Title and line are spoken as one element; the button stays outside that group so that it can
  // be reached on its own.
  const ui::View content = ui::HStack(
      {.spacing = 12},
      {parcelTile(28, MVColor::brandTint, 13), words,
       ui::Button(button, onUpdate)
           .buttonStyle(mv(MVButtonVariant::primary, MVButtonStyle::Size::small, false))});
  return MVCard{.look = MVCard::Look::standard, .radius = 24, .padding = 12, .content = content};
}

}  // namespace MarvaneDesign
