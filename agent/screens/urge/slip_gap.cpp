#include "agent/screens/urge/slip_gap.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/measures.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/urge/internal/slip_rail.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

ui::View MVSlipGap::body(ui::Context&) const {
  // The rail stands behind the row, as tall as the row its words make, so it neither
  // stretches the row nor leaves a gap in the line.
  const ui::View rail = ui::View(internal::slipRailInk())
                            .frame(internal::kSlipRailLine, std::nullopt)
                            .accessibilityIdentifier("gap.rail")
                            .frame(internal::kSlipRailWidth, std::nullopt);
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 14},
                    {ui::Spacer(0).frame(internal::kSlipRailWidth, 0),
                     mvTextStyle(ui::Text(text), MVTextStyle::overline)
                         .textCase(ui::TextCase::uppercase)
                         .foregroundStyle(MVColor::leafInk),
                     ui::Spacer()})
      .frame({.minHeight = mvMinTouch})
      .background(rail, ui::Alignment::leading());
}

}  // namespace MarvaneUrge
