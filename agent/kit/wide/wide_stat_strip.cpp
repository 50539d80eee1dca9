/*
 * Lays out key figures: the strip splits its cells into rows, puts rules between them and frames
 * the whole, while the tile draws one figure and becomes a button when it has an action. The strip
 * treats its cells as opaque views, so tiles, notes or other views can be mixed; tiles and notes
 * stretch to fill the cell they are given. Tile, glyph and small line take their colours from the
 * same hue lookup. The one piece of state is the tile's hover flag; the strip reads just the page
 * width.
 */
#include "agent/kit/wide/wide_stat_strip.hpp"

#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_plain_style.hpp"
#include "agent/kit/wide/wide_tile_hue.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneDesign {

namespace {

ui::View rule(double width, double height) {
  return ui::fill(ui::Rectangle(), MVColor::hairline).frame(width, height).accessibilityHidden();
}

// A missing value is drawn as a blank in the same font, so the line keeps its height and the
// caption does not move when the figure arrives.
ui::View figureLine(const MVWideStat& s) {
  std::vector<ui::View> parts{ui::Text(s.value.value_or(" "))
                                  .font(mvNumber(27, ui::TextStyle::title))
                                  .monospacedDigit()
                                  .foregroundStyle(s.valueInk.value_or(MVColor::text))};
  // The extra qualifies the figure, so it is left out while there is no value; the pill below does
  // not depend on one.
  if (s.value && s.extra)
    parts.push_back(ui::Text(*s.extra)
                        .font(mvNumber(16, ui::TextStyle::headline))
                        .monospacedDigit()
                        .foregroundStyle(MVColor::text3));
  // The guide places the capsule's baseline 4 points below its middle, at 14 of its 20 points, so
  // the badge is centred 4 above the figure's baseline. The outer 4 of padding adds to the stack's
  // 4, setting it 8 from the text before it.
  if (s.pill)
    parts.push_back(
        ui::Text(*s.pill)
            .font(mvFont(MVFace::nunitoBlack, 11.5, ui::TextStyle::caption2))
            .foregroundStyle(MVColor::ink)
            .padding({.leading = 8, .trailing = 8})
            .frame(std::nullopt, 20)
            .background(ui::fill(ui::Capsule(), MVColor::brandTint))
            .alignmentGuide(ui::VerticalAlignment::firstTextBaseline(),
                            [](const ui::ViewDimensions& d) { return d.height() / 2 + 4; })
            .padding({.leading = 4}));
  return ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 4},
                    std::move(parts))
      .lineLimit(1);
}

}  // namespace

// The sizes add up to count, which body relies on when it walks the cells. On a compact page 5
// gives {2, 2} from the halving and then a 1, so {2, 2, 1}; 2 stays {2}. A count of 0 gives one
// row of no cells.
std::vector<std::size_t> MVWideStatStrip::rowSizes(std::size_t count, bool compact) {
  if (!compact || count < 3) return {count};
  std::vector<std::size_t> rows(count / 2, 2);
  if (count % 2) rows.push_back(1);
  return rows;
}

ui::View MVWideStatStrip::body(ui::Context& ctx) const {
  const bool compact = ctx.environment().get<mvPageWidth>() == MVPageWidth::compact;
  const double ruleHeight =
      dense ? MVWideStatMetrics::denseRuleHeight : MVWideStatMetrics::ruleHeight;
  const ui::Alignment cellAlignment = dense ? ui::Alignment::leading() : ui::Alignment::center();
  std::vector<ui::View> rows;
  // This index runs on across the rows and is not reset, so the second row starts where the first
  // one ended.
  std::size_t next = 0;
  for (std::size_t size : rowSizes(content.size(), compact)) {
    // The list holds the horizontal rules as well as the rows; it is empty just before the first
    // row, so no rule lands at the top edge.
    if (!rows.empty())
      rows.push_back(ui::fill(ui::Rectangle(), MVColor::hairline)
                         .frame(std::nullopt, 1)
                         .padding({.leading = MVWideStatMetrics::ruleInset,
                                   .trailing = MVWideStatMetrics::ruleInset})
                         .accessibilityHidden());
    std::vector<ui::View> cells;
    for (std::size_t k = 0; k < size; ++k, ++next) {
      if (k > 0) cells.push_back(rule(1, ruleHeight));
      // The cells of a row all ask for unlimited width and so share it evenly; a lone last cell
      // takes the full row.
      cells.push_back(content[next].frame({.maxWidth = ui::infinity, .alignment = cellAlignment}));
    }
    // This is a minimum height, so a caption that wraps to two lines can make its row taller.
    rows.push_back(ui::HStack({.spacing = 0}, std::move(cells))
                       .frame({.minHeight = dense ? MVWideStatMetrics::denseRowHeight
                                                  : MVWideStatMetrics::rowHeight}));
  }
  // The same shape cuts the ground and the border, keeping their corners together. The border
  // ignores hits, so it does not take clicks meant for the tiles beneath it.
  const ui::Shape box = ui::RoundedRectangle(MVWideStatMetrics::radius);
  // The strip keeps the height of its rows wherever it stands.
  return ui::VStack({.spacing = 0}, std::move(rows))
      .fixedSize({.horizontal = false, .vertical = true})
      .background(ui::fill(box, dense ? MVColor::sunken : MVColor::surface))
      .overlay(dense ? ui::View()
                     : ui::strokeBorder(box, MVColor::hairline, 1).allowsHitTesting(false));
}

// Follows what is drawn: an extra without a value is not spoken either. Value "12", extra "days",
// line "Clean streak" and pill "New" give "12 days Clean streak New"; without the value it is
// "Clean streak New".
std::string MVWideStat::spokenLabel() const {
  std::vector<std::string> words;
  if (value) words.push_back(extra ? *value + " " + *extra : *value);
  words.push_back(line);
  if (pill) words.push_back(*pill);
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

ui::View MVWideStat::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kHovering{"hovering"};
  auto hovering = ctx.state(kHovering, false);
  // The spacer holds the glyph and texts at the leading side and pushes the chevron, added next
  // for a pressable tile, to the far edge.
  std::vector<ui::View> parts{
      ui::View(MVWideStatGlyph{systemImage, hue}),
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                 {figureLine(*this),
                  ui::Text(line)
                      .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                      .foregroundStyle(lineInk.value_or(MVColor::text3))
                      .lineLimit(2)
                      .fixedSize({.horizontal = false, .vertical = true})}),
      ui::Spacer(0)};
  if (action) parts.push_back(MVChevron());
  // A tile without an action gets no hover callback either, and it stays unwashed even if the flag
  // is still set from a time when it had one.
  const bool washed = action && hovering.get();
  // Filling the cell in both directions makes the whole cell the target, not just the words, and
  // the rectangular content shape covers its clear parts. The wash is inset by 6, which keeps it
  // off the rules and the frame. The spoken label replaces the children, so the tile reads as one
  // phrase.
  ui::View tile =
      ui::HStack({.spacing = 12}, std::move(parts))
          .padding({.top = 14, .leading = 20, .bottom = 14, .trailing = 16})
          .frame({.maxWidth = ui::infinity,
                  .maxHeight = ui::infinity,
                  .alignment = ui::Alignment::leading()})
          .background(ui::fill(ui::RoundedRectangle(14),
                               washed ? MVColor::text.opacity(0.04) : ui::Color::clear())
                          .padding(6))
          .contentShape(ui::Rectangle())
          .animation(MVMotion::snapSpring, hovering.get())
          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
          .accessibilityLabel(spokenLabel());
  // Without an action the tile is returned as it is: no button trait, and any help text goes
  // unused.
  if (!action) return tile;
  return ui::Button(tile, action)
      .buttonStyle(mvWidePlain)
      .onHover([hovering](bool inside) { hovering.set(inside); })
      .modifier(ui::help(help.value_or("")))
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

ui::View MVWideStatGlyph::body(ui::Context&) const {
  const MVWideTileColors c = wideTileColors(hue);
  return ui::Symbol(systemImage)
      .font(mvSystemFont(19, ui::FontWeight::bold))
      .foregroundStyle(c.ink)
      .frame(MVWideStatMetrics::glyph, MVWideStatMetrics::glyph)
      .background(ui::fill(ui::RoundedRectangle(12), c.tint))
      .accessibilityHidden();
}

// The symbol sits in a fixed 20-point column, so captions of stacked lines start at the same
// place, 18 + 20 + 10 = 48 points in, whichever symbol they carry.
ui::View MVWideStatLine::body(ui::Context&) const {
  return ui::HStack({.spacing = 10}, {ui::Symbol(systemImage)
                                          .font(mvSystemFont(16, ui::FontWeight::bold))
                                          .foregroundStyle(wideTileColors(hue).ink)
                                          .frame(20, std::nullopt)
                                          .accessibilityHidden(),
                                      mvTextStyle(ui::Text(text), MVTextStyle::caption)
                                          .foregroundStyle(MVColor::text2)
                                          .fixedSize({.horizontal = false, .vertical = true})})
      .padding({.top = 12, .leading = 18, .bottom = 12, .trailing = 18})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// The title's face depends on the app's language. At least 36 points separate title and key, the
// spacer's 8 plus 14 on either side, and the unlimited height lets the note fill a cell next to
// taller tiles.
ui::View MVWideStatNote::body(ui::Context& ctx) const {
  const std::string face = displayFontName(ctx.environment().get<appLanguage>());
  return ui::HStack({.spacing = 14},
                    {mvLineBox(ui::Text(title),
                               {.face = face, .size = 20, .relativeTo = ui::TextStyle::title3})
                         .foregroundStyle(MVColor::text),
                     ui::Spacer(8), key})
      .padding({.top = 14, .leading = 22, .bottom = 14, .trailing = 20})
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::leading()});
}

}  // namespace MarvaneDesign
