/*
 * Draws one month as a card of three stacked parts: a header, a row of weekday labels and a grid
 * of days. The card holds no state; the arrows only call the functions it was given, and the
 * caller passes in the next month. The grid arithmetic lives in EndedMonthGrid, which says for
 * each cell which day it shows, if any. The look of that day then decides between a stone and a
 * plain number.
 */
#include "agent/screens/challenge_cards/ended_month_card.hpp"

#include <utility>

#include "agent/kit/challenge/parts/seed_glyph.hpp"
#include "agent/kit/challenge/parts/tint_icon_button.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/challenge_cards/ended_month_grid.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kMonthColumnSpacing = 6;
constexpr double kMonthRowSpacing = 7;
// The cell height is the stone's 32 points plus its 3 point lip, so the lip never reaches into the
// row below. Change the three together.
constexpr double kMonthCellHeight = 35;
constexpr double kMonthStoneHeight = 32;
constexpr double kMonthStoneRadius = 10;
constexpr double kMonthStoneLip = 3;
// Must equal the week length in ended_month_grid.cpp, which counts the rows that monthGrid fills.
constexpr int kMonthWeek = 7;

ui::View monthTitle(const MVEndedMonthCard& c) {
  return ui::Text(c.title)
      .font(mvFont(MVFace::fredokaSemiBold, 18, ui::TextStyle::headline))
      .monospacedDigit()
      .foregroundStyle(MVColor::text)
      .lineLimit(1)
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

std::optional<ui::View> monthCount(const MVEndedMonthCard& c) {
  if (!c.count) return std::nullopt;
  return ui::Text(*c.count)
      .font(mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::footnote))
      .foregroundStyle(c.countTone)
      .lineLimit(1);
}

// An empty function shows the arrow disabled. The button is still given a function that does
// nothing, since calling an empty std::function throws.
ui::View monthArrow(const std::string& symbol, const std::string& label,
                    const std::function<void()>& action) {
  return MVTintIconButton{.systemName = symbol,
                          .label = label,
                          .ink = MVColor::text2,
                          .tint = MVColor::well,
                          .enabled = static_cast<bool>(action),
                          .action = action ? action : [] {}};
}

ui::View monthHeader(const MVEndedMonthCard& c) {
  // Without arrows the title takes the free width and the count stands at the end of the same row.
  // With arrows the count moves under the title, between them.
  if (!c.nav) {
    std::vector<ui::View> row{
        monthTitle(c).frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})};
    // The count keeps its full width, so a long title is what gets shortened.
    if (auto count = monthCount(c)) row.push_back(count->fixedSize());
    return ui::HStack({.spacing = 8}, std::move(row));
  }
  std::vector<ui::View> middle{monthTitle(c)};
  if (auto count = monthCount(c)) middle.push_back(std::move(*count));
  return ui::HStack(
      {.spacing = 0},
      {monthArrow("arrow.left", c.nav->previousLabel, c.nav->onPrevious),
       ui::VStack({.spacing = 0}, std::move(middle)).frame({.maxWidth = ui::infinity}),
       monthArrow("arrow.right", c.nav->nextLabel, c.nav->onNext)});
}

// The labels share the width equally, with the same spacing as the grid's cells, so seven of them
// stand over the seven columns. The bottom padding equals the grid's row spacing, which sets the
// first row of days as far from the labels as the rows are from each other.
ui::View weekdayRow(const MVEndedMonthCard& c) {
  std::vector<ui::View> labels;
  for (std::size_t i = 0; i < c.weekdays.size(); ++i)
    labels.push_back(ui::Text(c.weekdays[i])
                         .font(mvFont(MVFace::nunitoBlack, 11, ui::TextStyle::caption2))
                         .foregroundStyle(MVColor::text3)
                         .lineLimit(1)
                         .modifier(ui::minimumScaleFactor(0.5))
                         .frame({.maxWidth = ui::infinity})
                         .id(i));
  return ui::HStack({.spacing = kMonthColumnSpacing}, std::move(labels))
      .padding(ui::Edges::only(ui::Edge::bottom), kMonthRowSpacing)
      .accessibilityHidden();
}

// A stone is a single accessibility element labelled with the day's description, so a seed day,
// which shows no number, can still be told apart by its reading.
ui::View dayStone(const MVEndedDay& day, const MVEndedStoneColors& colors) {
  const ui::Shape stone = ui::RoundedRectangle(kMonthStoneRadius);
  // The glyph replaces the number on a seed day, so the ink colour goes unused there.
  ui::View front = day.look == MVEndedLook::seed
                       ? ui::View(MVSeedGlyph{.size = 16})
                       : ui::Text(day.number)
                             .font(mvFont(MVFace::fredokaSemiBold, 14, ui::TextStyle::footnote))
                             .monospacedDigit()
                             .foregroundStyle(colors.ink)
                             .lineLimit(1);
  // Painted back to front: lip, face, then number or glyph. The frame counts the face only; the
  // lip hangs 3 points below it, into the room dayCell leaves.
  return ui::ZStack({ui::fill(stone, colors.lip).offset(0, kMonthStoneLip),
                     ui::fill(stone, colors.fill), front})
      .frame({.maxWidth = ui::infinity,
              .minHeight = kMonthStoneHeight,
              .maxHeight = kMonthStoneHeight})
      .accessibilityElement()
      .accessibilityLabel(day.description);
}

// A cell without a day still gets its full frame, which keeps the columns of the first and last
// rows in line.
ui::View dayCell(const MVEndedMonthCard& c, const EndedMonthGrid& grid, std::size_t cell) {
  ui::View content = ui::EmptyView();
  // The index is within c.days because the grid was built from that vector's size.
  if (const auto at = grid.day(cell)) {
    const MVEndedDay& day = c.days[*at];
    if (const auto colors = endedStoneColors(day.look))
      content = dayStone(day, *colors);
    else
      content = ui::Text(day.number)
                    .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                    .foregroundStyle(MVChallengeInk::quietText)
                    .frame({.maxWidth = ui::infinity,
                            .minHeight = kMonthStoneHeight,
                            .maxHeight = kMonthStoneHeight})
                    .accessibilityElement()
                    .accessibilityLabel(day.description);
  }
  // Top alignment puts the spare 3 points under the content, where the lip is drawn.
  return content
      .frame({.maxWidth = ui::infinity,
              .minHeight = kMonthCellHeight,
              .maxHeight = kMonthCellHeight,
              .alignment = ui::Alignment::top()})
      .id(cell);
}

ui::View monthGrid(const MVEndedMonthCard& c) {
  const EndedMonthGrid grid = endedMonthGrid(c.lead, c.days.size());
  std::vector<ui::View> rows;
  for (std::size_t r = 0; r < grid.rows; ++r) {
    std::vector<ui::View> cells;
    // Cells are numbered along the rows: row 1, column 2 is cell 9, which shows days[6] when the
    // lead is 3.
    for (std::size_t col = 0; col < kMonthWeek; ++col)
      cells.push_back(dayCell(c, grid, kMonthWeek * r + col));
    rows.push_back(ui::HStack({.spacing = kMonthColumnSpacing}, std::move(cells)).id(r));
  }
  return ui::VStack({.spacing = kMonthRowSpacing}, std::move(rows));
}

}  // namespace

// The stack has no spacing of its own; the gaps are the 10 points under the header and the padding
// inside weekdayRow.
ui::View MVEndedMonthCard::body(ui::Context&) const {
  return MVCard{.look = MVCard::Look::standard,
                .radius = 24,
                .padding = 14,
                .content = ui::VStack({.spacing = 0}, {monthHeader(*this).padding(
                                                           ui::Edges::only(ui::Edge::bottom), 10),
                                                       weekdayRow(*this), monthGrid(*this)})};
}

}  // namespace MarvaneChallengeCards
