#include "agent/screens/profile/seen_row.hpp"

#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kSeenGap = 12;
constexpr double kSeenSymbol = 20;
constexpr double kSeenSymbolWidth = 22;
constexpr double kSeenTitle = 16;
constexpr double kSeenLine = 13;
constexpr double kSeenInset = 12;
constexpr double kSeenMinHeight = 56;
}  // namespace

ui::View MVSeenRow::body(ui::Context&) const {
  std::vector<ui::View> words{
      ui::Text(title)
          .font(mvFont(MVFace::nunitoBlack, kSeenTitle, ui::TextStyle::headline))
          .foregroundStyle(MVColor::text)};
  if (line)
    words.push_back(ui::Text(*line)
                        .font(mvFont(MVFace::nunitoBold, kSeenLine, ui::TextStyle::footnote))
                        .lineSpacing(2)
                        .foregroundStyle(MVColor::text3)
                        .fixedSize({.horizontal = false, .vertical = true}));
  ui::View row =
      ui::HStack({.spacing = kSeenGap},
                 {ui::Symbol(systemImage)
                      .font(mvSystemFont(kSeenSymbol, ui::FontWeight::medium))
                      .foregroundStyle(MVColor::text2)
                      .frame(kSeenSymbolWidth, std::nullopt)
                      .accessibilityHidden(),
                  ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                             std::move(words))
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                  trail})
          .padding(ui::Edges::vertical(), kSeenInset)
          .frame({.minHeight = kSeenMinHeight})
          .contentShape(ui::Rectangle());
  if (divider)
    row = row.overlay(MVRowDivider().accessibilityIdentifier("seen-divider"),
                      ui::Alignment::bottom());
  if (!onTap) return row;
  return ui::Button(row, onTap).buttonStyle(MVRowButtonStyle{.ticks = true});
}

}  // namespace MarvaneProfile
