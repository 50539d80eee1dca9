/*
 * Builds the key as one flowing list of items, each a small swatch followed by its words. The
 * stone colours come from the same function the month card uses, so the key matches the stones it
 * explains.
 */
#include "agent/screens/challenge_cards/ended_key.hpp"

#include "agent/kit/challenge/parts/seed_glyph.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/challenge_cards/flow_rows.hpp"
#include "agent/ui/layout.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kKeySwatch = 12;
constexpr double kKeySwatchRadius = 4;
constexpr double kKeySwatchLip = 2;

// None for a look without a stone; the item is then its words alone, with no gap before them.
std::optional<ui::View> keySwatch(MVEndedLook look) {
  // Seed is answered before the colours are asked for, because it has stone colours too and would
  // otherwise get a plain stone.
  if (look == MVEndedLook::seed) return ui::View(MVSeedGlyph{.size = 14});
  const auto colors = endedStoneColors(look);
  if (!colors) return std::nullopt;
  const ui::Shape stone = ui::RoundedRectangle(kKeySwatchRadius);
  // The lip is the same square moved down 2 points and drawn first, so only its lower band shows.
  // An offset takes no room in the layout, hence the frame of 12 + 2 = 14 points, the size the
  // seed glyph is given.
  return ui::ZStack(
             ui::Alignment::top(),
             {ui::fill(stone, colors->lip).frame(kKeySwatch, kKeySwatch).offset(0, kKeySwatchLip),
              ui::fill(stone, colors->fill).frame(kKeySwatch, kKeySwatch)})
      .frame(kKeySwatch, kKeySwatch + kKeySwatchLip, ui::Alignment::top());
}

ui::View keyItem(MVEndedLook look, const std::string& words) {
  std::vector<ui::View> parts;
  if (auto swatch = keySwatch(look)) parts.push_back(std::move(*swatch));
  parts.push_back(ui::Text(words)
                      .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::caption))
                      .foregroundStyle(MVColor::text3));
  return ui::HStack({.spacing = 6}, std::move(parts));
}

}  // namespace

ui::View MVEndedKey::body(ui::Context&) const {
  std::vector<ui::View> children;
  for (std::size_t i = 0; i < items.size(); ++i)
    children.push_back(keyItem(items[i].first, items[i].second).id(i));
  return ui::LayoutView(MVFlowRows({.spacing = 14, .lineSpacing = 6}), std::move(children))
      .padding(ui::Edges::horizontal(), 4)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengeCards
