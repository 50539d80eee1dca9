/*
 * Lays out list rows and makes them pressable across the full width of their card. The row body
 * collects leading pieces, a text column and the trailing view into one horizontal stack. The hit
 * area travels by environment: the inset modifier pads its content and publishes the same
 * distance, and both the row and its button style read it back to widen their hit shapes. The
 * button style wraps the label in a small view of its own, since the environment can be read only
 * where a context is given.
 */
#include "agent/kit/design/controls/row.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

namespace {

// The chevron's own ink: a step darker than the line in light, lighter in dark.
const ui::Color& chevronInk() { return MVColor::choiceEdge; }

// Holds one moment of a button's press state and draws the label with no pressed look.
struct RowButton {
  ui::View label;
  bool pressed;
  bool ticks;
  ui::View body(ui::Context& ctx) const {
    const double bleed = ctx.environment().get<mvRowBleed>();
    // The feedback watches whether the row is pressed with ticks on. Its condition passes only
    // when the new value is true, so a press ticks as it begins and stays silent on release.
    return label.contentShape(MVRowHitShape(bleed))
        .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed && ticks,
                                      [](const bool&, const bool& now) { return now; }));
  }
};

}  // namespace

ui::View MVRow::body(ui::Context& ctx) const {
  std::vector<ui::View> items;
  // Lead, icon and glyph do not exclude one another: those that are set appear in this order.
  if (lead) items.push_back(*lead);
  if (icon) items.push_back(*icon);
  if (glyph)
    items.push_back(
        ui::Symbol(*glyph)
            .font(mvSystemFont(MVRowMetrics::glyphSize))
            .foregroundStyle(glyphTone == MVRowGlyphTone::quiet ? MVColor::text3 : MVColor::text)
            .frame(MVRowMetrics::glyphFrame, MVRowMetrics::glyphFrame)
            .accessibilityHidden());
  std::vector<ui::View> texts{ui::Text(title)
                                  .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::headline))
                                  .lineSpacing(0.8)
                                  .foregroundStyle(titleInk.value_or(MVColor::text))};
  if (subtitle)
    texts.push_back(ui::Text(*subtitle)
                        .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
                        .lineSpacing(2)
                        .foregroundStyle(subtitleInk.value_or(MVColor::text3)));
  // The unlimited width lets the text column take the space left over, which pushes the trailing
  // view to the row's far end.
  items.push_back(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2}, std::move(texts))
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}));
  items.push_back(trailing);
  return ui::HStack({.spacing = MVRowMetrics::spacing}, std::move(items))
      .padding(ui::Edges::vertical(), MVRowMetrics::verticalPadding)
      .frame({.minHeight = MVRowMetrics::minHeight})
      .contentShape(MVRowHitShape(ctx.environment().get<mvRowBleed>()))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View MVRowValue(std::string text) {
  return ui::HStack({.spacing = 4},
                    {ui::Text(std::move(text))
                         .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::subheadline))
                         .foregroundStyle(MVColor::text3)
                         .lineLimit(1),
                     MVChevron()});
}

ui::View MVChevron() {
  return ui::Symbol("chevron.forward")
      .font(mvSystemFont(14, ui::FontWeight::heavy))
      .foregroundStyle(chevronInk())
      .frame(20, 20)
      .accessibilityHidden();
}

// With a bleed of 14, a row at x 14 and 300 wide gets a hit area from 0 to 328. The height is
// unchanged, so the widening does not make stacked rows overlap.
ui::Shape MVRowHitShape(double bleed) {
  return ui::PathShape("MVRowHitShape", [bleed](const ui::Rect& r) {
    ui::Path path;
    path.addRect(ui::Rect(r.x - bleed, r.y, r.width + 2 * bleed, r.height));
    return path;
  });
}

ui::View MVRowButtonStyle::operator()(const ui::ButtonConfiguration& configuration) const {
  return RowButton{configuration.label, configuration.isPressed, ticks};
}

// Padding and published bleed must be the same number: a smaller bleed would leave dead strips at
// the card's sides, a larger one would reach past them.
ui::View mvRowBleedInset(ui::View view, double bleed) {
  return view.environment<mvRowBleed>(bleed).padding(ui::Edges::horizontal(), bleed);
}

}  // namespace MarvaneDesign
