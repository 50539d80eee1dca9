#include "agent/screens/trail/daily_slot_mark.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/garden/coin.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {

using State = MVDailySlot::State;

struct MarkColors {
  ui::Color fill, border, glyph;
};

MarkColors markColors(State state) {
  switch (state) {
    case State::done:
      return {MVColor::leafTint, MVPalette::leaf, MVColor::leafInk};
    case State::next:
      return {MVColor::sunTint, MVPalette::sun, MVColor::sunInk};
    case State::open:
      return {MVColor::surface, MVPalette::sunEdge, MVColor::sunInk};
    case State::later:
      break;
  }
  return {ui::Color::clear(), MVColor::line, MVColor::disabled};
}

ui::View ring(const MVDailySlotMark& mark) {
  const MarkColors c = markColors(mark.state);
  // Stroked along the circle inset by half the line: inside the edge, dashed while later.
  const ui::StrokeStyle edge{
      .lineWidth = 2,
      .dash = mark.state == State::later ? std::vector<double>{4, 4} : std::vector<double>{}};
  return ui::ZStack(
      {ui::fill(ui::Circle(), c.fill).accessibilityIdentifier("mark.fill"),
       ui::stroke(ui::Circle().inset(1), c.border, edge).accessibilityIdentifier("mark.edge"),
       MVChallengeGlyph{mark.icon, 15, 2.6, c.glyph}});
}

// The check on a green disc in a surface ring, 3 down and 4 outward (the layer turns the
// offset with the writing direction).
ui::View checkBadge() {
  return ui::View(MVChallengeGlyph{MVChallengeIcon::check, 9, 4, ui::Color::white()})
      .frame(11, 11)
      .background(ui::fill(ui::Circle(), MVPalette::leaf))
      .padding(2)
      .background(ui::fill(ui::Circle(), MVColor::surface))
      .offset(4, 3)
      .accessibilityIdentifier("mark.badge");
}

}  // namespace

ui::View MVDailySlotMark::body(ui::Context&) const {
  const ui::View face = state == State::done && coin ? ui::View(MVCoin{.size = side}) : ring(*this);
  ui::View mark = face.frame(side, side);
  if (state == State::done) mark = mark.overlay(checkBadge(), ui::Alignment::bottomTrailing());
  return mark.accessibilityHidden();
}

}  // namespace MarvaneTrail
