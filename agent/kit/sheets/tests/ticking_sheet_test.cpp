// The ticking sheet on the manual clock: rows entering and ticking, the feedback of each tick
// (the last one success, the light impacts held at 1), skipping, failure, and recorded times
// that survive a change of the list of steps.

#include "agent/kit/sheets/ticking_sheet.hpp"

#include <gtest/gtest.h>

#include "agent/kit/sheets/tests/page.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using testing::topLeft;
using ui::Query;

// The ids s0, s1 and so on depend on the position alone, so going from three rows to four leaves
// the first three ids unchanged. The test that changes the list needs this to match finished steps
// to their times.
std::vector<MVTickRow> rowsOf(int n) {
  std::vector<MVTickRow> rows;
  for (int i = 0; i < n; ++i)
    rows.push_back({"s" + std::to_string(i), "shield.fill", MVIconTile::Hue::leaf,
                    "Step " + std::to_string(i), "Detail"});
  return rows;
}

// Holds the sheet's inputs as state and hands the state handles out through shared pointers, so
// that a test can change them from outside as an app would. The optionals are empty until body has
// run once. The button counter is a plain pointer and must outlive the harness.
struct Host {
  std::shared_ptr<std::optional<ui::State<std::vector<MVTickState>>>> states;
  std::shared_ptr<std::optional<ui::State<int>>> rowCount;
  int* buttons;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<std::vector<MVTickState>> kStates{"states"};
    auto s = ctx.state(kStates, {});
    static constexpr ui::StateKey<int> kRows{"rows"};
    auto n = ctx.state(kRows, 3);
    *states = s;
    *rowCount = n;
    // A local copy lets the button's closure capture the pointer itself. Naming the member there
    // would capture this, and the closure could outlive the Host it points to.
    int* b = buttons;
    return ui::View(
               MVTickingSheet{
                   .rows = rowsOf(n.get()),
                   .states = s.get(),
                   .working = {"Turning on", "One moment"},
                   .done = {"All set", "Protection is on", "DONE"},
                   .failed = {"Not yet", "One step needs you", "FAILED"},
                   .button = "Continue",
                   .failedButton = "Try again",
                   .words = {"Working", "Done", "Fix", "Skip"},
                   .onButton = [b] { ++*b; },
                   .onFix = {},
                   .lead = [](MVTickPhase) { return ui::View(ui::Color::black()).frame(60, 60); },
                   .busy = ui::View(ui::Color::black()).frame(20, 20)})
        .frame(380, std::nullopt);
  }
};

// GoogleTest builds a new object for each test, so the clock, the recorded haptics and the button
// count start afresh.
class TickingSheetTest : public ::testing::Test {
 protected:
  ui::testkit::Fixture f;
  int buttons = 0;
  std::shared_ptr<std::optional<ui::State<std::vector<MVTickState>>>> states =
      std::make_shared<std::optional<ui::State<std::vector<MVTickState>>>>();
  std::shared_ptr<std::optional<ui::State<int>>> rows =
      std::make_shared<std::optional<ui::State<int>>>();
  // The harness must be built first, because the state handle is filled by body. The first build
  // therefore sees three rows and an empty list of states; the wanted ones arrive with the update,
  // at the starting time of the clock.
  ui::Harness make(std::vector<MVTickState> initial, bool reduceMotion = false) {
    ui::Harness h(topLeft(Host{states, rows, &buttons}),
                  f.options({400, 700}, testing::scheme(ui::ColorScheme::light, reduceMotion)));
    (*states)->set(std::move(initial));
    h.update();
    return h;
  }
  // Takes a time on the clock, not a step, and advances by the difference. Calls in a test must
  // therefore go forward in time.
  void at(ui::Harness& h, double seconds) {
    f.clock.advance(seconds - f.clock.now());
    h.update();
  }
  std::size_t ticks(ui::Harness& h) { return h.count(Query::testId("tick-mark")); }
};

TEST_F(TickingSheetTest, OpenedWithEveryStepDoneThePacedSequencePlaysFromZero) {
  const auto on = MVTickState::on;
  ui::Harness h = make({on, on, on});
  // One millisecond before the first tick of the plan at 1150, then exactly on it, which pins both
  // sides of the boundary.
  at(h, 1.149);
  EXPECT_EQ(ticks(h), 0u);
  at(h, 1.15);
  EXPECT_EQ(ticks(h), 1u);
  // Stopping at each tick gives it a frame of its own, so the three pieces of feedback are
  // recorded in order.
  at(h, 2.05);
  at(h, 2.95);
  EXPECT_EQ(ticks(h), 3u);
  ASSERT_EQ(f.haptics.feedback.size(), 3u);
  EXPECT_EQ(f.haptics.feedback[0],
            ui::SensoryFeedback::impact(ui::HapticFeedback::impactLight, 0.6));
  EXPECT_EQ(f.haptics.feedback[1],
            ui::SensoryFeedback::impact(ui::HapticFeedback::impactLight, 0.7));
  EXPECT_EQ(f.haptics.feedback[2].feedback, ui::HapticFeedback::success);
  // The button takes no press before it has entered, at 3600.
  h.tap(Query::text("Continue"));
  EXPECT_EQ(buttons, 0);
  // The plan brings the button in at 3600 and settles at 4100. A press at 3.7 already counts
  // although the entrance is still running, and 4.2 is past the settling.
  at(h, 3.7);
  h.tap(Query::text("Continue"));
  EXPECT_EQ(buttons, 1);
  at(h, 4.2);
  EXPECT_FALSE(h.host().nextUpdateTime().has_value());  // settled: no more frames
}

// The sheet's first two ticks come at 0.6 and 0.7. Going on in steps of 0.1, the sixth would reach
// 1.1, so it is held at 1. The fixture is not needed here, but GoogleTest does not allow TEST and
// TEST_F in one suite.
TEST_F(TickingSheetTest, TheLightImpactNeverPassesOne) {
  for (int n : {1, 5, 6, 9, 20}) EXPECT_LE(tickFeedback(n, 30).intensity, 1.0) << n;
  EXPECT_DOUBLE_EQ(tickFeedback(6, 30).intensity, 1.0);
  // The last tick of the list is a success whatever its number.
  EXPECT_EQ(tickFeedback(3, 3).feedback, ui::HapticFeedback::success);
}

TEST_F(TickingSheetTest, ASkipTicksWhatIsDoneAtTheTapTime) {
  const auto on = MVTickState::on;
  ui::Harness h = make({on, on, on});
  // At half a second only the first row has entered and nothing has ticked; unskipped, the first
  // tick would come at 1.15.
  at(h, 0.5);
  h.tap(Query::testId("skip"));
  at(h, 0.51);
  EXPECT_EQ(ticks(h), 3u);
  // The end has moved to the skip as well, so the finished heading shows at once and not at 3.3.
  EXPECT_TRUE(h.find(Query::text("All set")).has_value());
}

TEST_F(TickingSheetTest, AFailureShowsTheFixButtonAndTheErrorOnce) {
  ui::Harness h = make({MVTickState::on, MVTickState::working, MVTickState::working});
  at(h, 0.2);
  (*states)->set({MVTickState::on, MVTickState::failed, MVTickState::working});
  // The clock still stands at 0.2, so that is the time recorded for the failure. It shows much
  // later, when the second row's turn comes: 1300 + 750 = 2050.
  h.update();
  at(h, 2.049);
  EXPECT_FALSE(h.find(Query::text("Fix")).has_value());
  at(h, 2.05);
  EXPECT_TRUE(h.find(Query::text("Fix")).has_value());
  // The failure state starts at 2.4 and its button follows at 2.7, so both have passed.
  at(h, 2.8);
  EXPECT_TRUE(h.find(Query::text("Try again")).has_value());
  // Several frames were drawn since the failure showed, and the error haptic must have been played
  // in just one of them.
  int errors = 0;
  for (auto p : f.haptics.played) errors += p == ui::HapticFeedback::error ? 1 : 0;
  EXPECT_EQ(errors, 1);
}

TEST_F(TickingSheetTest, ChangingTheListOfStepsKeepsTheTimesOfFinishedSteps) {
  const auto on = MVTickState::on, working = MVTickState::working;
  ui::Harness h = make({on, working, working});
  at(h, 1.2);
  EXPECT_EQ(ticks(h), 1u);
  // The count before the change. Comparing against it catches a repeated tick even when the number
  // of marks on screen stays at one.
  const std::size_t played = f.haptics.played.size();
  // A fourth step joins: the first step stays ticked and does not tick again.
  (*rows)->set(4);
  (*states)->set({on, working, working, working});
  // Rows and states were both set before this update, so the sheet gets two lists of the same
  // length.
  h.update();
  at(h, 1.3);
  EXPECT_EQ(ticks(h), 1u);
  EXPECT_EQ(f.haptics.played.size(), played);
}

// The steps are finished at the start, so the three marks are there after 10 milliseconds, without
// the paced wait until 1.15. This is the plan's skip at 0.
TEST_F(TickingSheetTest, UnderReduceMotionRowsTickWhenTheirStepsAreDone) {
  const auto on = MVTickState::on;
  ui::Harness h = make({on, on, on}, true);
  at(h, 0.01);
  EXPECT_EQ(ticks(h), 3u);
}

}  // namespace
}  // namespace MarvaneDesign
