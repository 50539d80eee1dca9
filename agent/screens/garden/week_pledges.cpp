/*
 * Lays out a tinted card with a heading line above a row of day columns, one per entry in the
 * caller's order. Each column pairs a mark chosen by the day's state with its letter. The card
 * holds no state and computes no tally; it draws what it is given and is read as one combined
 * element.
 */
#include "agent/screens/garden/week_pledges.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/garden/coin.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;
using Mark = MVWeekPledges::Mark;

// The circle is inset by half of the 2-point line, so a stroke centred on it stays inside the
// 36-point frame: radius 17 plus 1 makes 18.
ui::View missedMark() {
  ui::StrokeStyle dashed;
  dashed.lineWidth = 2;
  dashed.dash = {3, 3};
  return ui::Symbol("xmark")
      .font(mvSystemFont(13, ui::FontWeight::heavy))
      .foregroundStyle(MVColor::text3)
      .frame(36, 36)
      .overlay(ui::stroke(ui::Circle().inset(1), MVColor::text3.opacity(0.5), dashed));
}

ui::View dayMark(Mark mark) {
  switch (mark) {
    case Mark::pledged:
      return MVCoin{.size = 38};
    case Mark::missed:
      return missedMark();
    // Leaves the switch for the plain disc below, which also gives the function a result for a
    // value outside the enum.
    case Mark::ahead:
      break;
  }
  return ui::fill(ui::Circle(), MVColor::sunk).frame(36, 36);
}

// The marks differ in size (38 for the coin, 36 for the others), so each sits in a slot 40 points
// high to keep the letters on one line. The unbounded maximum width lets the columns split the
// strip evenly.
ui::View dayColumn(const MVWeekPledges::Day& day) {
  return ui::VStack({.spacing = 8},
                    {dayMark(day.mark).frame(std::nullopt, 40),
                     ui::Text(day.letter)
                         .font(mvFont(day.today ? MVFace::nunitoBlack : MVFace::nunitoExtraBold, 14,
                                      ui::TextStyle::caption))
                         .foregroundStyle(day.today ? MVColor::text : MVColor::text2)
                         .lineLimit(1)
                         .modifier(ui::minimumScaleFactor(0.7))})
      .frame({.maxWidth = ui::infinity})
      .id(day.id);
}

}  // namespace

ui::View MVWeekPledges::body(ui::Context& ctx) const {
  // Only the title's face follows the app language; the count keeps a fixed one.
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  std::vector<ui::View> columns;
  columns.reserve(days.size());
  for (const Day& day : days) columns.push_back(dayColumn(day));
  const ui::View header =
      ui::HStack({.alignment = ui::VerticalAlignment::center()},
                 {ui::Text(title)
                      .font(mvFont(face, 20, ui::TextStyle::headline))
                      .foregroundStyle(MVColor::text),
                  ui::Spacer(),
                  ui::Text(count)
                      .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::callout))
                      .foregroundStyle(MVColor::sunInk)});
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
             {header, ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 0},
                                 std::move(columns))})
      .padding(16)
      .background(ui::fill(ui::RoundedRectangle(26), MVColor::sunTint))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneGarden
