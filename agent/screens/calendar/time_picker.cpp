/*
 * Builds the picker's rows from one minute of the day and turns each press or typed time back into
 * such a minute. Nothing is stored here: the cells capture the minute they were built with, work
 * out their result through the static helpers and hand it to onChange. The selection moves only
 * when the caller passes the new minute back in. The arithmetic expects a minute from 0 to 1439.
 */
#include "agent/screens/calendar/time_picker.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/ui/grids.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/time_field.hpp"

namespace MarvaneCalendar {

using namespace MarvaneDesign;

namespace {

constexpr double kPickerWidth = 300;

// The unbounded maximum width lets a cell fill the column or the share of the row it is given. The
// selected trait is added as well as the colour, so the choice can also be read by assistive
// technologies.
ui::View cell(const std::string& words, bool selected, std::function<void()> pick) {
  ui::View face =
      mvLineBox(ui::Text(words).lineLimit(1),
                MVLineBox::weighted(MVWeight::black, 14, std::nullopt, ui::TextStyle::subheadline))
          .foregroundStyle(selected ? MVColor::onBrand : MVColor::text)
          .frame({.maxWidth = ui::infinity, .minHeight = 32})
          .background(ui::fill(ui::RoundedRectangle(8), selected ? MVColor::brand : MVColor::sunk))
          .contentShape(ui::RoundedRectangle(8));
  ui::View button = ui::Button(std::move(face), std::move(pick))
                        .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
                        .accessibilityLabel(words);
  return selected ? button.accessibilityAddTraits(ui::AccessibilityTrait::selected) : button;
}

// A group of cells, read as one container with its own label.
ui::View cellGroup(ui::View cells, const std::string& label) {
  return cells.accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(label);
}

// A whole number written in the clock's digits, without padding.
std::string clockDigits(const platform::text::ClockStyle& clock, int n) {
  std::string words;
  // Each decimal digit is an index into the clock's own digits, so 12 becomes digits[1] followed
  // by digits[2]. n must not be negative, since a minus sign has no entry there.
  for (const char d : std::to_string(n)) words += clock.digits[static_cast<std::size_t>(d - '0')];
  return words;
}

ui::View heading(const MVWideTimePicker& p) {
  const int minute = p.minute;
  auto report = p.onChange;
  ui::Binding<ui::HourMinute> time(
      [minute] {
        return ui::HourMinute{minute / 60, minute % 60};
      },
      [minute, report](ui::HourMinute typed) {
        const int picked = typed.hour * 60 + typed.minute;
        // A write that leaves the time as it was is dropped, so moving through the field's parts
        // reports nothing. A typed 23:59 becomes 23 * 60 + 59 = 1439 and is reported if another
        // minute was shown.
        if (picked != minute && report) report(picked);
      });
  return ui::HStack(
      {.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 8},
      {mvText(ui::Text(p.words.title), MVTextStyle::caption).foregroundStyle(MVColor::text2),
       ui::Spacer(8), ui::TimeField(time, {.clock = p.clock, .label = p.words.title})});
}

// Noon is minute 720: 719 selects the AM cell and 720 the PM cell. Pressing the half already
// selected reports the same minute.
ui::View dayHalf(const MVWideTimePicker& p) {
  auto report = p.onChange;
  const int m = p.minute;
  return cellGroup(
      ui::HStack(
          {.spacing = 4},
          {cell(p.clock.am, m < 720, [report, m] { report(MVWideTimePicker::morning(m)); }),
           cell(p.clock.pm, m >= 720, [report, m] { report(MVWideTimePicker::afternoon(m)); })})
          .padding(3)
          .background(ui::fill(ui::RoundedRectangle(10), MVColor::sunk)),
      p.words.period);
}

ui::View hourGrid(const MVWideTimePicker& p) {
  std::vector<ui::View> cells;
  auto report = p.onChange;
  const int m = p.minute;
  for (const int h : MVWideTimePicker::hours(m, p.clock.twelveHour)) {
    // Only the label is folded to twelve hours: 0 and 12 both show 12, and 13 shows 1. The cell
    // still compares and reports h from 0 to 23, so the afternoon is not lost.
    const int shown = p.clock.twelveHour ? (h % 12 == 0 ? 12 : h % 12) : h;
    cells.push_back(cell(clockDigits(p.clock, shown), h == m / 60,
                         [report, m, h] { report(MVWideTimePicker::withHour(m, h)); }));
  }
  // Six columns put a 24-hour clock's hours in four rows and a 12-hour clock's in two.
  return cellGroup(ui::LayoutView(std::make_shared<ui::EqualColumnsGrid>(ui::EqualColumnsOptions{
                                      .columns = 6, .spacing = 6, .rowSpacing = 6}),
                                  std::move(cells)),
                   p.words.hour);
}

ui::View quarterHours(const MVWideTimePicker& p) {
  std::vector<ui::View> cells;
  auto report = p.onChange;
  const int m = p.minute;
  // A minute between the quarters selects none of them: 430 % 60 is 10.
  for (const int q : {0, 15, 30, 45})
    cells.push_back(cell(":" + p.clock.minute(q), m % 60 == q,
                         [report, m, q] { report(MVWideTimePicker::withMinutes(m, q)); }));
  return cellGroup(ui::HStack({.spacing = 6}, std::move(cells)), p.words.minutes);
}

}  // namespace

int MVWideTimePicker::withHour(int minute, int hour) { return hour * 60 + minute % 60; }
// The division drops the old minutes before the multiplication, so 1439 gives 23 * 60 = 1380 plus
// the value; the order of the two matters.
int MVWideTimePicker::withMinutes(int minute, int value) { return minute / 60 * 60 + value; }
int MVWideTimePicker::morning(int minute) { return minute % 720; }
// The remainder is taken first, so a minute already in the afternoon stays put: 825 gives 105 +
// 720 = 825.
int MVWideTimePicker::afternoon(int minute) { return minute % 720 + 720; }

std::vector<int> MVWideTimePicker::hours(int minute, bool twelveHour) {
  std::vector<int> out;
  const int first = twelveHour && minute >= 720 ? 12 : 0;
  const int count = twelveHour ? 12 : 24;
  for (int h = first; h < first + count; ++h) out.push_back(h);
  return out;
}

ui::View MVWideTimePicker::body(ui::Context&) const {
  std::vector<ui::View> rows{heading(*this)};
  if (clock.twelveHour) rows.push_back(dayHalf(*this));
  rows.push_back(hourGrid(*this));
  rows.push_back(quarterHours(*this));
  // Return is a shortcut on the Done button itself, so the key and a click run the same close.
  rows.push_back(
      ui::HStack({ui::Spacer(),
                  ui::Button(words.done, close)
                      .buttonStyle(mv(MVButtonVariant::primary, MVButtonStyle::Size::small, false))
                      .modifier(ui::keyboardShortcut({.key = "Return"}))}));
  // The padding lies inside the fixed width, which leaves the rows 300 - 28 = 272.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                    std::move(rows))
      .padding(14)
      .frame(kPickerWidth, std::nullopt);
}

}  // namespace MarvaneCalendar
