/*
 * Stacks the bed's name block over its count and makes the whole column one plain button. The
 * background wash shows when either the field says the bed is lit or the pointer is on this label.
 * The label keeps only its own hover flag and reports each change through `hover`, leaving it to
 * the caller to light the bed. Tooltip and spoken name both come from the bed's `description`.
 */
#include "agent/screens/wide_garden/everyone_bed_label.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWideGarden {
namespace {

using namespace MarvaneDesign;

constexpr double kBedLabelCorner = 12;

// The viewer's own bed keeps its ink colour even while lit; lighting recolours the names of other
// beds only.
ui::Color bedNameColor(const MVWideEveryoneBedLabel& l) {
  if (l.bed.mine) return MVColor::ink;
  return l.lit ? MVColor::leafInk : MVColor::text2;
}

ui::View bedName(const MVWideEveryoneBedLabel& l) {
  return ui::Text(l.bed.name)
      .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::footnote))
      .foregroundStyle(bedNameColor(l))
      .multilineTextAlignment(ui::TextAlignment::center);
}

ui::View bedPill(const std::string& you) {
  return ui::Text(you)
      .font(mvFont(MVFace::nunitoBlack, 10, ui::TextStyle::footnote))
      .foregroundStyle(MVColor::onBrand)
      .padding({.leading = 5, .trailing = 5})
      .background(ui::fill(ui::Capsule(), MVColor::brand))
      .fixedSize();
}

// The name and the pill side by side when they fit, else the pill under a name of up to two
// lines.
ui::View bedNameBlock(const MVWideEveryoneBedLabel& l) {
  // Both arrangements are built in full, and `ViewThatFits` shows the first that fits, so the
  // side-by-side row must stay first in its list. The column may wrap and shrink the name to 80 %.
  std::vector<ui::View> row{bedName(l).lineLimit(1)};
  std::vector<ui::View> column{bedName(l)
                                   .lineLimit(2)
                                   .modifier(ui::minimumScaleFactor(0.8))
                                   .fixedSize({.horizontal = false, .vertical = true})};
  // The pill goes into both candidates, or it would vanish whenever the other one is chosen.
  if (l.you) {
    row.push_back(bedPill(*l.you));
    column.push_back(bedPill(*l.you));
  }
  return ui::ViewThatFits(
      {ui::HStack({.spacing = 4}, std::move(row)), ui::VStack({.spacing = 2}, std::move(column))});
}

// `count` only picks the look; the words shown are `countText` in both cases. From 1 up it is a
// large figure on one line that may shrink to 70 %. At 0 it is small grey text that may wrap to
// two lines, which leaves room for a phrase.
ui::View bedCount(ui::Context& ctx, const MVWideEveryoneBedLabel& l) {
  if (l.bed.count >= 1) {
    const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
    return ui::Text(l.bed.countText)
        .font(mvFont(face, 15, ui::TextStyle::headline))
        .foregroundStyle(l.bed.mine ? MVColor::ink : MVColor::text)
        .monospacedDigit()
        .lineLimit(1)
        .modifier(ui::minimumScaleFactor(0.7));
  }
  return ui::Text(l.bed.countText)
      .font(mvFont(MVFace::nunitoExtraBold, 11, ui::TextStyle::footnote))
      .foregroundStyle(MVColor::text3)
      .multilineTextAlignment(ui::TextAlignment::center)
      .lineLimit(2)
      .fixedSize({.horizontal = false, .vertical = true});
}

// Hands the label back unchanged, so the button adds no look of its own and the wash is the only
// feedback.
ui::View plainBedLabel(const ui::ButtonConfiguration& c) { return c.label; }

}  // namespace

ui::View MVWideEveryoneBedLabel::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kBedLabelHovering{"hovering"};
  const auto hovering = ctx.state(kBedLabelHovering, false);
  const bool washed = lit || hovering.get();
  // The frame grows to the offered column before the wash and the hit shape are applied, so both
  // cover the column and not just the words.
  const ui::View content = ui::VStack({.spacing = 1}, {bedNameBlock(*this), bedCount(ctx, *this)})
                               .padding({.top = 4, .leading = 2, .bottom = 4, .trailing = 2})
                               .frame({.maxWidth = ui::infinity,
                                       .maxHeight = ui::infinity,
                                       .alignment = ui::Alignment::top()})
                               .background(ui::fill(ui::RoundedRectangle(kBedLabelCorner),
                                                    washed ? MVColor::sunken : ui::Color::clear()))
                               .contentShape(ui::Rectangle());
  // A missing `action` is replaced by one that does nothing, so the button never holds an empty
  // function.
  return ui::Button(
             content, action ? action : [] {})
      .buttonStyle(plainBedLabel)
      .onHover([hovering, hover = hover](bool inside) {
        // The own flag is set first, so the wash works without a `hover` handler.
        hovering.set(inside);
        if (hover) hover(inside);
      })
      .modifier(ui::help(bed.description))
      .accessibilityElement()
      .accessibilityLabel(bed.description);
}

}  // namespace MarvaneWideGarden
