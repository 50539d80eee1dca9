/*
 * Lays the items out as one leading-aligned row, each a small colour square beside its words. The
 * square's colour comes from stoneInks, the same source the stones draw from, so a palette change
 * there reaches the key as well.
 */
#include "agent/screens/challenge_page/month_key.hpp"

#include <cstddef>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::Color MVMonthKey::swatch(MVStoneLook look) {
  const MVStoneInks inks = stoneInks(look);
  return look == MVStoneLook::seed ? inks.lip : inks.face;
}

ui::View MVMonthKey::body(ui::Context&) const {
  std::vector<ui::View> entries;
  // The id is the entry's index, so inserting an entry shifts the ids of all those after it.
  for (std::size_t i = 0; i < items.size(); ++i)
    entries.push_back(
        ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 5},
                   {ui::fill(ui::RoundedRectangle(4), swatch(items[i].first)).frame(12, 12),
                    ui::Text(items[i].second)
                        .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::caption))
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(1)})
            .id(i));
  // Combined, the whole key is a single accessibility element instead of one stop per label.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 14},
                    std::move(entries))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .padding(ui::Edges::horizontal(), 4)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
