/*
 * Draws a month as a card with a title line, a row of weekday initials and a seven-column grid of
 * day cells. The grid is laid out by position: leadSlots(), slotCount() and rowCount() turn the
 * lead and the cells into rows of seven, and slot() maps each position back to a cell or to a
 * clear filler. monthCell() then picks the look, borrowing its colours from the path stones
 * through cellLook().
 */
#include "agent/screens/challenge_page/month_card.hpp"

#include <algorithm>
#include <climits>
#include <utility>

#include "agent/kit/challenge/parts/seed_glyph.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/stone_colors.hpp"
#include "agent/screens/challenge_page/path_stone.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kCellWidth = 36;
constexpr double kCellHeight = 34;
constexpr double kCellRadius = 10;
constexpr double kCellLip = 3;
constexpr double kCellSeed = 20;
constexpr int kWeekLength = 7;
constexpr int kLeadMost = kWeekLength - 1;

// The stone look a cell shares its colours with.
MVStoneLook cellLook(MVMonthCell::Kind kind) {
  switch (kind) {
    case MVMonthCell::Kind::clean:
      return MVStoneLook::clean;
    case MVMonthCell::Kind::best:
      return MVStoneLook::finishHeld;
    case MVMonthCell::Kind::seed:
      return MVStoneLook::seed;
    case MVMonthCell::Kind::missed:
      return MVStoneLook::missed;
    case MVMonthCell::Kind::today:
      return MVStoneLook::today;
    // An outside cell is drawn without stone colours and returns from monthCell() before this is
    // called.
    case MVMonthCell::Kind::outside:
    case MVMonthCell::Kind::ahead:
      break;
  }
  return MVStoneLook::ahead;
}

ui::View cellNumber(int day) {
  return ui::Text(std::to_string(day))
      .font(mvNumber(14, ui::TextStyle::footnote))
      .monospacedDigit();
}

ui::View todayGlow() {
  return ui::ZStack(
             ui::Alignment::topLeading(),
             {ui::fill(ui::RoundedRectangle(15.5), MVStoneColor::glow).frame(47, 48),
              ui::fill(ui::RoundedRectangle(13), MVColor::surface).frame(42, 43).offset(2.5, 2.5)})
      .offset(-5.5, -5.5);
}

ui::View finishFlag() {
  return ui::Symbol("flag")
      .font(mvSystemFont(8, ui::FontWeight::heavy))
      .foregroundStyle(MVStoneColor::goldInk)
      .frame(16, 16)
      .background(ui::fill(ui::RoundedRectangle(5), MVStoneColor::goldFace))
      .offset(6, -6);
}

ui::View monthCell(const MVMonthCell& cell) {
  if (cell.kind == MVMonthCell::Kind::outside)
    return cellNumber(cell.day)
        .foregroundStyle(MVColor::textFaint)
        .opacity(0.5)
        .frame(kCellWidth, kCellHeight);
  const MVStoneInks inks = stoneInks(cellLook(cell.kind));
  const ui::Shape shape = ui::RoundedRectangle(kCellRadius);
  ui::View content = cell.kind == MVMonthCell::Kind::seed
                         ? ui::View(MVSeedGlyph{.size = kCellSeed})
                         : cellNumber(cell.day).foregroundStyle(inks.ink);
  // The lip is drawn first, so only the 3 points below the face show; it hangs outside the cell's
  // frame, and the 9-point row spacing has to leave room for it.
  ui::View stone = ui::ZStack({ui::fill(shape, inks.lip).offset(0, kCellLip),
                               ui::fill(shape, inks.face), content})
                       .frame(kCellWidth, kCellHeight);
  if (cell.kind == MVMonthCell::Kind::today)
    stone = stone.background(todayGlow(), ui::Alignment::topLeading());
  // The flag shows only on a finish that is still ahead; once the day has another kind, that
  // kind's look stands alone.
  if (cell.kind == MVMonthCell::Kind::ahead && cell.finish)
    stone = stone.overlay(finishFlag(), ui::Alignment::topTrailing());
  return stone;
}

ui::View slot(const MVMonthCard& card, std::size_t position) {
  const std::size_t lead = static_cast<std::size_t>(card.leadSlots());
  ui::View shown = ui::View(ui::Color::clear()).frame(kCellWidth, kCellHeight);
  // The order of the tests matters: the subtraction is unsigned and would wrap for a position
  // before the lead. With a lead of 2 and 30 cells, position 2 shows the first cell and position
  // 32 is a filler.
  if (position >= lead && position - lead < card.cells.size()) {
    // Positions within the cells are 1-based for the caller's words.
    const std::size_t index = position - lead;
    const std::string words =
        card.label ? card.label(static_cast<int>(std::min<std::size_t>(index + 1, INT_MAX)))
                   : std::string();
    shown = monthCell(card.cells[index])
                .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                .accessibilityLabel(words);
  }
  // Fillers stretch just as cells do, so the seven columns stay equally wide in a partly filled
  // week.
  return shown.frame({.maxWidth = ui::infinity});
}

ui::View dayGrid(const MVMonthCard& card) {
  std::vector<ui::View> rows;
  const std::size_t count = card.rowCount();
  rows.reserve(count);
  for (std::size_t row = 0; row < count; ++row) {
    std::vector<ui::View> slots;
    for (std::size_t column = 0; column < kWeekLength; ++column)
      slots.push_back(slot(card, row * kWeekLength + column));
    rows.push_back(ui::HStack({.spacing = 0}, std::move(slots)));
  }
  return ui::VStack({.spacing = 9}, std::move(rows));
}

ui::View titleLine(const MVMonthCard& card) {
  std::vector<ui::View> parts{
      ui::Text(card.title)
          .font(mvNumber(18, ui::TextStyle::headline))
          .monospacedDigit()
          .foregroundStyle(MVColor::text)
          .lineLimit(1)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
          .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  if (card.count)
    parts.push_back(ui::Text(*card.count)
                        .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                        .foregroundStyle(card.countTone)
                        .lineLimit(1));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8}, std::move(parts))
      .padding(ui::Edges::horizontal(), 2)
      .padding(ui::Edges::only(ui::Edge::bottom), 12);
}

ui::View weekdayRow(const MVMonthCard& card) {
  std::vector<ui::View> initials;
  for (const std::string& initial : card.weekdays)
    initials.push_back(ui::Text(initial)
                           .font(mvFont(MVFace::nunitoBlack, 11, ui::TextStyle::caption2))
                           .foregroundStyle(MVColor::text3)
                           .lineLimit(1)
                           .modifier(ui::minimumScaleFactor(0.5))
                           .frame({.maxWidth = ui::infinity}));
  return ui::HStack({.spacing = 0}, std::move(initials))
      .padding(ui::Edges::only(ui::Edge::bottom), 8)
      .accessibilityHidden();
}

}  // namespace

// A lead of 9 becomes 6, since seven empty slots would be a whole blank week, and -1 becomes 0,
// which keeps the casts to an unsigned size from wrapping.
int MVMonthCard::leadSlots() const { return std::clamp(lead, 0, kLeadMost); }

std::size_t MVMonthCard::slotCount() const {
  return static_cast<std::size_t>(leadSlots()) + cells.size();
}

// Rounds up to whole weeks: 2 lead slots and 30 cells make 32, and (32 + 6) / 7 is 5 rows. No
// slots give no rows.
std::size_t MVMonthCard::rowCount() const { return (slotCount() + kWeekLength - 1) / kWeekLength; }

ui::View MVMonthCard::body(ui::Context&) const {
  return MVCard{
      .look = MVCard::Look::standard,
      .radius = 24,
      .padding = 14,
      .content = ui::VStack({.spacing = 0}, {titleLine(*this), weekdayRow(*this), dayGrid(*this)})
                     .padding(ui::Edges::only(ui::Edge::bottom), 2)};
}

}  // namespace MarvaneChallengePage
