/*
 * Draws a running operation as a column of rows and keeps the times that its pacing needs. On each
 * build, body notes changed step states in a model kept with the view, then hands the recorded
 * times to a timeline whose frames make a fresh plan and draw the column from it. A tap on the
 * lead stores a skip time and asks for a new build, since the frame closure holds the skip by
 * value. Once the plan has settled the timeline pauses, and a change of states starts it again.
 */
#include "agent/kit/sheets/ticking_sheet.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/kit/sheets/sheet_scaffolding.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

ui::View MVTickMark() {
  return ui::Symbol("checkmark")
      .font(mvSystemFont(16, ui::FontWeight::black))
      .foregroundStyle(ui::Color::white())
      .frame(34, 34)
      .background(ui::fill(ui::Circle(), MVColor::leaf))
      .accessibilityIdentifier("tick-mark")
      .accessibilityHidden();
}

// The two prefixes keep a row whose id is "0" apart from position 0. Rows with equal ids would
// share one time, so ids need to be distinct within a list.
std::string MVTickRecord::keyOf(const std::vector<MVTickRow>& rows, std::size_t i) {
  return i < rows.size() ? "row:" + rows[i].id : "at:" + std::to_string(i);
}

// A step is in at most one of the two maps. Reported on at 500 and again at 900 it keeps 500; set
// back to working and then on at 1200, it gets 1200. Keys that the call doesn't reach are left
// alone, so a step that drops out of the list and returns still has its time.
void MVTickRecord::record(const std::vector<MVTickRow>& rows,
                          const std::vector<MVTickState>& states, MVMillis now) {
  for (std::size_t i = 0; i < states.size(); ++i) {
    const std::string key = keyOf(rows, i);
    switch (states[i]) {
      case MVTickState::on:
        done_.try_emplace(key, now);
        failed_.erase(key);
        break;
      case MVTickState::failed:
        failed_.try_emplace(key, now);
        done_.erase(key);
        break;
      case MVTickState::working:
        done_.erase(key);
        failed_.erase(key);
        break;
    }
  }
}

namespace {

// Lays the times out in the current order of rows, leaving an empty entry for a step without one.
// The key function comes in as a pointer because keyOf is private to MVTickRecord and can't be
// named here.
MVMoments momentsOf(const std::map<std::string, MVMillis>& times,
                    const std::vector<MVTickRow>& rows, std::size_t count,
                    std::string (*key)(const std::vector<MVTickRow>&, std::size_t)) {
  MVMoments out(count);
  for (std::size_t i = 0; i < count; ++i)
    if (auto it = times.find(key(rows, i)); it != times.end()) out[i] = it->second;
  return out;
}

// The sheet's view-local record: the times by row, the skip, and whether a failure was seen.
class TickState final : public ui::Observable {
 public:
  MVTickRecord record;
  // Stays at noSkip until the first tap on the lead; reduce motion overrides it in body without
  // changing it.
  MVMillis skipAt = MVTickTimes::noSkip;
  // Nothing sets this back, so the error feedback plays for the first failure only.
  bool seenFail = false;
  bool settled = false;
  // Tells the first build apart: it must record even if states is empty, and it does so at time 0.
  bool recorded = false;
  std::vector<MVTickState> lastStates;

  void changed() { notifyChanged(); }
};

// Converts seconds to whole milliseconds, cutting toward zero: 1.2345 s after opening gives 1234.
// A time that isn't finite counts as the opening itself, because casting it to an integer would be
// undefined.
MVMillis elapsedMillis(double opened, double now) {
  const double ms = (now - opened) * 1000;
  if (!std::isfinite(ms)) return 0;
  return static_cast<MVMillis>(std::trunc(ms));
}

}  // namespace

MVMoments MVTickRecord::doneAt(const std::vector<MVTickRow>& rows, std::size_t count) const {
  return momentsOf(done_, rows, count, &MVTickRecord::keyOf);
}
MVMoments MVTickRecord::failAt(const std::vector<MVTickRow>& rows, std::size_t count) const {
  return momentsOf(failed_, rows, count, &MVTickRecord::keyOf);
}

ui::SensoryFeedback tickFeedback(int now, std::size_t rows) {
  if (now >= 0 && static_cast<std::size_t>(now) == rows) return ui::HapticFeedback::success;
  // The first tick gives 0.6 and the fifth 1.0, where the cap begins to hold.
  return ui::SensoryFeedback::impact(ui::HapticFeedback::impactLight,
                                     std::min(1.0, now * 0.1 + 0.5));
}

ui::View MVTickingSheet::column(MVMillis t, const MVTickPlan& plan, bool still,
                                std::function<void()> onSkip) const {
  // Calling an empty std::function would throw, so a sheet without a lead gets an empty view
  // instead.
  auto leadFor = [this](MVTickPhase p) { return lead ? lead(p) : ui::EmptyView(); };
  // The heads: the working head fading at the phase moment, the phase head entering then.
  ui::View workingLead =
      ui::Button(leadFor(MVTickPhase::working).contentShape(ui::Rectangle()), std::move(onSkip))
          .buttonStyle(sheets::plainPress)
          .accessibilityElement()
          .accessibilityLabel(words.skip)
          .accessibilityAddTraits(ui::AccessibilityTrait::button)
          .accessibilityIdentifier("skip");
  std::vector<ui::View> heads{
      ui::View(MVSheetHead{working.title, working.line, std::nullopt, MVColor::text3, workingLead})
          .opacity(plan.workingHeadOpacity(t))
          .accessibilityIdentifier("working-head")};
  // The phase head joins the stack as soon as the plan knows its moment, which may lie ahead;
  // until then its effect time is negative and ActIn keeps it invisible. It lies over the working
  // head, so one fades out where the other comes in.
  if (auto moment = plan.phaseMoment()) {
    const bool ok = !plan.failed;
    const MVTickHead& h = ok ? done : failed;
    heads.push_back(ActIn(ui::View(MVSheetHead{
                              h.title, h.line, h.eyebrow, ok ? MVColor::leafInk : MVColor::coralInk,
                              leadFor(ok ? MVTickPhase::done : MVTickPhase::failed)}),
                          t - *moment, still)
                        .accessibilityIdentifier("phase-head"));
  }

  std::vector<ui::View> list;
  // Each row is built on every frame, even one that hasn't entered: its effect time is then
  // negative and ActIn gives it opacity 0.
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const MVTickRowState state = plan.rowState(j, t);
    ui::View trailing;
    if (state == MVTickRowState::failed) {
      trailing = ui::Button(ui::Text(words.fix), onFix)
                     .buttonStyle(mv(MVButtonVariant::danger, MVButtonStyle::Size::small, false));
    } else if (state == MVTickRowState::ticked) {
      // Reading the tick is valid because rowState answers ticked only for a row whose tick moment
      // exists and has passed.
      trailing = ActDone(MVTickMark(), t - *plan.tick[j], still)
                     .accessibilityElement()
                     .accessibilityLabel(words.on);
    } else {
      // A hidden row takes this branch too, with its indicator transparent and still.
      const bool entered = state != MVTickRowState::hidden;
      trailing = busy.frame(34, 34)
                     .offset(0, tickBob(t, {.entered = entered, .reduceMotion = still}))
                     .opacity(entered ? 1 : 0)
                     .accessibilityElement()
                     .accessibilityLabel(words.working);
    }
    const MVTickRow& r = rows[j];
    list.push_back(ActIn(ui::View(MVRow{.icon = MVIconTile{r.glyph, r.hue, MVIconTile::Look::solid},
                                        .title = r.title,
                                        .subtitle = r.subtitle,
                                        .trailing = trailing}),
                         plan.rowEffectTime(j, t), still)
                       .accessibilityIdentifier("row-" + r.id)
                       .id(r.id));
    if (j + 1 < rows.size()) list.push_back(MVRowDivider());
  }

  const bool shown = plan.buttonShown(t);
  const std::function<void()> press = onButton;
  ui::View action = ActIn(ui::Button(ui::Text(plan.failed ? failedButton : button),
                                     [shown, press] {
                                       // The check on shown makes an early press do nothing even
                                       // if it arrives by a way other than hit testing. The
                                       // handler is copied beforehand so that the closure doesn't
                                       // depend on this sheet object.
                                       if (shown && press) press();
                                     })
                              .buttonStyle(MVButtonStyle::primary()),
                          plan.buttonEffectTime(t), still)
                        .allowsHitTesting(shown)
                        .accessibilityHidden(!shown)
                        .accessibilityIdentifier("sheet-button");
  return ui::VStack({.spacing = 16}, {ui::ZStack(std::move(heads)),
                                      ui::VStack({.spacing = 0}, std::move(list)), action});
}

ui::View MVTickingSheet::body(ui::Context& ctx) const {
  const ui::MotionClock* clock = ctx.clock();
  const double now = clock ? clock->now() : 0;
  static constexpr ui::StateKey<double> kOpened{"opened"};
  // The state keeps the time of the first build as the zero point for all later times; now is only
  // its initial value.
  const double opened = ctx.state(kOpened, now).get();
  static constexpr ui::ModelKey<TickState> kRecord{"record"};
  auto tick = ctx.model(kRecord, [] { return std::make_shared<TickState>(); });
  const bool still = ctx.environment().reduceMotion;

  // Steps already done or failed when the sheet opens count from 0; later changes from the
  // moment they are seen.
  if (!tick->recorded || tick->lastStates != states) {
    tick->record.record(rows, states, tick->recorded ? elapsedMillis(opened, now) : 0);
    tick->recorded = true;
    tick->lastStates = states;
    // New states may plan further rows or another ending, so the timeline has to run again.
    tick->settled = false;
  }
  const MVMoments doneAt = tick->record.doneAt(rows, states.size());
  const MVMoments failAt = tick->record.failAt(rows, states.size());
  // Reduce motion acts as a skip at 0: rows enter without the cadence and tick at the time their
  // step was done.
  const MVMillis skip = still ? 0 : tick->skipAt;
  const std::size_t rowCount = rows.size();
  // The frame closure runs after body has returned, so it takes its own copy of the sheet.
  const MVTickingSheet self = *this;

  auto onSkip = [tick, clock, opened] {
    // Only the first tap counts. A later one would move the skip forward and delay moments that
    // have already been shown.
    if (tick->skipAt != MVTickTimes::noSkip) return;
    tick->skipAt = elapsedMillis(opened, clock ? clock->now() : opened);
    tick->changed();
  };
  return ui::TimelineView(
      ui::TimelineSchedule::animation(tick->settled),
      [self, tick, doneAt, failAt, skip, still, opened, rowCount,
       onSkip](const ui::TimelineContext& frame) {
        const MVMillis t = elapsedMillis(opened, frame.date);
        const MVTickPlan plan = MVTickPlan::make(doneAt, failAt, skip);
        const int ticks = plan.ticksPassed(t);
        const bool failSeen = tick->seenFail || plan.failurePassed(t);
        tick->seenFail = failSeen;
        // The second test lets the change be announced once; without it every frame after settling
        // would ask for another build.
        if (plan.settled(t) && !tick->settled) {
          tick->settled = true;  // the timeline pauses from the next build on
          tick->changed();
        }
        return self.column(t, plan, still, onSkip)
            .modifier(ui::sensoryFeedback(ticks,
                                          [rowCount](const int&, const int& n) {
                                            return std::optional<ui::SensoryFeedback>(
                                                tickFeedback(n, rowCount));
                                          }))
            .modifier(
                ui::sensoryFeedback(ui::HapticFeedback::error, failSeen,
                                    [](const bool& was, const bool& is) { return !was && is; }));
      });
}

}  // namespace MarvaneDesign
