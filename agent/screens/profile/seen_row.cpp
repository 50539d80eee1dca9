/*
 * Builds the row in layers: symbol, words and trailing view in a stack, then the divider over it,
 * then a button round the result if there is an action. Each layer wraps the last, so the divider
 * lies inside the button.
 */
#include "agent/screens/profile/seen_row.hpp"

#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/profile/internal/profile_words.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kSeenGap = 12;
constexpr double kSeenSymbol = 20;
constexpr double kSeenSymbolWidth = 22;
constexpr double kSeenInset = 12;
constexpr double kSeenMinHeight = 56;
}  // namespace

ui::View MVSeenRow::body(ui::Context&) const {
  // The symbol's fixed width keeps titles in line when symbols differ in width, and the
  // rectangular content shape lets the gaps take taps as well.
  ui::View row = ui::HStack({.spacing = kSeenGap},
                            {ui::Symbol(systemImage)
                                 .font(mvSystemFont(kSeenSymbol, ui::FontWeight::medium))
                                 .foregroundStyle(MVColor::text2)
                                 .frame(kSeenSymbolWidth, std::nullopt)
                                 .accessibilityHidden(),
                             internal::titleAndLine(title, line), trail})
                     .padding(ui::Edges::vertical(), kSeenInset)
                     .frame({.minHeight = kSeenMinHeight})
                     .contentShape(ui::Rectangle());
  // An overlay takes no room in the layout, so the row is equally high with or without it.
  if (divider)
    row = row.overlay(MVRowDivider().accessibilityIdentifier("seen-divider"),
                      ui::Alignment::bottom());
  if (!onTap) return row;
  return ui::Button(row, onTap).buttonStyle(MVRowButtonStyle{.ticks = true});
}

}  // namespace MarvaneProfile
