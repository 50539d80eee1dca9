/*
 * Draws a capsule button whose colours follow two flags, with selected taking precedence over
 * enabled, and hands it to selectedOnce together with the selected flag.
 */
#include "agent/screens/settings/chip.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/screens/settings/internal/selection_feedback.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVChip::body(ui::Context&) const {
  // Selected is tested first, so a chip that is selected but not enabled keeps the full selected
  // look, including full opacity below.
  const ui::Color ink = selected ? MVColor::ink : enabled ? MVColor::text : MVColor::disabled;
  const ui::Shape capsule = ui::Capsule();
  ui::View label = mvTextStyle(ui::Text(title), MVTextStyle::label)
                       .foregroundStyle(ink)
                       .lineLimit(1)
                       .padding(ui::Edges::horizontal(), 14);
  // Filling the width lets chips in one row share it; otherwise the chip is as wide as its title
  // plus 14 on each side.
  label = fillWidth ? label.frame({.maxWidth = ui::infinity, .minHeight = 40})
                    : label.frame({.minHeight = 40});
  label = label.background(ui::fill(capsule, selected ? MVColor::wash : MVColor::surface))
              .overlay(ui::strokeBorder(capsule, selected ? MVColor::brand : MVColor::line, 2))
              .contentShape(capsule);
  return internal::selectedOnce(ui::Button(std::move(label), action)
                                    .buttonStyle(sheets::plainPress)
                                    .opacity(selected || enabled ? 1 : 0.6),
                                selected);
}

}  // namespace MarvaneSettings
