/*
 * Shows one line of text, leading-aligned in a rounded box that fills the offered width. No
 * control is involved, so nothing here takes input.
 */
#include "agent/screens/profile/read_only_field.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kFieldText = 16;
constexpr double kFieldSides = 16;
constexpr double kFieldEnds = 14;
constexpr double kFieldRadius = 16;
}  // namespace

ui::View MVReadOnlyField::body(ui::Context&) const {
  // The full-width frame comes before the background, so the box spans the row even for a short
  // value.
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoBold, kFieldText, ui::TextStyle::body))
      .foregroundStyle(MVColor::text2)
      .lineLimit(1)
      .padding(ui::Edges::horizontal(), kFieldSides)
      .padding(ui::Edges::vertical(), kFieldEnds)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(ui::fill(ui::RoundedRectangle(kFieldRadius), MVColor::well)
                      .accessibilityIdentifier("read-only-field"));
}

}  // namespace MarvaneProfile
