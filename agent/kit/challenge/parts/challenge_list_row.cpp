/*
 * Builds the bodies of the tab's title bar, list row, section header and lead tile, plus the press
 * behaviour for rows and links. Each body is a pure function of its fields and keeps no state. In
 * the bar and the row the text column takes all spare width, which pushes the caller's trailing
 * view to the far edge. The section header uses a spacer for the same end, and its link is pressed
 * through the same style that callers put on rows.
 */
#include "agent/kit/challenge/parts/challenge_list_row.hpp"

#include <utility>

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

constexpr double kTabBarMinHeight = 56;
constexpr double kListRowMinHeight = 44;
// Shared by the header and its link, so the header's minimum height is the same with or without a
// link.
constexpr double kSectionHeaderMinHeight = 24;
constexpr double kLeadTileSide = 44;
constexpr double kLeadTileRadius = 14;

// Kept to one line: the 26-point title may shrink to 18.2 points (26 × 0.7) before it is
// truncated. The unbounded width keeps it leading and the actions trailing.
ui::View tabTitle(const std::string& title) {
  return mvLineBoxFaced(ui::Text(title),
                        {.size = 26, .line = 1.1, .relativeTo = ui::TextStyle::largeTitle})
      .foregroundStyle(MVColor::text)
      .lineLimit(1)
      .modifier(ui::minimumScaleFactor(0.7))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

// A line that wraps onto as many lines as it needs.
ui::View wrapping(ui::View text) { return text.fixedSize({.horizontal = false, .vertical = true}); }

// Both lines keep the width they are offered and grow downwards, so a long title makes the row
// taller instead of squeezing out the trail.
ui::View rowTexts(const MVChallengeListRow& row) {
  std::vector<ui::View> lines{
      wrapping(mvLineBox(ui::Text(row.title),
                         MVLineBox::weighted(MVWeight::black, 16, 1.25, ui::TextStyle::body))
                   .foregroundStyle(MVColor::text))};
  // Tests presence, not content: an empty string still adds a second line.
  if (row.sub)
    lines.push_back(
        wrapping(mvLineBox(ui::Text(*row.sub),
                           MVLineBox::weighted(MVWeight::bold, 13, 1.35, ui::TextStyle::footnote))
                     .foregroundStyle(MVColor::text3)));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                    std::move(lines))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

// Dereferences `link`, so callers must check it first, as the section header's body does. The
// content shape comes after the frame so that the full 24-point height takes the press, not just
// the letters.
ui::View headerLink(const MVChallengeSectionHeader& header) {
  return ui::Button(mvLineBox(ui::Text(*header.link),
                              MVLineBox::weighted(MVWeight::extraBold, 14, std::nullopt,
                                                  ui::TextStyle::subheadline))
                        .foregroundStyle(MVColor::ink)
                        .frame({.minHeight = kSectionHeaderMinHeight})
                        .contentShape(ui::Rectangle()),
                    header.onLink)
      .buttonStyle(MVChallengeRowPress{});
}

MVChallengeLeadTile goldenTile(MVChallengeIcon icon) {
  return {.icon = icon,
          .fill = MVColor::sunTint,
          .ink = MVChallengeColor::amber,
          .glyph = 24,
          .stroke = 2.4};
}

}  // namespace

ui::View MVChallengeTabBar::body(ui::Context&) const {
  // The minimum height is applied outside the padding, so the 56 points include the 6 above and 4
  // below, leaving 46 for the title and actions.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                    {tabTitle(title), actions})
      .padding(ui::EdgeInsets{.top = 6, .leading = 20, .bottom = 4, .trailing = 16})
      .frame({.minHeight = kTabBarMinHeight});
}

ui::View MVChallengeListRow::body(ui::Context&) const {
  // The 44-point minimum equals the side of a lead tile, so a row with a tile and one short line
  // is exactly as tall as the tile.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {lead, rowTexts(*this), trail})
      .frame({.minHeight = kListRowMinHeight});
}

ui::View MVChallengeSectionHeader::body(ui::Context&) const {
  std::vector<ui::View> parts{mvTextStyle(ui::Text(title), MVTextStyle::overline)
                                  .foregroundStyle(MVColor::text3)
                                  .accessibilityAddTraits(ui::AccessibilityTrait::header),
                              ui::Spacer(8)};
  // An empty onLink tests false, so a link text without an action is left out rather than shown as
  // a dead button.
  if (link && onLink) parts.push_back(headerLink(*this));
  return ui::HStack({.alignment = ui::VerticalAlignment::center()}, std::move(parts))
      .frame({.minHeight = kSectionHeaderMinHeight});
}

MVChallengeLeadTile MVChallengeLeadTile::plus() {
  // A smaller glyph with a heavier stroke than the golden tiles. Stroke is in grid units, so the
  // drawn line is 2.8 × 22 / 24, about 2.6 points, against 2.4 for a golden tile.
  return {.icon = MVChallengeIcon::plus,
          .fill = MVColor::brandTint,
          .ink = MVColor::ink,
          .glyph = 22,
          .stroke = 2.8};
}
MVChallengeLeadTile MVChallengeLeadTile::golden(MVChallengeIcon icon) { return goldenTile(icon); }
MVChallengeLeadTile MVChallengeLeadTile::medal() { return goldenTile(MVChallengeIcon::medal); }
MVChallengeLeadTile MVChallengeLeadTile::trophy() { return goldenTile(MVChallengeIcon::trophy); }

// The frame comes before the background so that the fill covers the whole 44-point tile, not just
// the glyph's own square.
ui::View MVChallengeLeadTile::body(ui::Context&) const {
  return ui::View(MVChallengeGlyph{.icon = icon, .size = glyph, .stroke = stroke, .color = ink})
      .frame(kLeadTileSide, kLeadTileSide)
      .background(ui::fill(ui::RoundedRectangle(kLeadTileRadius), fill))
      .accessibilityHidden();
}

ui::View MVChallengeRowPress::operator()(const ui::ButtonConfiguration& configuration) const {
  // The filter looks only at the new value of isPressed, so the change to true plays the tick and
  // the change back plays nothing.
  return configuration.label.contentShape(ui::Rectangle())
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, configuration.isPressed,
                                    [](const bool&, const bool& now) { return now; }));
}

}  // namespace MarvaneDesign
