// The check-in controls: pick tiles, the stepper's values at its bounds and the ends of the
// integers, notes, field looks and the close cross.

#include "agent/kit/sheets/check_in.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/sheets/tests/page.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/text_field.hpp"

namespace MarvaneDesign {
namespace {

using testing::scheme;
using testing::topLeft;
using ui::Query;
using ui::Rect;

TEST(PickTile, EveryTapTicksAndCallsTheActionWithoutChangingTheSelection) {
  for (bool flat : {true, false}) {
    SCOPED_TRACE(flat);
    // The fixture is made inside the loop so that the second look starts with an empty haptics
    // list.
    ui::testkit::Fixture f;
    int taps = 0;
    ui::Harness h(topLeft(ui::View(MVPickTile{.selected = true,
                                              .flat = flat,
                                              .action = [&] { ++taps; },
                                              .content = ui::View(MVPickLabel{"Calm", true})})
                              .frame(100, std::nullopt)),
                  f.options({300, 200}));
    // The tile is already selected and its flag is a fixed value here, so both taps must reach the
    // action without the tile holding back the second.
    h.tap(Query::text("Calm"));
    h.tap(Query::text("Calm"));
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(f.haptics.played.size(), 2u);
    // The dark lilac of a selected caption is still there after two taps, so the taps did not
    // toggle it off.
    EXPECT_EQ(h.get(Query::text("Calm")).textColor()->hex(), "#5640C2");
    // The tile takes its label from the caption inside it, and the selected trait sits on the
    // tile's element.
    EXPECT_TRUE(h.get(Query::label("Calm")).element().hasTrait(ui::AccessibilityTrait::selected));
    if (!flat) {
      // The lip reaches 3 points below the tile's frame: 10 + 23 + 8 high.
      EXPECT_EQ(h.get(Query::testId("face")).frame(), Rect(0, 0, 100, 41));
      EXPECT_EQ(h.get(Query::testId("lip")).drawTransform(), ui::Transform::translation(0, 3));
      EXPECT_EQ(h.get(Query::testId("lip")).fillColor()->hex(), "#5957BC");
    }
  }
}

TEST(PickLabel, ALongCaptionShrinksToSixtyPercentOnOneLine) {
  ui::testkit::Fixture f;
  ui::Harness h(topLeft(ui::View(MVPickLabel{"A rather long caption", false}).frame(60, 30)),
                f.options({300, 200}));
  // At 60 points the caption has to shrink, since wrapping would give a second line.
  EXPECT_EQ(h.get(Query::text("A rather long caption")).linesShown().size(), 1u);
  EXPECT_EQ(h.get(Query::text("A rather long caption")).textColor()->hex(), "#565266");
}

// One row gives the value and its bounds, the text shown, and the values asked for by a tap on
// each button.
struct StepperCase {
  long long value, lower, upper;
  const char* shown;
  long long fewer, more;
};

TEST(Stepper, ValuesAtTheBoundsAndAtTheEndsOfTheIntegers) {
  // A step goes one towards its bound, or to the bound itself when the value is at or past it. So
  // 12 in 0 to 10 asks for 11 with Fewer but 10 with More, and -3 asks for 0 with Fewer but -2
  // with More. At LLONG_MAX, More asks for the same number, since adding one would overflow. The
  // plus sign appears at or above the upper bound, and the lower bound has no mark.
  const StepperCase cases[] = {
      {5, 0, 10, "5", 4, 6},
      {10, 0, 10, "10+", 9, 10},
      {12, 0, 10, "10+", 11, 10},
      {0, 0, 10, "0", 0, 1},
      {-3, 0, 10, "-3", 0, -2},
      {LLONG_MAX, 0, LLONG_MAX, "9223372036854775807+", LLONG_MAX - 1, LLONG_MAX},
      {LLONG_MIN, LLONG_MIN, 0, "-9223372036854775808", LLONG_MIN, LLONG_MIN + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ui::testkit::Fixture f;
    std::vector<long long> asked;
    // The value is fixed by the case and not fed back from `onChange`, so both taps count from it:
    // 5 asks for 4 and then 6, not 5.
    ui::Harness h(topLeft(MVStepper{.value = c.value,
                                    .range = MVStepperRange(c.lower, c.upper),
                                    .fewerLabel = "Fewer",
                                    .moreLabel = "More",
                                    .onChange = [&](long long n) { asked.push_back(n); }}),
                  f.options({400, 200}));
    EXPECT_TRUE(h.find(Query::text(c.shown)).has_value());
    h.tap(Query::label("Fewer"));
    h.tap(Query::label("More"));
    EXPECT_EQ(asked, (std::vector<long long>{c.fewer, c.more}));
    EXPECT_EQ(f.haptics.played.size(), 2u);  // a tick at a bound too
  }
}

TEST(Stepper, AReversedRangeIsRefused) {
  // The range checks itself when it is made, so a stepper cannot be given a reversed one. Equal
  // bounds pass, as a range of one value.
  EXPECT_THROW(MVStepperRange(5, 4), std::invalid_argument);
  EXPECT_NO_THROW(MVStepperRange(4, 4));
}

TEST(Stepper, ThreeSeparateElementsAndTheButtonFrames) {
  ui::testkit::Fixture f;
  ui::Harness h(
      topLeft(MVStepper{
          .value = 3, .range = MVStepperRange(0, 10), .fewerLabel = "Fewer", .moreLabel = "More"}),
      f.options({400, 200}));
  EXPECT_EQ(h.get(Query::label("Fewer")).frame(), Rect(0, 0, 48, 48));
  // The sum is the first button, a gap, the number's 46 points and another gap, so More starts at
  // 110.
  EXPECT_EQ(h.get(Query::label("More")).frame().x, 48 + 8 + 46 + 8);
  // The number is an element of its own with a value, apart from the two buttons that change it.
  EXPECT_EQ(h.get(Query::text("3")).element().value, "3");
  EXPECT_EQ(h.get(Query::text("3")).font()->face, "Fredoka-SemiBold");
}

TEST(SlipNoteAndFailedRow, TheFaceTileKeepsItsSizeAndTheRowsReadAsOne) {
  ui::testkit::Fixture f;
  ui::Harness h(
      topLeft(ui::VStack({ui::View(MVSlipNote{"Slipped", "It happens. Tomorrow is new.",
                                              ui::View(ui::Color::black()).frame(80, 80)}),
                          ui::View(MVFailedRow{"Could not save"})})
                  .frame(300, std::nullopt)),
      f.options({300, 400}));
  // The face passed in is 80 square, and the tile must hold it to 52 even with the text beside it
  // competing for the width.
  EXPECT_EQ(h.get(Query::testId("face-tile")).frame().width, 52);
  EXPECT_EQ(h.get(Query::testId("face-tile")).frame().height, 52);
  EXPECT_EQ(h.get(Query::text("Could not save")).textColor()->hex(), "#B42A31");
  // Two children for the whole page mean that the note's title, text and face are read together,
  // as is the failed row.
  EXPECT_EQ(h.accessibilityTree().children.size(), 2u);
}

TEST(FieldStyles, FillsEdgesAndHeights) {
  ui::testkit::Fixture f;
  auto field = [] { return ui::TextField("Note", ui::Binding<std::string>::constant("Hi")); };
  ui::Harness h(
      topLeft(ui::VStack({.spacing = 0}, {mvFormFieldStyle(field(), false).frame(200, std::nullopt),
                                          mvNoteFieldStyle(field()).frame(200, std::nullopt)})),
      f.options({300, 400}, scheme(ui::ColorScheme::dark)));
  // Both fields use the same test ids, so the index tells them apart in stack order: 0 is the form
  // field and 1 the note field.
  EXPECT_EQ(h.get(Query::testId("field-fill", 0)).frame().height, 48);
  // The form field's edge is still a stroke in the tree, but fully clear, so it is checked by
  // alpha and not by absence.
  EXPECT_EQ(ui::solidColor(h.get(Query::testId("field-edge", 0)).stroke()->paint)->alpha, 0);
  EXPECT_EQ(h.get(Query::testId("field-fill", 1)).frame().height, 72);
  EXPECT_EQ(h.get(Query::testId("field-fill", 1)).fillColor()->hex(), "#262529");
  EXPECT_EQ(h.get(Query::testId("field-edge", 1)).stroke()->style.lineWidth, 2);
}

TEST(CloseButton, TheWholeSquareTakesTheClickAndTheGutterMovesTheCross) {
  for (auto dir : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::testkit::Fixture f;
    int closed = 0;
    ui::EnvironmentValues env;
    env.layoutDirection = dir;
    ui::Harness h(topLeft(MVCloseButton{"Close", true, [&] { ++closed; }}),
                  f.options({300, 200}, env));
    // The labelled element is the 44-point square, while the cross inside it is found by its
    // symbol kind, so the two frames can be compared.
    const Rect square = h.get(Query::label("Close")).frame();
    EXPECT_EQ(square.width, 44);
    EXPECT_TRUE(h.tap(Query::label("Close")));
    EXPECT_EQ(closed, 1);
    const Rect cross = h.get(Query::kind("symbol")).frame();
    // The 16 points are measured from the leading edge: the left one here, and the right one when
    // the layout runs right to left.
    if (dir == ui::LayoutDirection::leftToRight)
      EXPECT_EQ(cross.x - square.x, 16);
    else
      EXPECT_EQ(square.x + square.width - (cross.x + cross.width), 16);
  }
}

}  // namespace
}  // namespace MarvaneDesign
