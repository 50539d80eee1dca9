/*
 * Turns a pill's size and hue into two small bundles of values and builds the label from them. The
 * size gives the fonts, side padding and least height; the hue gives the capsule's fill, the ink
 * for text and symbols, and a border colour or none. The body fetches both first, lines up the
 * items in a row, then wraps them in padding, minimum height and capsule. Nothing is kept between
 * calls, so the result follows from the fields alone.
 */
#include "agent/kit/design/controls/pill.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/measures.hpp"

namespace MarvaneDesign {

namespace {

struct PillMetrics {
  ui::Font symbol;
  ui::Font text;
  ui::Font chevron;
  double padding;  // left and right
  double minHeight;
};

// The height is a floor, so taller content makes the pill taller. A size other than large takes
// the second set: 10 points at each side and at least 26 high.
PillMetrics metrics(MVPill::Size size) {
  if (size == MVPill::Size::large)
    return {mvSystemFont(15, ui::FontWeight::bold),
            mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::callout),
            mvSystemFont(11, ui::FontWeight::heavy), 12, 36};
  return {mvSystemFont(11, ui::FontWeight::black),
          mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::caption),
          mvSystemFont(9, ui::FontWeight::heavy), 10, 26};
}

}  // namespace

MVPill::Colors MVPill::colors(Hue hue) {
  switch (hue) {
    case Hue::brand:
      return {MVColor::brandTint, MVColor::ink, std::nullopt};
    case Hue::leaf:
      return {MVColor::leafTint, MVColor::leafInk, std::nullopt};
    case Hue::sun:
      return {MVColor::sunTint, MVColor::sunInk, std::nullopt};
    case Hue::sky:
      return {MVColor::skyTint, MVColor::skyInk, std::nullopt};
    case Hue::coral:
      return {MVColor::coralTint, MVColor::coralInk, std::nullopt};
    case Hue::neutral:
      return {MVColor::fill, MVColor::text2, std::nullopt};
    case Hue::outline:
      return {ui::Color::clear(), MVColor::text2, MVColor::line};
    // Night leaves the switch for the return below it, so each path through the function yields
    // colours. With no default label, a compiler can still warn when a new hue has no case.
    case Hue::night:
      break;
  }
  return {MVColor::nightDeep, MVColor::gold, std::nullopt};
}

ui::View MVPill::body(ui::Context&) const {
  const PillMetrics m = metrics(size);
  const Colors c = colors(hue);
  // The order of pushing is the order on screen. The text is pushed unconditionally, so the row
  // has at least one item.
  std::vector<ui::View> items;
  if (systemImage) items.push_back(ui::Symbol(*systemImage).font(m.symbol));
  items.push_back(ui::Text(text).font(m.text));
  if (disclosure) items.push_back(ui::Symbol("chevron.down").font(m.chevron));
  ui::View pill = ui::HStack({.spacing = 6}, std::move(items))
                      .foregroundStyle(c.content)
                      .padding(ui::Edges::horizontal(), m.padding)
                      .frame({.minHeight = m.minHeight})
                      .background(ui::fill(ui::Capsule(), c.fill).accessibilityIdentifier("pill"));
  // The stroke lies inside the capsule's edge, so a bordered pill measures the same as one without
  // a border.
  if (c.border)
    pill = pill.overlay(ui::strokeBorder(ui::Capsule(), *c.border, MVDepth::border)
                            .accessibilityIdentifier("pill-border"));
  return pill;
}

}  // namespace MarvaneDesign
