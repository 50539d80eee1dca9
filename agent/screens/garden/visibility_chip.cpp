/*
 * Builds a symbol and one line of text into a capsule 30 points high, then wraps it in a button
 * whose pressable area is at least 44 points high. The symbol is hidden from assistive
 * technologies, so the text alone names the button.
 */
#include "agent/screens/garden/visibility_chip.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneGarden {

ui::View MVVisibilityChip::body(ui::Context&) const {
  using namespace MarvaneDesign;
  const ui::View label =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 5},
                 {ui::Symbol(shared ? "person.2" : "lock")
                      .font(mvSystemFont(12, ui::FontWeight::bold))
                      .foregroundStyle(MVColor::text2)
                      .accessibilityHidden(),
                  ui::Text(text)
                      .font(mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::footnote))
                      .foregroundStyle(MVColor::text2)
                      .lineLimit(1)
                      .fixedSize()})
          .padding({.leading = 10, .trailing = 12})
          .frame(std::nullopt, 30)
          .background(ui::fill(ui::Capsule(), MVColor::sunk))
          .frame({.minHeight = 44})
          .contentShape(ui::Rectangle());
  // An unset action becomes one that does nothing, since calling an empty std::function would
  // throw std::bad_function_call.
  return ui::Button(
             label, action ? action : [] {})
      .buttonStyle(MVIconButtonStyle{});
}

}  // namespace MarvaneGarden
