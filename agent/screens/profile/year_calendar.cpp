/*
 * Builds the year's card out of a heading, a grid row and a legend, as a phone card or a wide
 * surface depending on the layout in the environment. The grid row sets the weekday names beside a
 * scroll view that stacks the month names, the squares and a line of scroll anchors. Two values
 * outlive a build: the scroll position, and on wide pages the size of a square. There the row is
 * measured after layout, `fitCell` turns its width into a size, and storing that size leads to a
 * build that uses it.
 */
#include "agent/screens/profile/year_calendar.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/controls/flow.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/kit/wide/wide_surface.hpp"
#include "agent/screens/profile/chip_press.hpp"
#include "agent/screens/profile/me_card.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

// Also the smallest square on a wide page, and the size used there until the row has been
// measured.
constexpr double kPhoneCell = 13;
constexpr double kWidestCell = 17;
constexpr double kWeekdayWidth = 22;
// Shared by the month row, the padding above the weekday names and the scroll view's height, so
// that names and squares start at the same level.
constexpr double kMonthRow = 18;
constexpr double kLegendSquare = 12;
constexpr double kLegendRadius = 3;
constexpr double kLegendText = 13;

ui::View heading(const MVYearCalendar& c) {
  if (!c.canPick)
    return ui::Text(c.title)
        .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::callout))
        .foregroundStyle(MVColor::text)
        .lineLimit(1);
  ui::View label =
      ui::HStack({.spacing = 4},
                 {ui::Text(c.title)
                      .font(mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::subheadline))
                      .lineLimit(1),
                  ui::Symbol("chevron.down")
                      .font(mvSystemFont(11, ui::FontWeight::heavy))
                      .accessibilityHidden()})
          .foregroundStyle(MVColor::personInk)
          .padding(ui::Edges::only(ui::Edge::leading), 14)
          .padding(ui::Edges::only(ui::Edge::trailing), 10);
  return ui::Button(label, c.onPick).buttonStyle(MVChipPress{}).accessibilityHint(c.pickLabel);
}

ui::View legendText(const std::string& text) { return ui::Text(text).lineLimit(1); }

ui::View legend(const MVYearCalendar& c) {
  std::vector<ui::View> scale{legendText(c.less).padding(ui::Edges::only(ui::Edge::trailing), 2)};
  // Level 0 is included, so the scale starts with the empty square and shows five in all.
  for (int level = 0; level <= 4; ++level)
    scale.push_back(ui::fill(ui::RoundedRectangle(kLegendRadius), MVCalendarCell::levelColor(level))
                        .frame(kLegendSquare, kLegendSquare)
                        .id(level));
  scale.push_back(legendText(c.more).padding(ui::Edges::only(ui::Edge::leading), 2));
  ui::View today = ui::HStack({.spacing = 6}, {ui::strokeBorder(ui::RoundedRectangle(kLegendRadius),
                                                                MVCalendarColor::todayRing, 2)
                                                   .frame(kLegendSquare, kLegendSquare),
                                               legendText(c.todayLabel)});
  return ui::LayoutView(MVFlow(16, 6), {ui::HStack({.spacing = 4}, std::move(scale)), today})
      .font(mvFont(MVFace::nunitoExtraBold, kLegendText, ui::TextStyle::footnote))
      .foregroundStyle(MVColor::text3)
      .accessibilityHidden();
}

ui::View weekdayColumn(const MVYearCalendar& c, double cell) {
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < MVCalendarCells::kRows; ++i) {
    // Names go on rows 0, 2, 4 and 6 only. The other rows, and those past the end of a short list,
    // hold a space and keep the height of a square, so the names stay level with their days.
    const bool named = i % 2 == 0 && i < c.weekdays.size();
    rows.push_back(ui::Text(named ? c.weekdays[i] : " ")
                       .font(mvFont(MVFace::nunitoExtraBold, 10, ui::TextStyle::caption2))
                       .foregroundStyle(MVColor::text3)
                       .lineLimit(1)
                       .frame(std::nullopt, cell)
                       .id(i));
  }
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = MVCalendarCells::kGap},
             std::move(rows))
      .frame(kWeekdayWidth, std::nullopt, ui::Alignment::leading())
      .padding(ui::Edges::only(ui::Edge::top), kMonthRow);
}

ui::View monthRow(const MVYearCalendar& c, double pitch) {
  // The clear view gives the row the full width of the weeks, because the labels are only shifted
  // from the start edge: at a pitch of 16, a month in column 4 sits 64 points in.
  std::vector<ui::View> labels{
      ui::View(ui::Color::clear()).frame(static_cast<double>(c.columns.size()) * pitch, kMonthRow)};
  for (const auto& month : c.labelledMonths())
    labels.push_back(ui::Text(month.name)
                         .font(mvFont(MVFace::nunitoExtraBold, 11, ui::TextStyle::caption2))
                         .foregroundStyle(MVColor::text3)
                         .lineLimit(1)
                         .fixedSize()
                         .offset(month.column * pitch, 0)
                         .accessibilityIdentifier("calendar-month")
                         .id(month.column));
  return ui::ZStack(ui::Alignment::topLeading(), std::move(labels));
}

ui::View weeks(const MVYearCalendar& c, double cell, std::shared_ptr<ui::ScrollPosition> position) {
  const double pitch = cell + MVCalendarCells::kGap;
  // The squares are one view, so a single week in them can't be a scroll target. These anchors,
  // one pitch wide and without height, stand under the weeks in their place.
  std::vector<ui::View> anchors;
  for (std::size_t i = 0; i < c.columns.size(); ++i)
    anchors.push_back(ui::View(ui::Color::clear())
                          .frame(pitch, 0)
                          .modifier(ui::scrollTarget(static_cast<std::uint64_t>(i)))
                          .id(i));
  // The key of the scroll task, such as "2026-53-30". Another title, number of weeks or focus
  // makes a new key, while a new square size or callback leaves it as it was.
  const std::string ask =
      c.title + "-" + std::to_string(c.columns.size()) + "-" + std::to_string(c.focusedColumn());
  // A negative focus would become a huge number as an unsigned id, so it is held to the first
  // week.
  const auto focus = static_cast<std::uint64_t>(std::max(0, c.focusedColumn()));
  return ui::ScrollView(
             ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                        {monthRow(c, pitch),
                         MVCalendarCells{.columns = c.columns, .cell = cell, .onDay = c.onDay},
                         ui::HStack({.spacing = 0}, std::move(anchors))}),
             ui::Axis::horizontal)
      .frame(std::nullopt, kMonthRow + MVCalendarCells::kRows * pitch - MVCalendarCells::kGap)
      .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::hidden))
      .modifier(ui::scrollPosition(position))
      .modifier(ui::task(ask, [position, focus](ui::TaskToken) {
        position->scrollTo(focus, ui::UnitPoint::trailing());
      }));
}

ui::View gridRow(const MVYearCalendar& c, double cell, std::shared_ptr<ui::ScrollPosition> position,
                 std::optional<ui::State<double>> fit) {
  ui::View row = ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 0},
                            {weekdayColumn(c, cell), weeks(c, cell, std::move(position))})
                     .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                     .accessibilityLabel(c.description);
  if (!fit) return row;
  // As a background, the reader gets the row's size without taking part in its layout. The phone
  // passes no `fit` and returns above, so its squares stay at 13.
  return row.background(
      ui::GeometryReader([fit = *fit, n = c.columns.size()](const ui::GeometryProxy& g) {
        if (n > 0) {
          const double next = MVYearCalendar::fitCell(g.size.width, n);
          // Storing only a changed size ends the loop: the build that follows measures the same
          // width, gets the same size and writes nothing.
          if (next != fit.get()) fit.set(next);
        }
        return ui::EmptyView();
      }));
}

}  // namespace

int MVYearCalendar::focusedColumn() const {
  if (focus) return *focus;
  return columns.empty() ? 0 : static_cast<int>(columns.size()) - 1;
}

std::vector<MVCalendarMonth> MVYearCalendar::labelledMonths() const {
  std::vector<MVCalendarMonth> out;
  // Signed, so that with fewer than two columns `n - 2` goes below zero and drops each month; an
  // unsigned size would wrap to a huge bound.
  const long long n = static_cast<long long>(columns.size());
  for (const auto& m : months)
    if (m.column >= 0 && m.column < n - 2) out.push_back(m);
  return out;
}

double MVYearCalendar::fitCell(double width, std::size_t weeks) {
  if (weeks == 0 || !std::isfinite(width)) return kPhoneCell;
  // The floor is taken on the whole pitch before the gap of 3 comes off, so the weeks never need
  // more than the width unless the lower bound applies. For 1060 and 53 weeks, 1038 / 53 is cut to
  // 19, which gives squares of 16 and 53 × 19 = 1007 points.
  const double fit = std::floor((width - kWeekdayWidth) / static_cast<double>(weeks)) - 3;
  return std::clamp(fit, kPhoneCell, kWidestCell);
}

ui::View MVYearCalendar::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kFit{"calendar-fit"};
  static constexpr ui::ModelKey<ui::ScrollPosition> kPosition{"calendar-position"};
  auto fit = ctx.state(kFit, kPhoneCell);
  auto position = ctx.model(kPosition, [] { return std::make_shared<ui::ScrollPosition>(); });
  if (ctx.environment().get<mvLayout>() == MVLayout::phone)
    return MVMeCard{.padding = 16,
                    .spacing = 12,
                    .content = {heading(*this), gridRow(*this, kPhoneCell, position, std::nullopt),
                                legend(*this)}};
  ui::View header =
      ui::HStack({.spacing = 16}, {heading(*this), ui::Spacer(0), legend(*this).fixedSize()});
  // The horizontal padding of 22 on each side lies outside the measured row, so `fitCell` receives
  // the width that is left after it.
  return mvWideSurface(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
                 {header, gridRow(*this, fit.get(), position, fit)})
          .padding(ui::Edges::horizontal(), 22)
          .padding(ui::Edges::only(ui::Edge::top), 18)
          .padding(ui::Edges::only(ui::Edge::bottom), 20)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
      20);
}

}  // namespace MarvaneProfile
