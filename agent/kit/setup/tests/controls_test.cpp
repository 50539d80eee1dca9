// The step pills, choice cards, set-up progress and lesson outline: their states as tables,
// what a press reports, and how they read to assistive technologies.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/setup/choice_cards.hpp"
#include "agent/kit/setup/lesson_outline.hpp"
#include "agent/kit/setup/onboarding_progress.hpp"
#include "agent/kit/setup/step_pills.hpp"
#include "agent/kit/setup/tests/setup_probe.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Tests that replace the root keep using the same ViewFixture, so the haptics it recorded and the
// placement it gives carry over from the first show to the second.
struct ControlsTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  // Replacement roots go through this as well as first ones, which keeps both trees the same
  // shape, so that a test compares a change of values and not of structure.
  static ui::View tagged(const ui::View& v) { return v.accessibilityIdentifier("view"); }
  std::unique_ptr<ui::Harness> show(ui::View v, ui::Size window = {640, 400},
                                    ui::EnvironmentValues env = {}) {
    auto h = std::make_unique<ui::Harness>(
        f.show(tagged(v), {.size = window, .environment = std::move(env)}));
    h->update();
    return h;
  }
};

// A step before the current one is done, the one at it is now, and those after it are upcoming.
// With three steps, 3 lies past the end and makes them all done, while -1 gives the same result as
// no current step.
TEST_F(ControlsTest, PillsByTheCurrentStep) {
  using State = MVWideStepPills::State;
  struct Case {
    std::optional<int> current;
    std::vector<State> states;
  };
  const Case cases[] = {
      {std::nullopt, {State::upcoming, State::upcoming, State::upcoming}},
      {0, {State::now, State::upcoming, State::upcoming}},
      {1, {State::done, State::now, State::upcoming}},
      {3, {State::done, State::done, State::done}},
      {-1, {State::upcoming, State::upcoming, State::upcoming}},
  };
  // An empty current prints as -9 in a failure, which keeps it apart from the -1 row of the table.
  for (const auto& c : cases)
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(MVWideStepPills::state(i, c.current), c.states[static_cast<std::size_t>(i)])
          << c.current.value_or(-9) << " " << i;
  // Two steps share a name on purpose: their states must come from their positions. The index in
  // the queries below picks the first or the second of them.
  auto h = show(MVWideStepPills{.steps = {"Filter", "Filter", "Partner"},
                                .current = 1,
                                .doneWord = "done",
                                .nowWord = "now"});
  const auto& first = h->get(Query::label("Filter", 0)).element();
  const auto& second = h->get(Query::label("Filter", 1)).element();
  EXPECT_EQ(first.value, "done");
  EXPECT_EQ(second.value, "now");
  EXPECT_TRUE(second.hasTrait(ui::AccessibilityTrait::selected));
  // An upcoming pill has no word for its state, so its spoken value is empty.
  EXPECT_EQ(h->get(Query::label("Partner")).element().value, "");
  EXPECT_EQ(h->get(Query::text("Filter", 1)).textColor()->hex(), "#1B1433");
  EXPECT_EQ(h->get(Query::text("Partner")).textColor()->hex(), "#3E3B4A");
  EXPECT_TRUE(testing::hasFill(h->get(Query::label("Filter", 0)), "#E4F4C8"));
  // A current step of 0 with no steps at all must draw nothing and not reach for a first pill.
  EXPECT_EQ(show(MVWideStepPills{.steps = {}, .current = 0, .doneWord = "", .nowWord = ""})
                ->count(Query::kind("text")),
            0u);
}

struct ChoicesTest : ControlsTest {
  std::vector<int> picks;
  // The middle choice has the longest text, which gives the height test one card taller than its
  // neighbours would be alone. onPick records the position and leaves selected unchanged.
  MVWideChoiceCards cards(std::optional<int> selected, bool enabled = true) {
    return MVWideChoiceCards{
        .label = "Who holds the key?",
        .choices = {{"Me", "I do.", "person"},
                    {"A partner", "Someone I trust, who will hold it for me.", "person.2"},
                    {"Nobody", "A timer.", "clock"}},
        .selected = selected,
        .enabled = enabled,
        .onPick = [this](int i) { picks.push_back(i); }};
  }
};

TEST_F(ChoicesTest, CardsShareTheRowAndAreAsTallAsTheTallest) {
  auto h = show(cards(std::nullopt));
  const ui::Rect me = h->get(Query::label("Me")).frame();
  const ui::Rect partner = h->get(Query::label("A partner")).frame();
  // Two gaps of 10 leave 620 for three cards, about 206.67 each. The result is not a whole number,
  // hence the small tolerance.
  EXPECT_NEAR(me.width, (640 - 2 * 10) / 3.0, 1e-9);
  EXPECT_DOUBLE_EQ(me.height, partner.height);
  EXPECT_DOUBLE_EQ(partner.x - me.maxX(), 10);
  // The cards are grouped for assistive technologies under the question, which is the label of the
  // row.
  const auto& row = h->get(Query::label("Who holds the key?")).element();
  EXPECT_TRUE(row.isContainer);
  EXPECT_EQ(row.children.size(), 3u);
}

// Positions run from 0 to 2, so -1 and 3 count as no selection. A disabled group also hides a
// valid selection: position 1 shows as picked when enabled and as unpicked when not.
TEST_F(ChoicesTest, OnlyAnEnabledSelectionInRangeShowsAsPicked) {
  struct Case {
    std::optional<int> selected;
    bool enabled;
    int picked;  // -1: none
  };
  const Case cases[] = {{std::nullopt, true, -1}, {-1, true, -1}, {3, true, -1}, {1, true, 1},
                        {1, false, -1},           {0, true, 0}};
  const char* titles[] = {"Me", "A partner", "Nobody"};
  for (const auto& c : cases) {
    auto h = show(cards(c.selected, c.enabled));
    for (int i = 0; i < 3; ++i) {
      const bool picked = i == c.picked;
      const auto card = h->get(Query::label(titles[i]));
      EXPECT_EQ(card.element().hasTrait(ui::AccessibilityTrait::selected), picked) << i;
      // The two stroke checks are opposites, so a card must show exactly one of the two colours.
      // The width is 2 either way, which means that picking a card does not change its border's
      // thickness.
      EXPECT_EQ(testing::hasStroke(card, "#A08CF3", 2), picked) << i;
      EXPECT_EQ(testing::hasStroke(card, "#E8E6F0", 2), !picked) << i;
    }
    EXPECT_DOUBLE_EQ(h->get(Query::label("Me")).opacity(), c.enabled ? 1 : 0.45);
  }
}

// The page behind onPick decides what a repeated press means, so pressing the card already picked
// still reports 1. After the disabled press the list has the same two entries, since both groups
// write to it.
TEST_F(ChoicesTest, PressesReportThePositionEvenWhenPickedAndNoneWhenOff) {
  auto h = show(cards(1));
  h->tap(Query::label("A partner"));
  h->tap(Query::label("Nobody"));
  EXPECT_EQ(picks, (std::vector<int>{1, 2}));
  auto off = show(cards(1, false));
  off->tap(Query::label("Me"));
  EXPECT_EQ(picks.size(), 2u);
}

TEST_F(ChoicesTest, PickingPlaysTheSelectionFeedbackOnlyForTheNewlyPickedCard) {
  auto h = show(cards(0));
  // Anything played by the first showing is dropped, so the count below covers the change of
  // selection alone.
  f.haptics.played.clear();
  // The selection moves from 0 to 2, which changes two cards. One feedback is expected, so the
  // card that loses its pick must stay silent.
  h->host().setRoot(f.placed(tagged(cards(2))));
  h->update();
  ASSERT_EQ(f.haptics.played.size(), 1u);
  EXPECT_EQ(f.haptics.played[0], ui::HapticFeedback::selection);
}

// Segments before the part are full, its own shows the fraction held between 0 and 1, and later
// ones are empty. So part 2 at 0.5 gives 1, 1, 0.5, 0, while 1.7 fills as 1 and -0.2 as 0. Part 4
// means all done. Markers and names differ in the first row alone: with no part the first marker
// is current, but no name is, and the fraction is ignored.
TEST(OnboardingProgressRules, FillsMarkersAndNamesByPart) {
  using P = MVWideOnboardingProgress;
  using M = P::Marker;
  struct Case {
    std::optional<int> part;
    double fraction;
    std::array<double, 4> fills;
    std::array<M, 4> markers;
    std::array<M, 4> names;
  };
  const M d = M::done, c = M::current, u = M::upcoming;
  const Case cases[] = {
      {std::nullopt, 0.7, {0, 0, 0, 0}, {c, u, u, u}, {u, u, u, u}},
      {2, 0.5, {1, 1, 0.5, 0}, {d, d, c, u}, {d, d, c, u}},
      {0, 1.7, {1, 0, 0, 0}, {c, u, u, u}, {c, u, u, u}},
      {1, -0.2, {1, 0, 0, 0}, {d, c, u, u}, {d, c, u, u}},
      {4, 0.3, {1, 1, 1, 1}, {d, d, d, d}, {d, d, d, d}},
      {-1, 0.3, {0, 0, 0, 0}, {u, u, u, u}, {u, u, u, u}},
  };
  for (const auto& k : cases)
    for (int i = 0; i < 4; ++i) {
      const auto at = static_cast<std::size_t>(i);
      EXPECT_DOUBLE_EQ(P::fill(i, k.part, k.fraction), k.fills[at]) << k.part.value_or(-9) << i;
      EXPECT_EQ(P::marker(i, k.part), k.markers[at]) << k.part.value_or(-9) << i;
      EXPECT_EQ(P::nameState(i, k.part), k.names[at]) << k.part.value_or(-9) << i;
    }
}

// Parts count from 0 and are spoken from 1, so part 2 reads as "part 3 of 4". The bar has four
// segments, so the names after the fourth are dropped.
TEST_F(ControlsTest, ProgressSpeaksItsPartAndShowsAtMostFourNames) {
  auto h = show(MVWideOnboardingProgress{
      .part = 2, .fraction = 0.5, .names = {"A", "B", "C", "D", "E", "F"}});
  EXPECT_EQ(h->count(Query::label("Setup progress, part 3 of 4")), 1u);
  EXPECT_EQ(h->count(Query::text("E")), 0u);
  EXPECT_EQ(h->get(Query::text("C")).textColor()->hex(), "#5640C2");
  EXPECT_EQ(h->get(Query::text("C")).font()->face, "Nunito-Black");
  EXPECT_EQ(h->count(Query::label("A")), 0u);  // the names row is hidden
  // At most 600 wide, centred; the names start under their segments.
  const ui::Rect a = h->get(Query::text("A")).frame();
  // The 20 is the margin left beside a 600 bar centred in the 640 window, (640 - 600) / 2.
  EXPECT_DOUBLE_EQ(a.x, 20 + 18 + 6);
  auto none =
      show(MVWideOnboardingProgress{.part = std::nullopt, .fraction = 1, .names = {"A", "B"}});
  // No part is spoken as part 1, in line with the first marker being current in that case.
  EXPECT_EQ(none->count(Query::label("Setup progress, part 1 of 4")), 1u);
  const ui::Rect b = none->get(Query::text("B")).frame();
  // Each half is (600 - 10) / 2 = 295 wide, so the second begins 305 after the first.
  EXPECT_DOUBLE_EQ(b.x - 18 - 6 - 20, (600 - 10) / 2.0 + 10);  // two names share the row
}

TEST_F(ControlsTest, ProgressAnimatesTheFillUnlessMotionIsReduced) {
  const auto animations = [&](bool reduce) {
    ui::EnvironmentValues env;
    env.reduceMotion = reduce;
    auto h =
        show(MVWideOnboardingProgress{.part = 1, .fraction = 0.2, .names = {}}, {640, 400}, env);
    // The part stays the same and the fraction alone moves from 0.2 to 0.8, so one segment changes
    // and one animation is expected. A new part would change markers and other segments too.
    h->host().setRoot(
        f.placed(tagged(MVWideOnboardingProgress{.part = 1, .fraction = 0.8, .names = {}})));
    h->update();
    return h->host().animations();
  };
  const auto moving = animations(false);
  ASSERT_EQ(moving.size(), 1u);
  EXPECT_EQ(moving[0], MVWideOnboardingProgress::fillCurve());
  EXPECT_TRUE(animations(true).empty());
}

TEST_F(ControlsTest, OutlineRowsRunTheirActionsUnlessDisabled) {
  int parts = 0, lessons = 0;
  // The actions capture the two counters by reference. They are declared before the harness and so
  // outlive it.
  auto h =
      show(ui::VStack({}, {ui::View(MVWideOutlineHead{.title = "Urges", .line = ""}),
                           ui::View(MVWideOutlinePart{.title = "Part 1",
                                                      .current = true,
                                                      .enabled = false,
                                                      .description = "Part one",
                                                      .action = [&] { ++parts; }}),
                           ui::View(MVWideOutlineLesson{.number = 0,
                                                        .title = "Riding the wave",
                                                        .state = MVWideOutlineLesson::State::open,
                                                        .description = "Lesson zero",
                                                        .action = [&] { ++lessons; }})}));
  h->tap(Query::label("Part one"));
  h->tap(Query::label("Lesson zero"));
  EXPECT_EQ(parts, 0);
  EXPECT_EQ(lessons, 1);
  // Being current wins over being disabled for the look: this part keeps its accent ink and its
  // selected trait though its press does nothing. The disabled part that is not current, further
  // down, gets the muted ink.
  EXPECT_EQ(h->get(Query::text("Part 1")).textColor()->hex(), "#5640C2");
  EXPECT_EQ(h->get(Query::text("Part 1")).font()->face, "Nunito-Black");
  EXPECT_TRUE(
      h->get(Query::label("Part one")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_EQ(h->count(Query::text("0")), 1u);  // the number given, not the position
  EXPECT_EQ(h->get(Query::text("Riding the wave")).font()->face, "Nunito-Black");
  const auto& lesson = h->get(Query::label("Lesson zero")).element();
  EXPECT_TRUE(lesson.hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_TRUE(lesson.hasTrait(ui::AccessibilityTrait::button));
  // A part's title starts where a lesson's does: 10 + 26 + 10.
  EXPECT_DOUBLE_EQ(h->get(Query::text("Part 1")).frame().x,
                   h->get(Query::text("Riding the wave")).frame().x);
  auto quiet = show(MVWideOutlinePart{.title = "Part 2",
                                      .current = false,
                                      .enabled = false,
                                      .description = "Part two",
                                      .action = [] {}});
  EXPECT_EQ(quiet->get(Query::text("Part 2")).textColor()->hex(), "#8E8A9C");
}

}  // namespace
}  // namespace MarvaneDesign
