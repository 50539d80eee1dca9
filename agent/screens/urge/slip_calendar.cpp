/*
 * Draws a month as a card: a title with two arrows, a grid of days and a legend. body() stacks the
 * three parts and builds them from the calendar's own fields. The code here stores no state, so a
 * pick or a change of month goes out through a callback, and the owner shows it by supplying new
 * fields. The grid is one flat list of weekday names, blanks and days, so the order and number of
 * cells decide which weekday a day stands under.
 */
#include "agent/screens/urge/slip_calendar.hpp"

#include <algorithm>
#include <utility>

#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/grids.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kCalendarArrow = 40;
constexpr double kCalendarDisc = 34;
constexpr double kCalendarCellHeight = 40;
constexpr double kCalendarBlankHeight = 36;
constexpr double kCalendarRadius = 24;
constexpr double kCalendarLegendDot = 12;

ui::View arrow(const char* symbol, bool enabled, const std::string& label,
               const std::function<void()>& action) {
  // The press holds its own copy of the action and tests it first, so an enabled arrow with no
  // action does nothing.
  return ui::Button(ui::Symbol(symbol).frame(kCalendarArrow, kCalendarArrow),
                    [action] {
                      if (action) action();
                    })
      .disabled(!enabled)
      .accessibilityLabel(label);
}

ui::View calendarHeader(const MVSlipCalendar& c, const std::string& display) {
  // The font set on the whole row reaches the arrow symbols, while the title keeps the one it sets
  // itself. The colour applies to both.
  return ui::HStack({ui::Text(c.title)
                         .font(mvFont(display, 20, ui::TextStyle::title3))
                         .accessibilityAddTraits(ui::AccessibilityTrait::header),
                     ui::Spacer(), arrow("chevron.backward", c.back, c.backLabel, c.onBack),
                     arrow("chevron.forward", c.forward, c.forwardLabel, c.onForward)})
      .font(mvSystemFont(16, ui::FontWeight::bold))
      .foregroundStyle(MVColor::text);
}

ui::Color numberInk(const MVSlipCalendar::Day& day) {
  // Slip is tested before dimmed because the number of a slip stands on a filled disc: a day that
  // is both gets white.
  if (day.slip) return ui::Color::white();
  return day.dimmed ? MVColor::text3 : MVColor::text;
}

// The order of the steps sets the layers. Each background goes behind what is already there, so
// the halo, added last, lies behind the slip's disc. Negative padding lets the ring and the halo
// reach past the disc of 34 without widening the cell: the ring is 34 + 2 * 4 = 42 across and the
// halo 34 + 2 * 7 = 48.
ui::View dayFace(const MVSlipCalendar::Day& day, bool picked) {
  ui::View face = ui::Text(day.number)
                      .font(mvFont(day.slip ? MVFace::nunitoBlack : MVFace::nunitoExtraBold, 15,
                                   ui::TextStyle::callout))
                      .foregroundStyle(numberInk(day))
                      .frame(kCalendarDisc, kCalendarDisc);
  if (day.slip)
    face = face.background(
        ui::fill(ui::Circle(), MVColor::slipSeed).accessibilityIdentifier("day.disc"));
  if (day.today)
    face = face.overlay(ui::strokeBorder(ui::Circle(), MVColor::brand, 2)
                            .accessibilityIdentifier("day.ring")
                            .padding(-4));
  if (picked)
    face = face.background(ui::fill(ui::Circle(), MVColor::brand.opacity(0.4))
                               .accessibilityIdentifier("day.halo")
                               .padding(-7));
  // The content shape makes the whole rectangle of the cell take a press, not just the drawn disc
  // and number.
  return face.frame(std::nullopt, kCalendarCellHeight).contentShape(ui::Rectangle());
}

ui::View dayCell(const MVSlipCalendar& c, const MVSlipCalendar::Day& day) {
  const bool picked = c.picked == day.id;
  // The face is read out as one element with one label, such as "11, Slip" for a slip on day 11
  // and plain "11" otherwise.
  ui::View cell = dayFace(day, picked)
                      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                      .accessibilityLabel(day.slip ? day.number + ", " + c.slipLabel : day.number);
  // A day becomes a button just when it is a slip and there is a callback. A picked day that fails
  // this test still gets the halo, but not the selected trait.
  if (day.slip && c.onPick) {
    cell =
        ui::Button(cell, [id = day.id, onPick = c.onPick] { onPick(id); }).buttonStyle(plainPress);
    if (picked) cell = cell.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  }
  return cell.animation(MVMotion::quick, picked);
}

ui::View calendarGrid(const MVSlipCalendar& c) {
  std::vector<ui::View> cells;
  for (const std::string& name : c.weekdays)
    cells.push_back(
        mvTextStyle(ui::Text(name), MVTextStyle::caption).foregroundStyle(MVColor::text2));
  // The blanks push day 1 to its weekday: with seven columns and a lead of 6, it lands in the last
  // one.
  for (int i = 0; i < MVSlipCalendar::blanks(c.lead); ++i)
    cells.push_back(ui::View(ui::Color::clear()).frame(std::nullopt, kCalendarBlankHeight));
  for (const MVSlipCalendar::Day& day : c.days) cells.push_back(dayCell(c, day));
  return ui::LayoutView(ui::EqualColumnsGrid({.columns = MVSlipCalendar::kColumns,
                                              .spacing = 2,
                                              .rowSpacing = 6,
                                              .alignment = ui::Alignment::center()}),
                        std::move(cells))
      .accessibilityIdentifier("calendar.grid");
}

ui::View legendItem(ui::View icon, const std::string& title) {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                    {icon.frame(kCalendarLegendDot, kCalendarLegendDot), ui::Text(title)});
}

ui::View calendarLegend(const MVSlipCalendar& c) {
  // These icons repeat the fill and the stroke used in dayFace, so a new colour there has to be
  // set here as well.
  return mvTextStyle(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 16},
                                {legendItem(ui::fill(ui::Circle(), MVColor::slipSeed), c.slipLabel),
                                 legendItem(ui::strokeBorder(ui::Circle(), MVColor::brand, 2),
                                            c.todayLabel)}),
                     MVTextStyle::caption)
      .foregroundStyle(MVColor::text2)
      .accessibilityHidden();
}

}  // namespace

// Holds the lead between 0 and kColumns - 1: a negative one gives no blanks, and one that is too
// large cannot add a whole empty row.
int MVSlipCalendar::blanks(int lead) { return std::clamp(lead, 0, kColumns - 1); }

ui::View MVSlipCalendar::body(ui::Context& ctx) const {
  // The title's font depends on the app's language, so it is looked up here, where the context is
  // at hand, and passed down to the header.
  const std::string display = displayFontName(ctx.environment().get<appLanguage>());
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                    {calendarHeader(*this, display), calendarGrid(*this), calendarLegend(*this)})
      .padding(16)
      .background(ui::fill(ui::RoundedRectangle(kCalendarRadius), MVColor::surface)
                      .accessibilityIdentifier("calendar.card"));
}

}  // namespace MarvaneUrge
