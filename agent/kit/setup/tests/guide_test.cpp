// The guide card's head, lead and status, the steps' looks by mark, the waiting line and
// foot, the click list's ticking, and the step disc's drawings.

#include "agent/kit/setup/guide.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;
using Mark = MVWideStepMark;

// A solid block of known size gives the slots of a card or step something that can be found by
// identifier and measured.
ui::View brick(double w, double h, const char* id) {
  return ui::View(ui::Color::hex(0x00AA00)).frame(w, h).accessibilityIdentifier(id);
}

// The window is 340 wide, the number that the full-width and trailing-edge checks below compare
// against.
struct GuideTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::unique_ptr<ui::Harness> show(ui::View v, ui::EnvironmentValues env = {}) {
    auto h = std::make_unique<ui::Harness>(
        f.show(v, {.size = {340, 600}, .environment = std::move(env)}));
    h->update();
    return h;
  }
  // The lead is 100 by 100, larger than both the disc and the figure frame, so a card that took
  // its layout from the lead would push the title and steps away from the expected places. The
  // status is left unset.
  MVWideGuide card(MVWideGuide::LeadStyle style = MVWideGuide::LeadStyle::disc) {
    return MVWideGuide{.title = "Turn on the filter",
                       .leadStyle = style,
                       .lead = brick(100, 100, "lead"),
                       .steps = brick(40, 30, "steps"),
                       .footer = ui::EmptyView()};
  }
};

// The numbers come to 80 for the title's left edge, 44 for its middle and 82 for the top of the
// steps.
TEST_F(GuideTest, ABareCardShowsItsTitleAloneAndNoStatus) {
  auto h = show(card());
  const ui::Rect title = h->get(Query::text("Turn on the filter")).frame();
  // 20 padding, the 48 disc, 12 apart; the title alone is centred on the disc.
  EXPECT_DOUBLE_EQ(title.x, 20 + 48 + 12);
  EXPECT_DOUBLE_EQ(title.midY(), 20 + 24);
  EXPECT_EQ(h->get(Query::text("Turn on the filter")).font()->size, 20);
  EXPECT_TRUE(h->get(Query::label("Turn on the filter"))
                  .element()
                  .hasTrait(ui::AccessibilityTrait::header));
  // Steps 14 under the head row; nothing else follows but the empty footer.
  EXPECT_DOUBLE_EQ(h->get(Query::testId("steps")).frame().y, 20 + 48 + 14);
  // The title being the one text on the card shows that an unset status leaves no line behind, not
  // even an empty one.
  EXPECT_EQ(h->count(Query::kind("text")), 1u);
}

// The lead keeps its own 100 by 100 frame, so its size says nothing about the clipping. The room
// it takes shows in its neighbours: the steps start at 82 under the 48 disc and at 100 under the
// 66 high figure, whose width of 64 moves the title to 96.
TEST_F(GuideTest, TheLeadIsClippedToADiscOrFramedAsAFigure) {
  auto disc = show(card());
  EXPECT_EQ(disc->get(Query::testId("lead")).frame().size(), (ui::Size{100, 100}));
  EXPECT_EQ(disc->get(Query::testId("steps")).frame().y, 20 + 48 + 14);
  auto figure = show(card(MVWideGuide::LeadStyle::figure));
  EXPECT_EQ(figure->get(Query::testId("steps")).frame().y, 20 + 66 + 14);
  EXPECT_DOUBLE_EQ(figure->get(Query::text("Turn on the filter")).frame().x, 20 + 64 + 12);
}

TEST_F(GuideTest, TheStatusLineIsTintedByItsKindAndReadAsOneUpdatingElement) {
  auto g = card();
  g.status = MVWideGuideStatus::done("Seen by the system.");
  auto h = show(g);
  const auto& line = h->get(Query::label("Seen by the system.")).element();
  // The trait tells assistive technologies that the line's text can change while it is on screen.
  EXPECT_TRUE(line.hasTrait(ui::AccessibilityTrait::updatesFrequently));
  EXPECT_EQ(h->get(Query::text("Seen by the system.")).textColor()->hex(), "#3E3B4A");
  g.status = MVWideGuideStatus::waiting("Waiting.");
  auto waiting = show(g);
  EXPECT_EQ(waiting->count(Query::text("Seen by the system.")), 0u);
  EXPECT_EQ(waiting->count(Query::text("Waiting.")), 1u);
}

// The indent is measured from the step's side padding of 12, and the padding here is the one above
// the title row.
struct StepCase {
  Mark mark;
  bool detailShown;
  double detailIndent;
  bool actionsShown;
  double padding;
  const char* face;
  const char* ink;
};

// The marks fall into three groups. Current, working and denied are open, with detail and actions.
// Done folds both away and is padded less. Later and skipped keep the detail but not the actions,
// and indent it by 34, the 24 disc and the 10 gap, so that it lines up with the title at 46.
TEST_F(GuideTest, AStepLooksAndOpensByItsMark) {
  const StepCase cases[] = {
      {Mark::current, true, 0, true, 12, "Nunito-Black", "#5640C2"},
      {Mark::working, true, 0, true, 12, "Nunito-Black", "#5640C2"},
      {Mark::denied, true, 0, true, 12, "Nunito-Black", "#5640C2"},
      {Mark::done, false, 0, false, 10, "Nunito-Black", "#19171F"},
      {Mark::later, true, 34, false, 12, "Nunito-Bold", "#3E3B4A"},
      {Mark::skipped, true, 34, false, 12, "Nunito-Bold", "#3E3B4A"},
  };
  for (const auto& c : cases) {
    // The trace adds the mark's number to a failure inside the loop, where the line alone would
    // not tell which case broke.
    SCOPED_TRACE(static_cast<int>(c.mark));
    auto h = show(MVWideGuideStep{.number = 2,
                                  .title = "Open Settings",
                                  .detail = "Find the list of filters.",
                                  .mark = c.mark,
                                  .spoken = "Step two",
                                  .actions = brick(60, 20, "act")});
    const auto title = h->get(Query::text("Open Settings"));
    EXPECT_EQ(title.font()->face, c.face);
    EXPECT_EQ(title.textColor()->hex(), c.ink);
    EXPECT_DOUBLE_EQ(title.frame().x, 12 + 24 + 10);
    EXPECT_EQ(h->count(Query::text("Find the list of filters.")), c.detailShown ? 1u : 0u);
    if (c.detailShown) {
      EXPECT_DOUBLE_EQ(h->get(Query::text("Find the list of filters.")).frame().x,
                       12 + c.detailIndent);
    }
    EXPECT_EQ(h->count(Query::testId("act")), c.actionsShown ? 1u : 0u);
    // The element is labelled by the title and carries the spoken text as its value. Selected
    // stands for done here and not for the current step.
    const auto& element = h->get(Query::label("Open Settings")).element();
    EXPECT_EQ(element.value, "Step two");
    EXPECT_EQ(element.hasTrait(ui::AccessibilityTrait::selected), c.mark == Mark::done);
    // For a done step this gives 10 + 12 = 22, and 24 for the others.
    EXPECT_DOUBLE_EQ(title.frame().midY(), c.padding + 12);  // centred on the 24 disc
  }
}

TEST_F(GuideTest, ADoneStepIsPaddedTenAndAnActiveOneTwelve) {
  auto done =
      show(ui::View(MVWideGuideStep{
                        .number = 1, .title = "A", .mark = Mark::done, .actions = ui::EmptyView()})
               .accessibilityIdentifier("step"));
  EXPECT_DOUBLE_EQ(done->get(Query::testId("step")).frame().height, 10 + 24 + 10);
  // A done step may have no fill or some other one, just not the tint of an active step. The
  // presence check comes first because an empty fill has no colour to read.
  EXPECT_FALSE(done->get(Query::testId("step")).fillColor().has_value() &&
               done->get(Query::testId("step")).fillColor()->hex() == "#E7E1FD");
  auto current = show(
      ui::View(MVWideGuideStep{
                   .number = 1, .title = "A", .mark = Mark::current, .actions = ui::EmptyView()})
          .accessibilityIdentifier("step"));
  EXPECT_EQ(current->get(Query::testId("step")).fillColor()->hex(), "#E7E1FD");
  EXPECT_EQ(current->get(Query::testId("step")).frame().width, 340);
}

TEST_F(GuideTest, AMarkChangeAnimatesTheStepAndItsDisc) {
  const auto step = [](Mark m) {
    return ui::View(
        MVWideGuideStep{.number = 1, .title = "A", .mark = m, .actions = ui::EmptyView()});
  };
  // Both roots hold the same step with a different mark, so whatever animates afterwards comes
  // from the mark.
  auto h = show(step(Mark::current));
  h->host().setRoot(f.placed(step(Mark::done)));
  h->update();
  const auto animations = h->host().animations();
  // The springs are searched for among all running animations, so neither their order nor an extra
  // animation matters.
  const auto has = [&](const ui::Animation& a) {
    return std::find(animations.begin(), animations.end(), a) != animations.end();
  };
  EXPECT_TRUE(has(ui::Animation::spring(0.25, 1)));     // the step's tint and padding
  EXPECT_TRUE(has(ui::Animation::spring(0.42, 0.65)));  // the disc
  // The trait has its new value while the springs are still running, so what is spoken does not
  // wait for the drawing.
  EXPECT_EQ(h->get(Query::label("A")).element().hasTrait(ui::AccessibilityTrait::selected), true);
}

TEST_F(GuideTest, AFootWithoutANoteShowsTheBackLinkAtTheLeadingEdge) {
  int backs = 0;
  auto h = show(MVWideGuideFoot{.back = "Back", .onBack = [&] { ++backs; }});
  EXPECT_DOUBLE_EQ(h->get(Query::text("Back")).frame().x, 0);
  h->tap(Query::label("Back"));
  EXPECT_EQ(backs, 1);
  // With a note present, its text ends at the trailing edge of the 340 window.
  auto noted = show(MVWideGuideFoot{.back = "Back", .note = "Step 2 of 3", .onBack = [] {}});
  EXPECT_DOUBLE_EQ(noted->get(Query::text("Step 2 of 3")).frame().maxX(), 340);
}

TEST_F(GuideTest, AWaitingLineReadsAsOne) {
  auto h = show(MVWideGuideWaiting{.text = "Waiting for Safari…"});
  // The element has no children, so the line is met as a single stop by assistive technologies.
  EXPECT_EQ(h->get(Query::label("Waiting for Safari…")).element().children.size(), 0u);
  EXPECT_EQ(h->get(Query::text("Waiting for Safari…")).textColor()->hex(), "#565266");
}

struct ClicksTest : GuideTest {
  // The first click is written with bold marks and looked up below without them, so the queries
  // also depend on the marks being turned into styling.
  static ui::View list(MVWideGuidePhase phase) {
    return MVWideGuideClicks{.clicks = {"Open **Settings**", "Pick Filters", "Switch on"},
                             .phase = phase};
  }
  // The first two rows are enough to tell the current ink from the later one.
  std::vector<std::string> inks(ui::Harness& h) {
    return {h.get(Query::text("Open Settings")).textColor()->hex(),
            h.get(Query::text("Pick Filters")).textColor()->hex()};
  }
  // How many of the three discs show the checkmark.
  std::size_t ticks(ui::Harness& h) { return h.count(Query::kind("symbol")); }
  // The same clicks are shown again in a new phase, so the list sees a change. That differs from
  // making a list that is done from the start, which ticks at once.
  void rebuild(ui::Harness& h, MVWideGuidePhase p) {
    h.host().setRoot(f.placed(list(p)));
    h.update();
  }
};

// The change to done ticks nothing by itself. The rows then follow at 0.15, 0.30 and 0.45 seconds,
// one for each step of the clock.
TEST_F(ClicksTest, TheRowsTickOffOneByOneAndResetAtOnce) {
  auto h = show(list(MVWideGuidePhase::waiting));
  EXPECT_EQ(ticks(*h), 0u);
  EXPECT_EQ(inks(*h), (std::vector<std::string>{"#19171F", "#3E3B4A"}));
  rebuild(*h, MVWideGuidePhase::done);
  EXPECT_EQ(ticks(*h), 0u);
  const std::size_t expected[] = {1, 2, 3};
  for (std::size_t want : expected) {
    f.clock.advance(0.15);
    h->update();
    EXPECT_EQ(ticks(*h), want);
  }
  // Back to waiting halfway through a second run: reset at once, no tick after.
  rebuild(*h, MVWideGuidePhase::waiting);
  // All three ticks of the finished run go at once, with no time passing on the clock.
  EXPECT_EQ(ticks(*h), 0u);
  rebuild(*h, MVWideGuidePhase::done);
  f.clock.advance(0.15);
  h->update();
  rebuild(*h, MVWideGuidePhase::waiting);
  // One row had ticked before the reset, so the other two were due within another 0.30 seconds. A
  // full second goes past both and would reveal a tick left over from the cancelled run.
  f.clock.advance(1);
  h->update();
  EXPECT_EQ(ticks(*h), 0u);
}

TEST_F(ClicksTest, ReduceMotionOrAListMadeDoneTicksEverythingAtOnce) {
  ui::EnvironmentValues env;
  env.reduceMotion = true;
  auto h = show(list(MVWideGuidePhase::waiting), env);
  // The clock is not advanced before the count, so the three ticks must come with the change
  // itself.
  rebuild(*h, MVWideGuidePhase::done);
  EXPECT_EQ(ticks(*h), 3u);
  auto made = show(list(MVWideGuidePhase::done));
  EXPECT_EQ(ticks(*made), 3u);
  // A done list without rows has nothing to tick and must draw no text.
  auto empty = show(MVWideGuideClicks{.clicks = {}, .phase = MVWideGuidePhase::done});
  EXPECT_EQ(empty->count(Query::kind("text")), 0u);
}

// The second argument is how many rows have ticked, and a row is done when its index is below it:
// row 1 with 2 ticked. In the done phase a row still to tick is later and not current, as between
// the phase change and the first tick.
TEST(ClickMarkTest, TheFirstRowIsCurrentOnlyWhileWaiting) {
  EXPECT_EQ(clickMark(0, 0, MVWideGuidePhase::waiting), Mark::current);
  EXPECT_EQ(clickMark(1, 0, MVWideGuidePhase::waiting), Mark::later);
  EXPECT_EQ(clickMark(0, 0, MVWideGuidePhase::done), Mark::later);
  EXPECT_EQ(clickMark(1, 2, MVWideGuidePhase::done), Mark::done);
}

// The number's size follows the disc, 0.54 × 24 = 12.96. A done disc has the checkmark in place of
// the number, and a skipped one keeps its number in a lighter face, faded to 0.6.
TEST_F(GuideTest, TheDiscDrawsItsNumberOrCheckmarkAtItsSize) {
  auto numbered = show(MVWideStepDisc{.number = 3, .mark = Mark::denied, .size = 24});
  EXPECT_DOUBLE_EQ(numbered->get(Query::text("3")).font()->size, 0.54 * 24);
  EXPECT_EQ(numbered->get(Query::text("3")).font()->face, "Nunito-Black");
  EXPECT_EQ(numbered->get(Query::text("3")).textColor()->hex(), "#B42A31");
  auto later = show(MVWideStepDisc{.number = 3, .mark = Mark::skipped, .size = 24});
  EXPECT_EQ(later->get(Query::text("3")).font()->face, "Nunito-Bold");
  EXPECT_DOUBLE_EQ(later->get(Query::text("3")).opacity(), 0.6);
  auto done = show(MVWideStepDisc{.number = 3, .mark = Mark::done, .size = 24});
  EXPECT_EQ(done->count(Query::text("3")), 0u);
  EXPECT_NEAR(done->get(Query::kind("symbol")).frame().width, 0.46 * 24, 1e-9);  // 11.04
}

}  // namespace
}  // namespace MarvaneDesign
