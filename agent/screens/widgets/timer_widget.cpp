/*
 * Builds the timer's rectangular face from the model, the look and the words. The body first asks
 * whether a takeover is set: if so, a title and an optional line fill the face; if not, the day
 * count goes at the left, with the clock at the right when the streak's start is known. The
 * helpers read optional values without testing them, so the body's checks must come before the
 * calls. The finished face is one accessibility element with a single spoken label, which keeps
 * the ticking clock out of it.
 */
#include "agent/screens/widgets/timer_widget.hpp"

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/screens/widgets/live_clock.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;
using MarvaneCore::WidgetLook;
using MarvaneCore::WidgetTakeover;

namespace {

constexpr double kTimerTitle = 18;
constexpr double kTimerTitleShrink = 0.8;
constexpr double kTimerLine = 12;
constexpr double kTimerSoft = 0.8;
constexpr double kTimerDays = 20;
// The shrink factors set the smallest size a text may take to fit: 20 * 0.7 = 14 points for the
// days.
constexpr double kTimerDaysShrink = 0.7;
constexpr double kTimerLineShrink = 0.85;
constexpr double kTimerClock = 18;
constexpr double kTimerClockWidth = 84;
constexpr double kTimerSince = 11;

ui::View timerLine(const std::string& text, int lines) {
  return ui::Text(text)
      .font(mvSystemFont(kTimerLine, ui::FontWeight::semibold))
      .lineLimit(lines)
      .opacity(kTimerSoft);
}

// Needs a takeover in the model, since the switch reads it directly. For a lost power the two
// looks share the count line and differ in the title.
ui::View timerTakeover(const MVTimerWidget& face, const std::string& language) {
  const bool discreet = face.look == WidgetLook::discreet;
  const auto& w = face.words;
  std::string title, line;
  switch (*face.model.takeover) {
    case WidgetTakeover::out:
      title = w.openToStart();
      break;
    case WidgetTakeover::off:
      title = discreet ? w.off() : w.emberOff();
      line = discreet ? w.tapToTurnOn() : w.startsWhenOn();
      break;
    case WidgetTakeover::lost:
      title = discreet ? w.tapToFix() : w.lostPower();
      line = w.stillCounting(face.model.day);
      break;
  }
  std::vector<ui::View> rows{ui::Text(title)
                                 .font(internal::fixedDisplayFont(language, kTimerTitle))
                                 .lineLimit(2)
                                 .modifier(ui::minimumScaleFactor(kTimerTitleShrink))};
  // An open takeover leaves the line empty, and skipping it avoids a blank second row with its
  // spacing.
  if (!line.empty()) rows.push_back(timerLine(line, 2));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                    std::move(rows));
}

ui::View timerCount(const MVTimerWidget& face, const std::string& language) {
  const auto& m = face.model;
  const bool discreet = face.look == WidgetLook::discreet;
  // The discreet clock column has no "since" text, so it appears here in place of the model's
  // line. With no start date the discreet look falls back to that line.
  ui::View under = discreet && m.streakStart
                       ? timerLine(face.words.since(*m.streakStart), 1)
                       : timerLine(face.words.line(m.line), 2)
                             .modifier(ui::minimumScaleFactor(kTimerLineShrink));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1},
                    {ui::Text(face.words.days(m.day))
                         .font(internal::fixedDisplayFont(language, kTimerDays))
                         .lineLimit(1)
                         .modifier(ui::minimumScaleFactor(kTimerDaysShrink)),
                     under});
}

ui::View timerClock(const MVTimerWidget& face) {
  const auto& m = face.model;
  // Moves the start on by whole 24-hour spans to reach the beginning of the current streak day.
  // For day 5 that is 432,000 seconds after the start, so the clock shows the time within the day
  // and not the whole streak. The start must be set.
  const platform::Date dayStart = m.streakStart->adding(86'400.0 * static_cast<double>(m.day));
  // The fixed width keeps the count at the left from shifting as the digits change.
  std::vector<ui::View> rows{ui::View(MVLiveClock{.from = dayStart, .locale = face.locale})
                                 .font(mvSystemFont(kTimerClock, ui::FontWeight::semibold))
                                 .multilineTextAlignment(ui::TextAlignment::trailing)
                                 .frame(kTimerClockWidth, std::nullopt, ui::Alignment::trailing())};
  if (face.look == WidgetLook::scene)
    rows.push_back(ui::Text(face.words.since(*m.streakStart))
                       .font(mvSystemFont(kTimerSince, ui::FontWeight::semibold))
                       .lineLimit(1)
                       .opacity(kTimerSoft));
  return ui::VStack({.alignment = ui::HorizontalAlignment::trailing(), .spacing = 1},
                    std::move(rows));
}

}  // namespace

ui::View MVTimerWidget::body(ui::Context& ctx) const {
  const auto& language = ctx.environment().get<appLanguage>();
  ui::View content = ui::EmptyView();
  if (model.takeover) {
    content = timerTakeover(*this, language);
  } else {
    std::vector<ui::View> row{timerCount(*this, language), ui::Spacer(0)};
    if (model.streakStart) row.push_back(timerClock(*this));
    content =
        ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6}, std::move(row));
  }
  return content
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(look == WidgetLook::discreet ? words.shortSpoken(model)
                                                       : words.spoken(model));
}

}  // namespace MarvaneWidgets
