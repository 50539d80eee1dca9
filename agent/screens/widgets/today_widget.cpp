/*
 * Draws the today card: a mascot placed by the scene's measurements and, beside it, a column of
 * text. The body waits for the real size, then stacks the mascot and the column that todayColumn
 * builds. That column is either the day row, clock row and progress band, or a takeover's title
 * with its explanation and button-like chip. A sleep line is shown in the clock row, and bandLine
 * then works out a streak line for the band, so the two rows do not repeat each other. The scenery
 * comes separately from background().
 */
#include "agent/screens/widgets/today_widget.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/widget_colors.hpp"
#include "agent/screens/widgets/internal/placed_ember.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/screens/widgets/live_clock.hpp"
#include "agent/screens/widgets/scene_card.hpp"
#include "agent/screens/widgets/widget_band.hpp"
#include "agent/screens/widgets/widget_chip.hpp"
#include "agent/screens/widgets/widget_sub.hpp"
#include "agent/screens/widgets/widget_title.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;
using MarvaneCore::WidgetTakeover;
namespace WL = MarvaneCore::WidgetLine;

namespace {

// The column starts this far across the card, leaving the left part to the mascot: on a 320-point
// width the text begins at 120.
constexpr double kTodayColumnShare = 0.375;
constexpr double kTodayTop = 13;
constexpr double kTodayTrailing = 12;
constexpr double kTodayBottom = 9;
constexpr double kTodayTitleSize = 21;
constexpr double kTodayTitleWidth = 190;
constexpr double kTodaySubSize = 13;
constexpr int kTodaySubLines = 3;
constexpr double kTodayChipHeight = 34;
constexpr double kTodayChipSize = 15;
constexpr double kTodayNumber = 40;
constexpr double kTodayDayWord = 16;
constexpr double kTodayRowGap = 5;
constexpr double kTodayStrictHeight = 28;
constexpr double kTodayStrictSize = 13;
constexpr double kTodayStrictDrop = 10;
constexpr double kTodayClockGap = 7;
constexpr double kTodayMoon = 13;
constexpr double kTodayClockLine = 12;
constexpr double kTodayClock = 15;
constexpr double kTodayClockWidth = 70;
constexpr double kTodayBandHeight = 32;
constexpr double kTodayBandText = 12;

using MVSkyArt::ink;
using MVSkyArt::soft;

ui::View todayChip(const std::string& text, MVWidgetChip::Tone tone) {
  return MVWidgetChip{
      .text = text, .tone = tone, .height = kTodayChipHeight, .size = kTodayChipSize};
}

ui::View todayTitle(const std::string& text, ui::Color color) {
  return MVWidgetTitle{
      .text = text, .size = kTodayTitleSize, .color = color, .maxWidth = kTodayTitleWidth};
}

ui::View todaySub(const std::string& text, MarvaneCore::SkySlot sky) {
  return MVWidgetSub{
      .text = text, .color = soft(sky), .size = kTodaySubSize, .lines = kTodaySubLines};
}

ui::View todayDayRow(const MVTodayWidget& face, const std::string& language) {
  const auto& m = face.model;
  std::vector<ui::View> row{ui::Text(std::to_string(m.day))
                                .font(internal::fixedDisplayFont(language, kTodayNumber))
                                .foregroundStyle(ink(m.sky))
                                .lineLimit(1),
                            ui::Text(face.words.dayWord(m.day))
                                .font(mvSystemFont(kTodayDayWord, ui::FontWeight::medium))
                                .foregroundStyle(ink(m.sky))
                                .padding(ui::Edges::only(ui::Edge::bottom), 4),
                            ui::Spacer(4)};
  if (m.strict)
    row.push_back(ui::View(MVWidgetChip{.text = face.words.strict(),
                                        .tone = MVWidgetChip::Tone::night,
                                        .height = kTodayStrictHeight,
                                        .size = kTodayStrictSize})
                      .alignmentGuide(ui::VerticalAlignment::lastTextBaseline(),
                                      [](const ui::ViewDimensions& d) {
                                        // A chip has its own idea of a baseline, so this sets one
                                        // by hand, 10 points above its foot. At a height of 28 the
                                        // guide lies 18 points down, and the chip hangs 10 points
                                        // below the number's baseline.
                                        return d.height() - kTodayStrictDrop;
                                      }));
  return ui::HStack(
      {.alignment = ui::VerticalAlignment::lastTextBaseline(), .spacing = kTodayRowGap},
      std::move(row));
}

ui::View todayClockRow(const MVTodayWidget& face) {
  const auto& m = face.model;
  ui::View row = ui::EmptyView();
  // Sleep takes the row even when the streak's start is known. With neither, the row stays empty
  // and the column keeps its order.
  if (const auto* sleep = std::get_if<WL::Sleep>(&m.line)) {
    row = ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kTodayClockGap},
                     {ui::Symbol("moon.fill")
                          .font(mvSystemFont(kTodayMoon))
                          .foregroundStyle(MVWidgetColor::moon),
                      ui::Text(face.words.sleepUntil(sleep->untilMinute))
                          .font(mvSystemFont(kTodayClockLine, ui::FontWeight::bold))
                          .foregroundStyle(soft(m.sky))
                          .lineLimit(1)});
  } else if (m.streakStart) {
    // Start of the current streak day, counted in 24-hour spans: on day 3 it lies 259,200 seconds
    // after the streak began.
    const platform::Date dayStart = m.streakStart->adding(86'400.0 * static_cast<double>(m.day));
    row = ui::HStack(
        {.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = kTodayClockGap},
        {ui::View(MVLiveClock{.from = dayStart, .locale = face.locale})
             .font(mvSystemFont(kTodayClock, ui::FontWeight::bold))
             .foregroundStyle(ink(m.sky))
             .frame(kTodayClockWidth, std::nullopt, ui::Alignment::leading()),
         ui::Text(face.words.since(*m.streakStart))
             .font(mvSystemFont(kTodayClockLine, ui::FontWeight::bold))
             .foregroundStyle(soft(m.sky))
             .lineLimit(1)});
  }
  return row.padding(ui::Edges::only(ui::Edge::top), 1);
}

ui::View todayBand(const MVTodayWidget& face) {
  const auto& m = face.model;
  // The line goes through bandLine and not straight from the model, or a sleep time would appear
  // here as well as in the clock row.
  return MVWidgetBand{.line = face.words.line(MVTodayWidget::bandLine(m)),
                      .sky = m.sky,
                      .progress = m.progress,
                      .next = m.next,
                      .height = kTodayBandHeight,
                      .textSize = kTodayBandText};
}

// Returns the rows from top to bottom. The zero-length spacer takes up the spare height, which
// pins what follows it, the band or a chip, to the foot of the card. The open takeover has nothing
// after its spacer.
std::vector<ui::View> todayColumn(const MVTodayWidget& face, const std::string& language) {
  const auto& m = face.model;
  const auto& w = face.words;
  if (!m.takeover)
    return {todayDayRow(face, language), todayClockRow(face), ui::Spacer(0), todayBand(face)};
  switch (*m.takeover) {
    case WidgetTakeover::out:
      return {todayTitle(w.openToStart(), ink(m.sky)), ui::Spacer(0)};
    case WidgetTakeover::off:
      return {todayTitle(w.emberOff(), ink(m.sky)), todaySub(w.daysStartWhenOn(), m.sky),
              ui::Spacer(0), todayChip(w.turnOn(), MVWidgetChip::Tone::grape)};
    // Leaves the switch for the return below it, so the function ends in a return whichever
    // takeover is set.
    case WidgetTakeover::lost:
      break;
  }
  return {todayTitle(w.lostPower(), MVSkyArt::alert(m.sky)), todaySub(w.accessOff(m.day), m.sky),
          ui::Spacer(0), todayChip(w.fixIt(), MVWidgetChip::Tone::coral)};
}

}  // namespace

// Passes a line through unchanged unless it is a sleep line. For sleep it rebuilds the streak
// line: the whole-year text when no stage is left, otherwise the days to the next one, never below
// 1. If that stage starts on day 14, day 9 gives 5 and day 13 gives 1; day 16 would give -2 and is
// raised to 1, which reads as "tomorrow" and not as a negative count.
MarvaneCore::WidgetLineValue MVTodayWidget::bandLine(const MarvaneCore::WidgetModel& model) {
  if (!std::holds_alternative<WL::Sleep>(model.line)) return model.line;
  if (!model.next) return WL::WholeYear{};
  const std::int64_t left = MarvaneCore::fromDay(*model.next) - model.day;
  return WL::Next{*model.next, left < 2 ? 1 : left};
}

// Uses the same scene spec as the body does for the mascot's box. Changing one without the other
// would move the mascot off its place in the scenery, as would giving the two different sizes.
ui::View MVTodayWidget::background() const {
  return MVSceneCard{.sky = model.sky, .grown = model.stage, .spec = MVSceneSpec::today};
}

ui::View MVTodayWidget::body(ui::Context& ctx) const {
  // The reader's closure may run after this call has returned, so it holds its own copies of the
  // face and the language. Capturing this or a reference to the environment's string could leave
  // it pointing at something gone.
  const MVTodayWidget face = *this;
  const std::string language = ctx.environment().get<appLanguage>();
  return ui::GeometryReader([face, language](const ui::GeometryProxy& g) {
           const double W = g.size.width, H = g.size.height;
           const ui::Rect box = MVSceneSpec::today(g.size).emberBox(g.size);
           // The mascot comes first and the column is drawn over it. Both are placed from the top
           // left corner, which is where the box's coordinates start.
           return ui::ZStack(
               ui::Alignment::topLeading(),
               {internal::placedEmber(face.model.ember, box),
                ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                           todayColumn(face, language))
                    .padding({.top = kTodayTop,
                              .leading = internal::nonNegative(kTodayColumnShare * W),
                              .bottom = kTodayBottom,
                              .trailing = kTodayTrailing})
                    .frame(W, H, ui::Alignment::topLeading())});
         })
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(words.spoken(model));
}

}  // namespace MarvaneWidgets
