/*
 * Lays out the day's card as one button holding an icon tile, two lines of text and a row of slot
 * marks. A slot with an action gets a second button nested over its mark, inside the card's own
 * label. For assistive technologies the children are dropped: the card speaks one label joined
 * from its description and the slots' words, and offers a slot's action as a named action. Mark
 * frames flow outward through onSlotPlaced, so the owner can aim coins at them.
 */
#include "agent/screens/trail/daily_strip.hpp"

#include <string>
#include <utility>

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/garden/coin.hpp"
#include "agent/screens/garden/coin_toss.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {

constexpr double kStripRadius = 20;
constexpr double kSlotTarget = 44;

ui::View iconTile(const MVDailyStrip& strip) {
  // Golden takes precedence: the star replaces the strip's own icon, and the tile's face and lip
  // change with it.
  const ui::View glyph =
      strip.golden ? ui::View(MVChallengeGlyph{MVChallengeIcon::star, 24, 2.6, MVPalette::ink900})
                   : ui::View(MVChallengeGlyph{strip.icon, 24, 2.5, MVColor::onBrand});
  return glyph.frame(44, 44).background(
      ui::View(LipShape{.shape = ui::RoundedRectangle(14),
                        .face = strip.golden ? MVPalette::sun : MVPalette::brand,
                        .lip = strip.golden ? MVPalette::sunDeep : MVPalette::brand700,
                        .depth = 3}));
}

ui::View texts(const MVDailyStrip& strip) {
  std::vector<ui::View> second;
  if (strip.coin) second.push_back(MVCoin{.size = 15});
  second.push_back(strip.line.font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                       .foregroundStyle(strip.golden ? MVColor::text2 : MVColor::text3)
                       .lineLimit(1)
                       .modifier(ui::minimumScaleFactor(0.85)));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                    {ui::Text(strip.title)
                         .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::headline))
                         .foregroundStyle(MVColor::text)
                         .lineLimit(2)
                         .modifier(ui::minimumScaleFactor(0.82)),
                     ui::HStack({.spacing = 4}, std::move(second))})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

// An invisible 44-point target centred on a slot's mark, over the card: it ticks as it is
// pressed and runs the slot's action, not the card's.
ui::View slotTarget(const MVDailySlot& slot) {
  // The condition lets through only the change to pressed; without it the release would tick as
  // well.
  struct TickPress {
    ui::View operator()(const ui::ButtonConfiguration& c) const {
      return c.label.modifier(
          ui::sensoryFeedback(ui::HapticFeedback::selection, c.isPressed,
                              [](const bool&, const bool& now) { return now; }));
    }
  };
  // The content shape makes the whole clear square take presses. The target is hidden from
  // assistive technologies because withSlotAction offers the action on the card.
  return ui::Button(ui::View(ui::Color::clear()).contentShape(ui::Rectangle()), slot.action)
      .buttonStyle(TickPress{})
      .frame(kSlotTarget, kSlotTarget)
      .accessibilityHidden()
      .accessibilityIdentifier("strip.target");
}

ui::View marks(const MVDailyStrip& strip) {
  std::vector<ui::View> placed;
  for (std::size_t i = 0; i < strip.slots.size(); ++i) {
    const MVDailySlot& slot = strip.slots[i];
    ui::View mark =
        ui::View(MVDailySlotMark{.icon = slot.icon, .state = slot.state, .coin = strip.coin})
            .accessibilityIdentifier("strip.mark");
    // Frames are observed only when someone listens. The callback and the index are captured by
    // value, as the observer runs after this loop has ended.
    if (strip.onSlotPlaced)
      mark = mark.modifier(ui::onGeometryChange<ui::Rect>(
          [](const ui::GeometryProxy& g) { return g.frame(MarvaneGarden::MVCoinToss::spaceName); },
          [report = strip.onSlotPlaced, index = static_cast<int>(i)](const ui::Rect& frame) {
            report(index, frame);
          }));
    // The target lies over the mark: a press on it is the innermost press, the slot's own.
    if (slot.action) mark = mark.overlay(slotTarget(slot));
    // A mark's identity is its position, so a slot that goes from next to done updates the mark
    // already there instead of replacing it.
    placed.push_back(mark.id(i));
  }
  // Marks are 30 points wide and 5 apart. A 44-point target reaches 7 points past its mark on each
  // side, but as an overlay it does not widen this row.
  return ui::HStack({.spacing = 5}, std::move(placed));
}

std::string spokenLabel(const MVDailyStrip& strip) {
  // With the description "Today" and slots "one done" and "two next" the label is "Today, one
  // done, two next"; without slots the description stands alone.
  std::string label = strip.description;
  for (const MVDailySlot& slot : strip.slots) label += ", " + slot.description;
  return label;
}

// Only the first slot that has an action is offered to assistive technologies.
ui::View withSlotAction(ui::View card, const std::vector<MVDailySlot>& slots) {
  for (const MVDailySlot& slot : slots)
    if (slot.action) return card.accessibilityAction(slot.actionLabel.value_or(""), slot.action);
  // No slot has an action, so the card keeps just its own.
  return card;
}

}  // namespace

ui::View MVDailyStrip::body(ui::Context&) const {
  const ui::View row = ui::HStack({.spacing = 12}, {iconTile(*this), texts(*this), marks(*this)})
                           .padding({.top = 10, .leading = 14, .bottom = 10, .trailing = 14})
                           .frame({.minHeight = 68})
                           .contentShape(ui::Rectangle());
  // Lip and border share one colour, so the card's outline runs into its raised edge.
  const ui::Color lipColor = golden ? MVPalette::sunEdge : MVColor::line;
  // Ignoring the children also drops what the inner button would say of itself, so the label and
  // the button trait are set again by hand. This has to cover everything the card shows: a slot
  // without a description is heard only as a comma.
  const ui::View card =
      ui::Button(row, action)
          .buttonStyle(LipPress{.face = golden ? MVColor::sunTint : MVColor::surface,
                                .lip = lipColor,
                                .radius = kStripRadius,
                                .border = lipColor,
                                .depth = 4,
                                .ticks = true})
          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
          .accessibilityLabel(spokenLabel(*this))
          .accessibilityAddTraits(ui::AccessibilityTrait::button);
  return withSlotAction(card, slots);
}

}  // namespace MarvaneTrail
