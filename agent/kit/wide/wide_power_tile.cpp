/*
 * Draws power tiles and arranges them in a grid whose column count follows the number of tiles and
 * the measured width. The grid starts from a stored width of 0 and so from two columns; a reader
 * behind it then stores the real width, and the next build chooses again. A tile's action decides
 * its form: with one it is a button that reacts to the pointer, without one it is a still card in
 * quieter colours.
 */
#include "agent/kit/wide/wide_power_tile.hpp"

#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/wide/wide_plain_style.hpp"

namespace MarvaneDesign {

namespace {

constexpr double kTolerance = 0.5;

// Lays the tiles out in rows of `columns` equal, top-aligned cells, 14 apart.
ui::View gridRows(const std::vector<ui::View>& tiles, int columns) {
  std::vector<ui::View> rows;
  // The count must be at least 1, or the loop below would not advance. columnCount returns 2, 3 or
  // 4.
  const auto n = static_cast<std::size_t>(columns);
  for (std::size_t start = 0; start < tiles.size(); start += n) {
    std::vector<ui::View> cells;
    for (std::size_t k = 0; k < n; ++k) {
      // Empty views fill up the last row, so its tiles stay as wide as those above. Five tiles in
      // three columns make a full row, then two tiles and one empty cell.
      ui::View cell = start + k < tiles.size() ? tiles[start + k] : ui::View();
      cells.push_back(cell.frame(
          {.minWidth = 10, .maxWidth = ui::infinity, .alignment = ui::Alignment::top()}));
    }
    rows.push_back(ui::HStack(
        {.alignment = ui::VerticalAlignment::top(), .spacing = MVWidePowerTileMetrics::gap},
        std::move(cells)));
  }
  return ui::VStack({.spacing = MVWidePowerTileMetrics::gap}, std::move(rows));
}

}  // namespace

ui::View MVWidePowerTile::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kHovering{"hovering"};
  auto hovering = ctx.state(kHovering, false);
  const bool enabled = static_cast<bool>(action);
  // The test for an action also cancels a hover flag left set from a time when the tile had one.
  const bool hovered = enabled && hovering.get();
  std::vector<ui::View> top{ui::Symbol(glyph)
                                .font(mvSystemFont(17, ui::FontWeight::semibold))
                                .foregroundStyle(enabled ? MVColor::text2 : MVColor::muted)
                                .frame(MVWidePowerTileMetrics::glyph, MVWidePowerTileMetrics::glyph)
                                .background(ui::fill(ui::RoundedRectangle(10),
                                                     enabled ? MVColor::hairline : MVColor::sunken))
                                .accessibilityHidden(),
                            ui::Spacer(0)};
  // The spacer before it pushes the mark to the far side of the top row.
  if (mark) top.push_back(ui::View(MVWideMarkView{*mark, false}));
  const ui::Shape card = ui::RoundedRectangle(MVWidePowerTileMetrics::radius);
  ui::View content =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                 {ui::HStack({.spacing = 8}, std::move(top)),
                  // The least gap of the title under the top row; a tile taller than its
                  // content keeps it at the top (the cell offers no height to fill).
                  ui::View(ui::Color::clear()).frame(std::nullopt, 12),
                  mvTextStyle(ui::Text(title), MVTextStyle::subtitle)
                      .foregroundStyle(enabled ? MVColor::text : MVColor::text2)
                      .lineLimit(1),
                  mvTextStyle(ui::Text(line), MVTextStyle::body)
                      .foregroundStyle(lineInk.value_or(MVColor::text2))
                      .lineLimit(2)
                      .fixedSize({.horizontal = false, .vertical = true})})
          .padding({.top = 16, .leading = 18, .bottom = 14, .trailing = 16})
          .frame({.maxWidth = ui::infinity,
                  .minHeight = MVWidePowerTileMetrics::minHeight,
                  .alignment = ui::Alignment::topLeading()})
          .background(ui::fill(card, hovered ? MVColor::wash : MVColor::surface))
          .overlay(
              ui::strokeBorder(card, hovered ? MVColor::brand.opacity(0.35) : MVColor::hairline, 1))
          .contentShape(card);
  // A tile without an action ends here as one accessibility element, with no button, no hover
  // handler and no button trait.
  if (!enabled) return content.accessibilityElement(ui::AccessibilityChildBehavior::combine);
  return ui::Button(content, action)
      .buttonStyle(mvWidePlain)
      .onHover([hovering](bool inside) { hovering.set(inside); })
      .animation(MVMotion::snapSpring, hovering.get())
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

// Three columns are for counts that fill rows of three but not of four: 3, 6 or 9 tiles. Twelve
// fills both and follows the second rule, as 0 does. Each threshold leaves 180 points a tile with
// gaps of 14: (568 - 2 * 14) / 3 and (762 - 3 * 14) / 4. So 6 tiles at 600 get three columns,
// while 8 tiles at 600 get two.
int MVWidePowerGrid::columnCount(std::size_t count, double width) {
  if (std::isnan(width)) return 2;
  if (count % 3 == 0 && count % 4 != 0) return width >= 568 ? 3 : 2;
  return width >= 762 ? 4 : 2;
}

bool MVWidePowerGrid::widthChanged(double kept, double measured) {
  // Written as a negated test because comparisons with NaN are false, so a NaN on either side
  // counts as a change, which a plain greater-than would miss. From a kept 600, a measured 600.5
  // is no change and 601 is one.
  return !(std::abs(measured - kept) <= kTolerance);
}

ui::View MVWidePowerGrid::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kWidth{"width"};
  auto width = ctx.state(kWidth, 0);
  const int columns = columnCount(content.size(), width.get());
  // The reader draws nothing and is there to measure. Storing the width causes another build, and
  // the loop settles because an unchanged width is not stored again and the grid is stretched to
  // the width on offer whatever its column count.
  ui::View measure = ui::GeometryReader([width](const ui::GeometryProxy& g) {
    if (MVWidePowerGrid::widthChanged(width.get(), g.size.width)) width.set(g.size.width);
    return ui::EmptyView();
  });
  // The reader behind the grid is offered the grid's own size.
  return gridRows(content, columns).frame({.maxWidth = ui::infinity}).background(measure);
}

}  // namespace MarvaneDesign
