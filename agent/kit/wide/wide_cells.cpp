/*
 * Draws the cells of desktop pages and the row of appearance cards. A cell without an action is
 * just its content; one with an action passes through ClickableCell, which puts the same content
 * in a button and adds the hover wash. The pair sets one or two cells on a shared surface. The
 * picker makes each card a button around a miniature window and reports a press by calling pick
 * with the card's index. It stores no selection, so the mark moves when the caller passes a new
 * selected value.
 */
#include "agent/kit/wide/wide_cells.hpp"

#include <algorithm>

#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/wide/wide_surface.hpp"
#include "agent/ui/compositing.hpp"

namespace MarvaneDesign {

namespace {

// Lays out what clickable and plain cells share, so both line up inside a pair. The chevron flag
// adds the arrow and trims the trailing padding from 14 to 12.
ui::View cellContent(const MVWideCell& cell, bool chevron) {
  std::vector<ui::View> texts{ui::Text(cell.title)
                                  .font(mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::subheadline))
                                  .foregroundStyle(MVColor::text)
                                  .lineLimit(2)};
  if (cell.line)
    texts.push_back(ui::Text(*cell.line)
                        .font(mvFont(MVFace::nunitoExtraBold, 12.5, ui::TextStyle::caption))
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(2));
  // The art has a fixed box and the text column takes the remaining width, so titles start at the
  // same place in each cell and the chevron lands at the trailing edge.
  std::vector<ui::View> row{
      cell.art.frame(28, 32).accessibilityHidden(),
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1}, std::move(texts))
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})};
  if (chevron) row.push_back(MVChevron());
  // Filling the height offered lets the shorter cell of a pair match the taller one. The content
  // shape comes after the padding and the frame, so the empty space around the words takes clicks
  // too.
  return ui::HStack({.spacing = 8}, std::move(row))
      .padding({.top = 14, .leading = 14, .bottom = 14, .trailing = chevron ? 12.0 : 14.0})
      .frame({.maxHeight = ui::infinity})
      .contentShape(ui::Rectangle())
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// Keeps the hover flag in the context's state: onHover writes it, and the body reads it to choose
// the wash. The button style returns the bare label, which leaves the wash as the hover feedback.
struct ClickableCell {
  MVWideCell cell;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kHovering{"hovering"};
    auto hovering = ctx.state(kHovering, false);
    const bool on = hovering.get();
    // The wash stays in the tree and turns clear when the pointer is outside, so the spring
    // animates a change of colour and not the arrival of a view. Its padding keeps it 4 points
    // inside the cell's edges.
    ui::View wash =
        ui::fill(ui::RoundedRectangle(16), on ? MVColor::wash.opacity(0.55) : ui::Color::clear())
            .padding(4)
            .animation(MVMotion::snapSpring, on)
            .accessibilityIdentifier("cellWash");
    return ui::Button(cellContent(cell, true), cell.action)
        .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
        .background(wash)
        .onHover([hovering](bool inside) { hovering.set(inside); });
  }
};

// The fixed colours of a miniature window: the light or the dark value of each token.
struct MiniPalette {
  ui::Color page, surface, line, hairline, brandTint, text2;
};

// Resolves each token against the chosen scheme and rebuilds it from plain components, so the
// colour no longer follows the appearance of the app around it.
MiniPalette miniPalette(bool dark) {
  const auto scheme = dark ? ui::ColorScheme::dark : ui::ColorScheme::light;
  const auto fixed = [scheme](const ui::Color& c) {
    const ui::RGBA v = c.resolve(scheme);
    return ui::Color::rgb(v.red, v.green, v.blue, v.alpha);
  };
  // Filled by position: the order must match the fields of MiniPalette. They all have one type, so
  // a swap would still compile.
  return {fixed(MVColor::page),     fixed(MVColor::surface),   fixed(MVColor::line),
          fixed(MVColor::hairline), fixed(MVColor::brandTint), fixed(MVColor::text2)};
}

// Index 0 is the light window, 1 the dark one, and any other index gives the window split between
// both.
ui::View preview(int index) {
  if (index == 0) return MVWideMiniWindow{.dark = false};
  if (index == 1) return MVWideMiniWindow{.dark = true};
  // The mask is scaled to half its width about the middle of the trailing edge. In a preview 200
  // points wide it covers 100 to 200, so the dark window shows on the right over the light one.
  // Both windows are laid out at full size, which makes their outlines meet at the split.
  ui::View half = ui::View(MVWideMiniWindow{.dark = true})
                      .modifier(ui::mask(
                          ui::View(ui::Color::black()).scaleEffect(0.5, 1, ui::UnitPoint{1, 0.5})));
  return ui::ZStack({ui::View(MVWideMiniWindow{.dark = false}), half});
}

// The fixed border of each preview: the light and dark line colours, and a quiet one for
// the half-and-half window.
ui::Color previewBorder(int index) {
  if (index == 0) return miniPalette(false).line;
  if (index == 1) return miniPalette(true).line;
  const ui::RGBA v = MVColor::text3.resolve(ui::ColorScheme::dark);
  return ui::Color::rgb(v.red, v.green, v.blue, v.alpha);
}

// The overlay order matters: the brand disc covers the ring and the checkmark lies on the disc.
// The frame is 18 by 18 in both states, so the name beside it does not move when the selection
// changes.
ui::View radio(bool on) {
  ui::View ring = ui::strokeBorder(ui::Circle(), on ? MVColor::brand : MVColor::text3, 2);
  if (on)
    ring = ring.overlay(ui::fill(ui::Circle(), MVColor::brand))
               .overlay(ui::Symbol("checkmark")
                            .font(mvSystemFont(9, ui::FontWeight::black))
                            .foregroundStyle(MVColor::onBrand));
  return ring.frame(18, 18).accessibilityIdentifier("radio");
}

}  // namespace

ui::View MVWideCell::body(ui::Context&) const {
  // An empty std::function tests false, so a cell with no action gets no button, hover wash or
  // chevron.
  if (!action) return cellContent(*this, false);
  return ui::View(ClickableCell{*this});
}

ui::View MVWideCellPair::body(ui::Context&) const {
  // A minimum of 0 and an unlimited maximum let the halves share the width evenly, however long
  // their titles are: at 601 points, each gets 300 beside the 1-point rule. A lone leading cell
  // takes the full width.
  std::vector<ui::View> halves{leading.frame({.minWidth = 0, .maxWidth = ui::infinity})};
  if (trailing) {
    halves.push_back(ui::fill(ui::Rectangle(), MVColor::hairline)
                         .frame({.minWidth = 1, .maxWidth = 1})
                         .accessibilityIdentifier("rule")
                         .padding(ui::Edges::vertical(), 14)
                         .accessibilityHidden());
    halves.push_back(trailing->frame({.minWidth = 0, .maxWidth = ui::infinity}));
  }
  // The cells and the rule accept any height, so the row is fixed to its ideal height. Without
  // that it would stretch over all the height offered to it.
  return mvWideSurface(ui::HStack({.spacing = 0}, std::move(halves))
                           .fixedSize({.horizontal = false, .vertical = true})
                           .frame({.maxWidth = ui::infinity}),
                       20);
}

ui::View MVWideMiniWindow::body(ui::Context&) const {
  const MiniPalette p = miniPalette(dark);
  // The sidebar is 44 points wide with 7 of padding on each side, which leaves 30 for the bars;
  // the last two are 22 and 26. The spacer at the end holds them at the top.
  ui::View sidebar =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 5},
                 {ui::fill(ui::Capsule(), p.brandTint)
                      .frame({.maxWidth = ui::infinity, .minHeight = 6, .maxHeight = 6}),
                  ui::fill(ui::Capsule(), p.hairline).frame(22, 5),
                  ui::fill(ui::Capsule(), p.hairline).frame(26, 5), ui::Spacer(0)})
          .padding({.top = 9, .leading = 7, .bottom = 9, .trailing = 7})
          .frame({.minWidth = 44, .maxWidth = 44, .maxHeight = ui::infinity})
          .background(ui::View(p.surface));
  const auto card = ui::RoundedRectangle(6);
  ui::View inner =
      ui::HStack({.spacing = 6},
                 {ui::fill(ui::Circle(), MVColor::brand).frame(14, 14),
                  ui::fill(ui::Capsule(), p.hairline)
                      .frame({.maxWidth = ui::infinity, .minHeight = 5, .maxHeight = 5})})
          .padding(ui::Edges::horizontal(), 7)
          .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
          .background(ui::fill(card, p.surface))
          .overlay(ui::strokeBorder(card, p.line, 1));
  ui::View content = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
                                {ui::fill(ui::Capsule(), p.text2).frame(34, 7), inner})
                         .padding(10)
                         .frame({.maxWidth = ui::infinity,
                                 .maxHeight = ui::infinity,
                                 .alignment = ui::Alignment::topLeading()});
  return ui::HStack(
             {.spacing = 0},
             {sidebar, ui::fill(ui::Rectangle(), p.hairline).frame({.minWidth = 1, .maxWidth = 1}),
              content})
      .background(ui::View(p.page))
      .accessibilityHidden();
}

ui::View MVWideAppearancePicker::body(ui::Context&) const {
  std::vector<std::pair<std::size_t, ui::View>> cards;
  // Names past the third are ignored, fewer names give fewer cards, and an empty list gives an
  // empty row. Taking the minimum first also keeps the conversion to int in range.
  const int shown = static_cast<int>(std::min<std::size_t>(names.size(), 3));
  for (int i = 0; i < shown; ++i) {
    // A selected value outside the shown indices marks no card.
    const bool on = i == selected;
    const auto face = ui::RoundedRectangle(16);
    const auto frameShape = ui::RoundedRectangle(10);
    // The preview fixes its height and leaves its width to the card. The halo's negative padding
    // carries it 3 points past the card, and its radius of 19 is the card's 16 plus those 3, so
    // the two corners run parallel. It is hidden by opacity and not removed, which lets it fade
    // with the spring.
    ui::View label =
        ui::VStack(
            {.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
            {preview(i)
                 .frame(std::nullopt, 84)
                 .clipShape(frameShape)
                 .overlay(ui::strokeBorder(frameShape, previewBorder(i), 1)),
             ui::HStack({.spacing = 8}, {radio(on), ui::Text(names[static_cast<std::size_t>(i)])
                                                        .font(mvFont(MVFace::nunitoBlack, 14.5,
                                                                     ui::TextStyle::callout))
                                                        .foregroundStyle(MVColor::text)
                                                        .lineLimit(1)})})
            .padding({.top = 8, .leading = 8, .bottom = 10, .trailing = 8})
            .background(ui::fill(face, MVColor::surface))
            .overlay(ui::strokeBorder(face, on ? MVColor::brand : MVColor::line, 2))
            .background(ui::fill(ui::RoundedRectangle(19), MVColor::wash)
                            .padding(-3)
                            .opacity(on ? 1 : 0)
                            .accessibilityIdentifier("halo"))
            .contentShape(face)
            .animation(MVMotion::snapSpring, on);
    // The closure holds copies of pick and the index, not a pointer to this struct, since a press
    // comes after the body has returned. An empty pick makes the press do nothing.
    ui::View card = ui::Button(label, [pick = pick, i] {
                      if (pick) pick(i);
                    }).buttonStyle([](const ui::ButtonConfiguration& c) {
                        return c.label;
                      }).accessibilityLabel(names[static_cast<std::size_t>(i)]);
    if (on) card = card.accessibilityAddTraits(ui::AccessibilityTrait::selected);
    // The index is the card's identity, so a card remains the same view while the selection moves
    // and its change can animate.
    cards.emplace_back(static_cast<std::size_t>(i), card);
  }
  return ui::HStack({.spacing = 12}, {ui::ForEachErased(std::move(cards))})
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneDesign
