/*
 * Turns a title, an optional symbol and a selected flag into a capsule-shaped button whose ink,
 * fill and border all follow that flag. It keeps no state: a tap only runs the action, and the
 * look changes once the owner builds the chip again with another flag.
 */
#include "agent/screens/settings/select_chip.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVSelectChip::body(ui::Context&) const {
  const ui::Shape capsule = ui::Capsule();
  std::vector<ui::View> parts;
  if (systemImage)
    parts.push_back(ui::Symbol(*systemImage).font(mvSystemFont(15, ui::FontWeight::bold)));
  parts.push_back(mvTextStyle(ui::Text(title), MVTextStyle::label).lineLimit(1));
  ui::View label =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6}, std::move(parts))
          .foregroundStyle(selected ? MVColor::ink : MVColor::text)
          .padding(ui::Edges::horizontal(), 16);
  // Both heights are minimums, so the capsule may grow with its text; without fillWidth its width
  // stays that of the content plus 16 on either side.
  label = fillWidth ? label.frame({.maxWidth = ui::infinity, .minHeight = 44})
                    : label.frame({.minHeight = 44});
  ui::View v =
      ui::Button(
          label.background(ui::fill(capsule, selected ? MVColor::wash : MVColor::surface))
              .overlay(ui::strokeBorder(capsule, selected ? MVColor::brand : MVColor::line, 2))
              .contentShape(capsule),
          action)
          .buttonStyle(sheets::plainPress);
  return selected ? v.accessibilityAddTraits(ui::AccessibilityTrait::selected) : v;
}

}  // namespace MarvaneSettings
